// Tutorial events raised by the training procedures. The coach decides what each one does; start-up
// hands its handler in, so the training records never call up into the coach.
#pragma once

#include "app/app_state.h"

using TutorialEventHandler = void (*)(AppState& s, const QString& event);
void SetTutorialEventHandler(TutorialEventHandler handler);
// Does nothing until a handler is set.
void RaiseTutorialEvent(AppState& s, const QString& event);
