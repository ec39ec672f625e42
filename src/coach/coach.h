// The coach: moods, speech balloon, daily assessment and tutorial.
#pragma once

#include "app/app_state.h"

void SetCoachMood(AppState& s, const QString& mood);
void SetBalloonText(const QString& text);
void ShowDailyAssessment(AppState& s);
QString ComposeDailyAssessment(AppState& s);
int CountPlannedDays(const AppState& s);
void TutorialEvent(AppState& s, const QString& event);
