// Statistics over the whole history.
#pragma once

#include "app/app_state.h"

void AccumulateDayStats(AppState& s, const QString& text);
void ClassifyWeek(AppState& s);
// Counts an empty week appended after the stored ones: 7 more empty days and days since training.
void CountAppendedWeek(AppState& s);
// The rest days shown under the coach: the empty days of the history before today. Days from today
// on (the rest of this week, and later weeks after a clock set back) are not rest days yet.
int32_t RestDays(const AppState& s);
