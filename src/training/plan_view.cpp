/*
 * Draws the weekly plan on screen: today's plan rows from a day text, and the plan link and the
 * widgets that change with the edit mode.
 */
#include "training/plan_view.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "training/calendar.h"
#include "training/plan.h"

void ShowTodayPlan(AppState&, const QString& text)
{
    ClearItems(TodayPlanList);
    for (const QString& item : DayItems(text))
        AddItem(TodayPlanList, -1, PlanRowText(item));
}

void ShowPlanEditMode(const AppState& s)
{
    const int editing = s.PlanEditMode;
    // The edit mode, 0 or 1, is used directly as the disabled flag of each widget.
    for (WidgetId id : {TabBar, DiaryEditor, ProfileLink, SaveButton, WeekCombo})
        SetDisabled(id, editing);
    SetPictureImage(SaveButton, s.SaveImage);
    if (s.ColorSchemeOn == 1)
        SetColor(PlanLink, FrontColor, editing == 1 ? AppState::MarkColor : AppState::NormalTextColor);
    SetWidgetText(PlanLink, GetText(u"Start", editing == 1 ? u"Plan2" : u"Plan"));
}

int ChosenPlanRow()
{
    return GetState(TodayPlanList);
}
