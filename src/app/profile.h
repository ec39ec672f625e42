// The profile of the start page: name and motto, edited in place after a click on ProfileLink.
#pragma once

#include "app/app_state.h"

// Turns profile editing on or off; when it ends, the profile takes the edited texts.
void SwitchProfileEditing(AppState& s);
// The reaction to an event of ProfileLink: editing starts from the fields as they are, or ends with
// the fields' texts as the profile, shown in the labels.
void ToggleProfileEditing(AppState& s);
