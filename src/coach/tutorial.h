// The tutorial: six steps that lead a new user through the program, each waiting for one action.
#pragma once

#include "app/app_state.h"

// The values of TutorialStep while the tutorial runs, by what the user is asked to do.
enum class TutorialStepId : int
{
    GiveName = 0,
    AddExercise = 1,
    AddToCalendar = 2,
    WriteDiary = 3,
    OpenPlan = 4,
    UsePlan = 5,
};

// The user's actions the tutorial waits for; step n waits for event n.
enum class TutorialEventId : int
{
    NameGiven = 0,
    ExerciseAdded = 1,
    CalendarAdded = 2,
    DiaryUsed = 3,
    PlanActivated = 4,
    PlanUsed = 5,
};
inline constexpr int TutorialStepCount = 6;

// The step that waits for event.
TutorialStepId StepAwaiting(TutorialEventId event);
// Whether the tutorial runs and its current step waits for event.
bool TutorialWaitsFor(const AppState& s, TutorialEventId event);
// The tutorial takes event as the answer to its step: TutorialStep moves on to the next step, and the
// last event ends the tutorial.
void TutorialEvent(AppState& s, TutorialEventId event);
