// The reactions to the calendar's, the diary's and the plan's widgets: each changes the records,
// then shows the change.
#pragma once

#include "app/app_state.h"

// A left click on CalendarAddButton: the exercise chosen in ExerciseCombo becomes an item of the
// selected day (or plan day).
void AddSelectedExerciseToDay(AppState& s);
// A left click on CalendarDeleteButton: the row chosen in CalendarList leaves the day.
void RemoveSelectedDayRow(AppState& s);
void OnWeekChosen(AppState& s);
void OnDayChosen(AppState& s);
// Any event of DiaryEditor: the diary takes its text.
void OnDiaryEvent(AppState& s);
// An event of PlanLink.
void OnPlanLink(AppState& s);
void TogglePlanEditMode(AppState& s);
// A double click on a row of TodayPlanList.
void AddPlannedExerciseToToday(AppState& s);
