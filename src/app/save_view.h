// The save button's pictures while everything is saved.
#pragma once

#include "app/app_state.h"

// From the notes on the button shows that it saves.
void ShowSaving(const AppState& s);
// The saved picture for half a second, then the button is ready again.
void ShowSaved(const AppState& s);
