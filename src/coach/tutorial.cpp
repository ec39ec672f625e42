/*
 * Each event moves TutorialStep one past the step that matches it, and the event of the last step
 * ends the tutorial.
 */
#include "coach/tutorial.h"

TutorialStepId StepAwaiting(TutorialEventId event)
{
    return TutorialStepId(int(event));
}

bool TutorialWaitsFor(const AppState& s, TutorialEventId event)
{
    return s.TutorialActive == 1 && s.TutorialStep == int(StepAwaiting(event));
}

void TutorialEvent(AppState& s, TutorialEventId event)
{
    const int next = int(StepAwaiting(event)) + 1;
    if (next < TutorialStepCount)
        s.TutorialStep = next;
    else
        s.TutorialActive = 0;
}
