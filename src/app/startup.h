// Start-up and shut-down of the program.
#pragma once

#include "app/app_state.h"

// Runs start-up steps 1 to 14 into s (the window is built and filled); false when start-up ended.
// Tests call this and then drive the window; StartUp adds the event loop.
bool StartUpSteps(AppState& s);
[[noreturn]] void StartUp();
// Ends the program with exit code 0: writes back an open preferences file, destroys the window.
[[noreturn]] void Shutdown();
