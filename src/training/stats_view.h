// The review page: the exercises of the last six days before the selected day.
#pragma once

#include "app/app_state.h"

void FillReview(AppState& s);
// Empties every box of the review and titles it "Global"/"Empty".
void ClearReview();
