// Start-up and shut-down of the program.
#pragma once

#include "app/app_state.h"
#include "app/single_copy.h"

// Runs start-up steps 1 to 14 into s (the window is built and filled); false when start-up ended.
// Tests call this and then drive the window; StartUp adds the event loop.
bool StartUpSteps(AppState& s);
[[noreturn]] void StartUp();
// A lock written by another computer: names the computer and the time and asks whether to open the
// folder anyway (Quit is the default). True for Open anyway.
bool AskOpenForeignLock(const LockOwner& owner);
// Ends the program with exit code 0: writes back an open preferences file, destroys the window.
[[noreturn]] void Shutdown();
