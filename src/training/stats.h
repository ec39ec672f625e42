// Statistics over the whole history and the review of the last six days.
#pragma once

#include "app/app_state.h"

void AccumulateDayStats(AppState& s, const QString& text);
void ClassifyWeek(AppState& s);
void FillReview(AppState& s);
