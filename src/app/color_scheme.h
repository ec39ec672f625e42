// The colour scheme of the window and its check box.
#pragma once

#include "app/app_state.h"

void ApplyColorScheme(AppState& s);
void ToggleColorScheme(AppState& s);
