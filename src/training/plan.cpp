#include "training/plan.h"

#include "app/widget_ids.h"
#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "training/calendar.h"
#include "training/tutorial_events.h"

static bool IsDay(int day)
{
    return day >= 0 && day < 7;
}

QString GetPlanDay(const AppState& s, int day)
{
    return IsDay(day) ? s.WeeklyPlan[day] : QString();
}

void SetPlanDay(AppState& s, int day, const QString& text)
{
    if (IsDay(day))
        s.WeeklyPlan[day] = text;
}

QString PlanRowText(const QString& item)
{
    const QString name = SplitField(item, 1, u'|');
    const QString count = SplitField(item, 2, u'|');
    const QString amount = SplitField(item, 3, u'|');
    const QString description = SplitField(item, 4, u'|');
    if (ParseInt(count) == -1)
        return name + QStringLiteral(": ") + amount + QStringLiteral(" km | ") + description;
    return name + QStringLiteral(": ") + count + QStringLiteral(" - ") + amount + QStringLiteral(" | ") + description;
}

void ShowTodayPlan(AppState&, const QString& text)
{
    ClearItems(TodayPlanList);
    for (const QString& item : DayItems(text))
        AddItem(TodayPlanList, -1, PlanRowText(item));
}

QString PlanDayNames(const AppState& s, int day)
{
    QStringList names;
    for (const QString& item : DayItems(GetPlanDay(s, day)))
        names.append(SplitField(item, 1, u'|'));
    return names.join(QStringLiteral(", "));
}

void TogglePlanEditMode(AppState& s)
{
    s.PlanEditMode = 1 - s.PlanEditMode;
    const int editing = s.PlanEditMode;
    for (WidgetId id : {TabBar, DiaryEditor, ProfileLink, SaveButton, WeekCombo})
        SetDisabled(id, editing);
    SetPictureImage(SaveButton, s.SaveImage);
    if (editing == 1) {
        if (s.ColorSchemeOn == 1)
            SetColor(PlanLink, FrontColor, AppState::MarkColor);
        SetWidgetText(PlanLink, GetText(u"Start", u"Plan2"));
    } else {
        if (s.TutorialActive == 1 && s.TutorialStep == 5)
            RaiseTutorialEvent(s, QStringLiteral("PlanUsed"));
        if (s.ColorSchemeOn == 1)
            SetColor(PlanLink, FrontColor, AppState::NormalTextColor);
        SetWidgetText(PlanLink, GetText(u"Start", u"Plan"));
        ShowTodayPlan(s, GetPlanDay(s, s.TodayIndex));
        // The selected day may have changed while the plan was edited.
        ShowDiary(s, s.SelectedWeek, s.SelectedDay);
    }
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
}

// Today's plan list rows are the items of today's plan, refreshed whenever plan editing ends.
void AddPlannedExerciseToToday(AppState& s)
{
    const QStringList planned = DayItems(GetPlanDay(s, s.TodayIndex));
    const int row = GetState(TodayPlanList);
    if (s.WeekCount < 1 || row < 0 || row >= planned.size())
        return;
    s.SelectedDay = s.TodayIndex;
    s.SelectedWeek = s.WeekCount - 1;
    const QString day = GetDayExercises(s, s.SelectedWeek, s.SelectedDay);
    SetState(WeekCombo, s.SelectedWeek);
    SetState(DayList, s.SelectedDay);
    SetDayExercises(s, s.SelectedWeek, s.SelectedDay, AppendDayItem(day, planned[row]));
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    ShowDiary(s, s.SelectedWeek, s.SelectedDay);
}
