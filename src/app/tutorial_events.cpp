/*
 * Passes an event to the tutorial only when the tutorial waits for it, then shows the next lesson.
 */
#include "app/tutorial_events.h"

#include "coach/coach_view.h"

void RaiseTutorialEvent(AppState& s, TutorialEventId event)
{
    if (!TutorialWaitsFor(s, event))
        return;
    TutorialEvent(s, event);
    ShowTutorialLesson(s, event);
}
