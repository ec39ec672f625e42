// Whether anything changed since start-up or the last complete save, so that closing can ask.
#pragma once

#include "app/app_state.h"

// The data as a save would write them now. The diary editor hands its text over first.
SavedData CurrentData(AppState& s);
// The data as the records hold them, before any widget shows them (start-up).
SavedData LoadedData(const AppState& s);
// Takes the data as they are now as the saved state.
void RememberSavedData(AppState& s);
// Compares the data with the saved state: the history with the diary editor's text, the catalogue,
// the plan, the notes editor's text, the profile (as its fields show it while it is edited) and the
// options.
bool HasUnsavedChanges(AppState& s);
