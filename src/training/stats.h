// Statistics over the whole history.
#pragma once

#include "app/app_state.h"

void AccumulateDayStats(AppState& s, const QString& text);
void ClassifyWeek(AppState& s);
// Counts an empty week appended after the stored ones: 7 more empty days and days since training.
void CountAppendedWeek(AppState& s);
// The rest days shown under the coach: emptyDays without the empty days from today on (the rest of
// this week, and later weeks after a clock set back), which are not rest days yet. Never below 0.
// Read right after the history load, while the days are what the counters counted.
int32_t RestDays(const AppState& s);
