// Statistics over the whole history.
#pragma once

#include "app/app_state.h"

void AccumulateDayStats(AppState& s, const QString& text);
void ClassifyWeek(AppState& s);
// Counts an empty week appended after the stored ones: 7 more empty days and days since training.
void CountAppendedWeek(AppState& s);
