// Language files in languages/, the language choice, the weekday names and the readme choice.
#pragma once

#include "app/app_state.h"

void ListLanguages(AppState& s);
void FillLanguageCombo(AppState& s);
// Shows the note beside the language choice that a language other than the one on screen takes
// effect at the next start; hides it while the choice is the language on screen.
void ShowLanguageNote(const AppState& s);
void FillDayList(AppState& s);
QString TodayDayKey();
// The German readme for exactly "Deutsch", the English one otherwise.
QString ChooseReadme(const QString& language);
// The window title: "Global"/"WinTitle", today's day name, " - ", the version.
QString ComposeWindowTitle(const AppState& s);
