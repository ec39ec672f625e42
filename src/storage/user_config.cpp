/*
 * Finds, reads and writes this computer's configuration file through the preferences-file helpers.
 * ReadValue and WriteValue take no file, so each function first opens or creates the file, then
 * reads or writes its keys, then closes it.
 */
#include "storage/user_config.h"

#include "app/app_state.h"
#include "base/preferences_file.h"
#include "base/state_folder.h"
#include "base/text_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QString UserConfigPath()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An absolute XDG_CONFIG_HOME is used as it stands. An unset or relative one falls back to the
    // home folder, so "cfg" gives ~/.config/trevamo/trevamo.conf.
    const QString home = QDir::isAbsolutePath(configured) ? configured : QDir::homePath() + QStringLiteral("/.config");
    return home + QStringLiteral("/trevamo/trevamo.conf");
}

UserConfig ReadUserConfig()
{
    UserConfig config;
    if (OpenPreferencesFile(UserConfigPath())) {
        config.dataFolder = ReadValue(QStringLiteral("DataFolder"), QString());
        config.backupFolder = ReadValue(QStringLiteral("BackupFolder"), QString());
        // The default is passed as the text of the current 30, so a missing key parses back to 30.
        // A stored -5 is clamped to 0.
        config.backupsKept =
            std::clamp(ParseInt(ReadValue(QStringLiteral("BackupsKept"), QString::number(config.backupsKept))), 0,
                       AppState::MaxBackupsKept);
    }
    // Called whether or not the open succeeded.
    ClosePreferencesFile();
    return config;
}

bool WriteUserConfig(const UserConfig& config)
{
    const QString path = UserConfigPath();
    if (!MakePrivateFolder(QFileInfo(path).path()) || !CreatePreferencesFile(path))
        return false;
    // Empty folders are not written, so a later read falls back to its "" default.
    if (!config.dataFolder.isEmpty())
        WriteValue(QStringLiteral("DataFolder"), config.dataFolder);
    if (!config.backupFolder.isEmpty())
        WriteValue(QStringLiteral("BackupFolder"), config.backupFolder);
    WriteValue(QStringLiteral("BackupsKept"), QString::number(config.backupsKept));
    // Whether the file was written whole is known only once it is closed.
    return ClosePreferencesFile();
}
