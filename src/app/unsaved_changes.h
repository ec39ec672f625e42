// Whether anything changed since start-up or the last complete save, so that closing can ask.
#pragma once

#include "app/app_state.h"

// The data as a save would write them now, the profile as it is being edited, while it is.
SavedData CurrentData(const AppState& s);
// Takes the data as they are now as the saved state.
void RememberSavedData(AppState& s);
// Compares the data with the saved state: the history, the catalogue, the plan, the notes, the
// profile (as it is being edited, while it is) and the options.
bool HasUnsavedChanges(const AppState& s);
