#include "storage/config.h"

#include "base/preferences_file.h"
#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "storage/data_files.h"

#include <algorithm>

// The file is only really created when the close commits it, so a failed close is a failed create.
bool WriteConfigFile(const QString& path, const QString& version, const QString& language, int colorSchemeOn,
                     int backupEvery, FileStamp* stamp)
{
    if (!CreatePreferencesFile(path))
        return false;
    WriteValue(QStringLiteral("Version"), version);
    WriteValue(QStringLiteral("Language"), language);
    WriteValue(QStringLiteral("Color"), QString::number(colorSchemeOn));
    WriteValue(QStringLiteral("Backups"), QString::number(backupEvery));
    return ClosePreferencesFile(stamp);
}

static bool WriteConfig(AppState& s)
{
    return WriteConfigFile(ConfigFileName, s.Version, s.Language, s.ColorSchemeOn, s.BackupEvery,
                           &s.DiskStamps[ConfigData]);
}

bool ReadConfigFile(AppState& s, const QString& path)
{
    if (!OpenPreferencesFile(path)) {
        ClosePreferencesFile();
        return false;
    }
    s.Version = ReadValue(QStringLiteral("Version"), s.Version);
    s.Language = ReadValue(QStringLiteral("Language"), s.Language);
    // The colour check box knows only off and on, and the options page sets backups only from
    // 0 to 200: any other number would show one thing and do another.
    s.ColorSchemeOn = ParseInt(ReadValue(QStringLiteral("Color"), QString::number(s.ColorSchemeOn))) == 0 ? 0 : 1;
    s.BackupEvery = std::clamp(ParseInt(ReadValue(QStringLiteral("Backups"), QString::number(s.BackupEvery))),
                               AppState::MinBackupEvery, AppState::MaxBackupEvery);
    ClosePreferencesFile();
    return true;
}

void LoadConfig(AppState& s)
{
    if (ReadConfigFile(s, ConfigFileName))
        return;
    ShowError(u"Config1", ConfigFileName);
    if (!WriteConfig(s))
        ShowError(u"Config2", ConfigFileName, true);
}

QString ReadConfiguredLanguage(const QString& fallback)
{
    QString language = fallback;
    if (OpenPreferencesFile(ConfigFileName))
        language = ReadValue(QStringLiteral("Language"), fallback);
    ClosePreferencesFile();
    return language;
}

void SaveConfig(AppState& s)
{
    if (!WriteConfig(s))
        ShowError(u"Config2", ConfigFileName, true);
}
