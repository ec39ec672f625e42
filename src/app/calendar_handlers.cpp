/*
 * Handlers for the calendar, diary and plan widgets: each reads the chosen row, week or day from
 * its widget, changes the records in AppState, then redraws what changed. SelectedWeek and
 * SelectedDay hold the day on view; OnWeekChosen and OnDayChosen set them before ShowDay and
 * ShowDiary read them. PlanEditMode decides whether the diary follows a day change: while it is
 * not 0 the diary is left alone, and TogglePlanEditMode redraws it once the mode is back at 0.
 */
#include "app/calendar_handlers.h"

#include "app/save_view.h"
#include "app/tutorial_events.h"
#include "lang/string_table.h"
#include "training/calendar.h"
#include "training/calendar_view.h"
#include "training/exercises_view.h"
#include "training/plan.h"
#include "training/plan_view.h"

void AddSelectedExerciseToDay(AppState& s)
{
    // The tutorial event is raised before the check, so a click counts even when the catalogue is
    // empty and nothing is added.
    RaiseTutorialEvent(s, TutorialEventId::CalendarAdded);
    if (s.ExerciseCatalogue.empty()) {
        ShowError(u"AddButton", QString());
        return;
    }
    // An empty item from AddExerciseToDay means nothing was added, and the list is left as it is.
    const QString item = AddExerciseToDay(s, ChosenExercise());
    if (!item.isEmpty())
        ShowAddedDayItem(s, item);
}

void RemoveSelectedDayRow(AppState& s)
{
    const int row = ChosenDayRow();
    // Any row below 0 is refused with an error before the day is touched.
    if (row < 0) {
        ShowError(u"DeleteButton", QString());
        return;
    }
    RemoveDayItem(s, s.SelectedWeek, s.SelectedDay, row);
    ShowRemovedDayRow(s, row);
}

void OnWeekChosen(AppState& s)
{
    const int week = ChosenWeek();
    if (week < 0)
        return;
    s.SelectedWeek = week;
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    ShowDiary(s, s.SelectedWeek, s.SelectedDay);
}

void OnDayChosen(AppState& s)
{
    const int day = ChosenDay();
    if (day < 0)
        return;
    s.SelectedDay = day;
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    // While the plan is being edited the diary keeps showing what it showed.
    if (s.PlanEditMode == 0)
        ShowDiary(s, s.SelectedWeek, s.SelectedDay);
}

void OnDiaryEvent(AppState& s)
{
    if (!StoreDiaryEditorText(s).isEmpty())
        RaiseTutorialEvent(s, TutorialEventId::DiaryUsed);
}

void OnPlanLink(AppState& s)
{
    RaiseTutorialEvent(s, TutorialEventId::PlanActivated);
    TogglePlanEditMode(s);
    ExplainSaveButton(s);
}

void TogglePlanEditMode(AppState& s)
{
    SwitchPlanEditMode(s);
    // PlanUsed is raised only when the switch has just ended the edit mode, that is when
    // PlanEditMode is 0 after SwitchPlanEditMode.
    if (s.PlanEditMode == 0)
        RaiseTutorialEvent(s, TutorialEventId::PlanUsed);
    ShowPlanEditMode(s);
    if (s.PlanEditMode == 0) {
        ShowTodayPlan(s, GetPlanDay(s, s.TodayIndex));
        // The selected day may have changed while the plan was edited.
        ShowDiary(s, s.SelectedWeek, s.SelectedDay);
    }
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
}

void AddPlannedExerciseToToday(AppState& s)
{
    if (!AddPlannedItemToToday(s, ChosenPlanRow()))
        return;
    ShowSelectedDay(s);
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    ShowDiary(s, s.SelectedWeek, s.SelectedDay);
}
