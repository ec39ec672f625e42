// The configuration file ini.ini: version, language, colour scheme and backup interval.
#pragma once

#include "app/app_state.h"

inline const QString ConfigFileName = QStringLiteral("ini.ini");

void LoadConfig(AppState& s);
// The language ini.ini names, or fallback; reads nothing else and writes nothing, not even a
// missing file.
QString ReadConfiguredLanguage(const QString& fallback);
void SaveConfig(AppState& s);
