/*
 * Stores a single handler, which a later one replaces, and passes each raised event to it.
 */
#include "training/tutorial_events.h"

static TutorialEventHandler tutorialHandler = nullptr;

void SetTutorialEventHandler(TutorialEventHandler handler)
{
    tutorialHandler = handler;
}

void RaiseTutorialEvent(AppState& s, const QString& event)
{
    if (tutorialHandler)
        tutorialHandler(s, event);
}
