// The daily backups from the command line: trevamo --list-backups and trevamo --restore NAME, run in
// the data folder in use, without a window. Errors are one line on standard error.
#pragma once

#include <QString>

// Prints the names of the daily backups, oldest first, one a line; returns the exit status.
int RunListBackupsCommand(const QString&);
// Puts the files of backup name back, after the data as they are were saved as another backup.
// Refused while Trevamo runs in the folder. Returns the exit status.
int RunRestoreCommand(const QString& name);
