// The window after all data were erased, and the reset link's texts.
#pragma once

#include "app/app_state.h"

// Every list, choice and editor shows the erased data; the colour scheme is on again.
void ShowErasedData(AppState& s);
// ResetLink says what its next click does: "Options"/"Reset1" ... "Reset4" for ResetStage 0 ... 3.
void ShowResetStage(const AppState& s);
