// The configuration file ini.ini: version, language, colour scheme and backup interval.
#pragma once

#include "app/app_state.h"

inline const QString ConfigFileName = QStringLiteral("ini.ini");

void LoadConfig(AppState& s);
// The four settings from a file in the format of ini.ini; false (and s unchanged) when it does not
// open. Nothing is reported and nothing written.
bool ReadConfigFile(AppState& s, const QString& path);
// A file in the format of ini.ini with these values; false when it could not be written whole.
bool WriteConfigFile(const QString& path, const QString& version, const QString& language, int colorSchemeOn,
                     int backupEvery, FileStamp* stamp = nullptr);
// The language ini.ini names, or fallback; reads nothing else and writes nothing, not even a
// missing file.
QString ReadConfiguredLanguage(const QString& fallback);
void SaveConfig(AppState& s);
