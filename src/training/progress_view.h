// The progress page: the choice of measure and exercise, and the chart of the whole history.
#pragma once

#include "app/app_state.h"

// Fills the measure choice and selects training days; once, at first display.
void FillProgressMeasures();
// Refills the exercise choice from the catalogue, keeping the chosen name while it is still there,
// and draws the chart.
void ShowProgress(AppState& s);
// Draws the chart of the chosen measure and exercise over the history as it is now.
void ShowProgressChart(AppState& s);
