// Start-up and shut-down of the program.
#pragma once

#include "app/app_state.h"
#include "app/single_copy.h"

// Runs start-up steps 1 to 14 into s (the window is built and filled); false when start-up ended.
// Tests call this and then drive the window; StartUp adds the event loop.
bool StartUpSteps(AppState& s);
[[noreturn]] void StartUp();
// What saves that were cut off left behind in the working folder: temporary files go, a file written
// in place gets its old bytes back (and the user is told). Only under the lock, so that no other copy
// is saving meanwhile.
void CleanUpCutOffSaves();
// Builds the window anew and fills it from s as start-up does (the coach speaks again), after the
// records changed under it.
void ShowDataAgain(AppState& s);
// The working folder became another data folder (this copy holds its lock and cleaned up after saves
// cut off there): s is filled from its
// files as at start-up, the pictures that folder has included, and shown in a new window. The string
// table, this computer's configuration and the language on screen stay. False when the window
// cannot open.
bool LoadSwitchedFolder(AppState& s);
// A lock written by another computer: names the computer and the time and asks whether to open the
// folder anyway (Quit is the default). True for Open anyway.
bool AskOpenForeignLock(const LockOwner& owner);
// Ends the program with exit code 0: writes back an open preferences file, destroys the window.
[[noreturn]] void Shutdown();
