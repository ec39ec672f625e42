// The language choice on the options page and the weekday names of the calendar's day list.
#pragma once

#include "app/app_state.h"

void FillLanguageCombo(AppState& s);
// The day names, today's marked with a leading "-", and the selected day chosen.
void FillDayList(AppState& s);
