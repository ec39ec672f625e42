// The colour scheme and the small procedures of the exercise form.
#pragma once

#include "app/app_state.h"

void ApplyColorScheme(AppState& s);
void ToggleColorScheme(AppState& s);
void SetExerciseDetailsDisabled(AppState& s, int state);
void ClearExerciseForm();
