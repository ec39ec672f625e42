// The weekly training plan, its edit mode and today's plan list.
#pragma once

#include "app/app_state.h"

QString GetPlanDay(const AppState& s, int day);
void SetPlanDay(AppState& s, int day, const QString& text);
QString PlanRowText(const QString& item);
void ShowTodayPlan(AppState& s, const QString& text);
QString PlanDayNames(const AppState& s, int day);
void TogglePlanEditMode(AppState& s);
void AddPlannedExerciseToToday(AppState& s);
