// The progress page: the choice of measure and exercise, the chart of the whole history and the
// personal records.
#pragma once

#include "app/app_state.h"

// Fills the measure choice and selects training days; once, at first display.
void FillProgressMeasures();
// Refills the exercise choice from the catalogue, keeping the chosen name while it is still there,
// and draws the chart.
void ShowProgress(AppState& s);
// Draws the chart of the chosen measure and exercise over the history as it is now, and lists the
// personal records of the chosen exercise (of every exercise with none chosen).
void ShowProgressChart(AppState& s);
void ShowProgressRecords(AppState& s, const QString& exercise);
