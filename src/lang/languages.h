// Language files in languages/, the language choice, the weekday names and the readme choice.
#pragma once

#include "app/app_state.h"

void ListLanguages(AppState& s);
QString TodayDayKey();
// The German readme for exactly "Deutsch", the English one otherwise.
QString ChooseReadme(const QString& language);
