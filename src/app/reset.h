// Erasing all data behind ResetLink, after two confirmations given by clicking the link again.
#pragma once

#include "app/app_state.h"

// Replaces the data in memory only; the files keep the old data until the next save, which first
// copies them into EraseBackupFolder. The profile, the settings of the backups, the tutorial and the
// statistics stay as they are.
void EraseAllData(AppState& s);
// One step per click on ResetLink; the third click erases the data in memory.
void ResetAllData(AppState& s);
