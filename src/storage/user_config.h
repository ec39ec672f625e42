// This computer's own configuration, $XDG_CONFIG_HOME/trevamo/trevamo.conf (~/.config when
// XDG_CONFIG_HOME is unset or relative): which data folder to use and where the daily backups go.
// It stays outside the data folder, since a sync tool carries that folder to computers whose folders
// are elsewhere.
#pragma once

#include <QString>

struct UserConfig
{
    QString dataFolder;   // key DataFolder: "" when none is chosen
    QString backupFolder; // key BackupFolder: "" for saved/backups/daily in the data folder
    int backupsKept = 30; // key BackupsKept: daily backups kept, 0 makes none
};

QString UserConfigPath();
// Missing keys, and a missing file, keep the defaults; a number out of range is brought into it.
UserConfig ReadUserConfig();
// Creates the folder when missing; false when the file could not be written whole.
bool WriteUserConfig(const UserConfig& config);
