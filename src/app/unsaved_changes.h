// Whether anything changed since start-up or the last complete save, so that closing can ask.
#pragma once

#include "app/app_state.h"

// Takes the data as they are now as the saved state.
void RememberSavedData(AppState& s);
// Compares the data with the saved state: the history with the diary editor's text, the catalogue,
// the plan, the notes editor's text, the profile (as its fields show it while it is edited) and the
// options.
bool HasUnsavedChanges(AppState& s);
