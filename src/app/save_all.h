// Saving everything behind the save button, and erasing all data.
#pragma once

#include "app/app_state.h"

// Writes every data file, ini.ini and the counter file in their fixed order while the save button
// shows its saving pictures. Only an ini.ini that cannot be created ends the program, half-way.
// After "Erase all data" the files as they were are first copied to EraseBackupFolder; when that
// fails nothing is written. False when a file could not be saved (each failure was reported).
bool SaveAll(AppState& s);
// One step per click on ResetLink; the third click erases the data in memory.
void ResetAllData(AppState& s);
