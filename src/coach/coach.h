// The coach: the daily assessment and what it makes of the records.
#pragma once

#include "app/app_state.h"

// The text of the daily assessment; outside the tutorial it also chooses CoachMood.
QString ComposeDailyAssessment(AppState& s);
int CountPlannedDays(const AppState& s);
