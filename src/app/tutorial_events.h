// Raising a tutorial event from the handlers.
#pragma once

#include "app/app_state.h"
#include "coach/tutorial.h"

// When the tutorial waits for event, it moves on and the coach gives the next lesson; otherwise
// nothing happens.
void RaiseTutorialEvent(AppState& s, TutorialEventId event);
