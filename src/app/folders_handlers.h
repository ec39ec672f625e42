// The folders on the Options page: where the data live and where the daily backups go, each shown
// with a way to choose another, and how many daily backups are kept. These choices belong to this
// computer (storage/user_config.h) and take effect at once.
#pragma once

#include "app/app_state.h"

// DataFolderLink: the user chooses another folder. Unsaved changes are saved first (after a
// question). An empty folder receives a copy of the data; one that holds data already asks whether
// to use the data there or to replace them with these (the ones there are kept below its
// saved/backups/ first). Then this copy works there, the choice is remembered for the next starts,
// and the old folder stays as it was.
void ChooseDataFolder(AppState& s);
// BackupFolderLink: the user chooses the daily backups' folder.
void ChooseBackupFolder(AppState& s);
// BackupsKeptSpin: how many daily backups are kept (0 makes none).
void KeepBackups(AppState& s, int count);
