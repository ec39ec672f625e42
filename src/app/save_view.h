// The save button: its pictures while everything is saved, and why it is off.
#pragma once

#include "app/app_state.h"

// From the notes on the button shows that it saves.
void ShowSaving(const AppState& s);
// The saved picture for half a second, then the button is ready again.
void ShowSaved(const AppState& s);
// The save button is off while the plan or the profile is edited; its tooltip says why, also to
// Ctrl+S pressed meanwhile.
void ExplainSaveButton(const AppState& s);
