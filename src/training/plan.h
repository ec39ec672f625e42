// The weekly training plan and its edit mode.
#pragma once

#include "app/app_state.h"

QString GetPlanDay(const AppState& s, int day);
void SetPlanDay(AppState& s, int day, const QString& text);
QString PlanRowText(const QString& item);
QString PlanDayNames(const AppState& s, int day);
// Turns plan edit mode on or off.
void SwitchPlanEditMode(AppState& s);
// Appends item row of today's plan to today in the newest week and selects that day. False when
// there is no such item.
bool AddPlannedItemToToday(AppState& s, int row);
