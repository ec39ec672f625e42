// Saving everything behind the save button, history backups, and erasing all data.
#pragma once

#include "app/app_state.h"

void SaveAll(AppState& s);
QString BackupFileName();
void ResetAllData(AppState& s);
