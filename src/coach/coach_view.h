// The coach on screen: his face, his speech balloon, the daily assessment and the tutorial's lessons.
#pragma once

#include "app/app_state.h"
#include "coach/tutorial.h"

void SetCoachMood(AppState& s, const QString& mood);
void SetBalloonText(const QString& text);
// Composes the daily assessment and shows it; during the tutorial the greeting, with ProfileLink marked.
void ShowDailyAssessment(AppState& s);
// What the coach says and marks once the tutorial has taken event answered.
void ShowTutorialLesson(AppState& s, TutorialEventId answered);
