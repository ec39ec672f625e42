// Saving everything behind the save button.
#pragma once

#include "app/app_state.h"

// Writes every data file, ini.ini and the counter file in their fixed order while the save button
// shows its saving pictures. Only an ini.ini that cannot be created ends the program, half-way.
// Data files that changed on disk since they were read or written are settled first (a question
// when they hold unsaved changes; nothing is written when it is cancelled). After "Erase all data"
// the files as they were are first copied to EraseBackupFolder; when that fails nothing is written.
// The first complete save of a day makes a daily backup. False when a file could not be saved (each
// failure was reported) or the save was cancelled.
bool SaveAll(AppState& s);
// The save button: the editors hand over their text, everything is saved, and a complete save is
// what closing compares the data with from then on and makes the recovery copy needless.
bool SaveAndRemember(AppState& s);
