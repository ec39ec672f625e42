// Saving everything behind the save button.
#pragma once

#include "app/app_state.h"

// Writes every data file, ini.ini and the counter file in their fixed order while the save button
// shows its saving pictures. Only an ini.ini that cannot be created ends the program, half-way.
// After "Erase all data" the files as they were are first copied to EraseBackupFolder; when that
// fails nothing is written. False when a file could not be saved (each failure was reported).
bool SaveAll(AppState& s);
// The save button: the editors hand over their text, everything is saved, and a complete save is
// what closing compares the data with from then on and makes the recovery copy needless.
bool SaveAndRemember(AppState& s);
