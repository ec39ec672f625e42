// Loading and saving the data files below saved/ and the counter file tmp.txt.
#pragma once

#include "app/app_state.h"

int LoadExerciseFile(AppState& s);
void SaveExerciseFile(AppState& s);
int LoadHistoryFile(AppState& s);
void SaveHistoryFile(AppState& s, bool backup);
int LoadPlanFile(AppState& s);
void SavePlanFile(AppState& s);
int LoadNotesFile(AppState& s);
void SaveNotesFile(AppState& s);
int LoadProfileFile(AppState& s);
void SaveProfileFile(AppState& s);
int LoadCounterFile(AppState& s);
void SaveCounterFile(AppState& s);
