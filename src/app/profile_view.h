// The profile on screen: labels while it is shown, fields while it is edited.
#pragma once

#include "app/app_state.h"

// While the profile is edited its fields replace the labels, everything but the profile is disabled
// and the link says how to end; afterwards the labels show the profile.
void ShowProfileEditing(const AppState& s);
