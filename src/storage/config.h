// The configuration file ini.ini: version, language, colour scheme and backup interval.
#pragma once

#include "app/app_state.h"

void LoadConfig(AppState& s);
void SaveConfig(AppState& s);
