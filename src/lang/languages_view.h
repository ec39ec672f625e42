// The language choice on the options page and the weekday names of the calendar's day list.
#pragma once

#include "app/app_state.h"

void FillLanguageCombo(AppState& s);
// Shows the note beside the language choice that a language other than the one on screen takes
// effect at the next start; hides it while the choice is the language on screen.
void ShowLanguageNote(const AppState& s);
// The day names, today's marked with a leading "-", and the selected day chosen.
void FillDayList(AppState& s);
