// The weekly plan on screen: today's plan list and the plan link of the edit mode.
#pragma once

#include "app/app_state.h"

void ShowTodayPlan(AppState& s, const QString& text);
// While the plan is edited the tab bar, the diary, the profile link, saving and the week choice are
// disabled and the plan link says how to end; afterwards all is as before.
void ShowPlanEditMode(const AppState& s);
// The row chosen in TodayPlanList; -1 for none.
int ChosenPlanRow();
