#include "training/calendar_view.h"

#include "app/widget_ids.h"
#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "training/calendar.h"

void ShowDiary(AppState& s, int week, int day)
{
    s.DiaryWeek = week;
    s.DiaryDay = day;
    SetWidgetText(DiaryEditor, GetDayDiary(s, week, day));
}

// The selection may have moved on meanwhile (a day chosen while the plan is edited), the editor not.
QString StoreDiaryEditorText(AppState& s)
{
    const QString text = GetWidgetText(DiaryEditor);
    SetDayDiary(s, s.DiaryWeek, s.DiaryDay, text);
    return text;
}

// In plan edit mode the plan day as stored; otherwise the history day without leading and trailing blanks.
void ShowDay(AppState& s, int week, int day)
{
    ClearItems(CalendarList);
    QString text = GetDayExercises(s, week, day);
    if (s.PlanEditMode == 0)
        text = TrimSpaces(text);
    for (const QString& item : DayItems(text))
        AddItem(CalendarList, -1, CalendarRowText(item));
}

void FillWeekCombo(AppState& s)
{
    ClearItems(WeekCombo);
    const QString suffix = GetText(u"Calendar", u"Week");
    for (int i = 1; i <= WeekCount(s); ++i)
        AddItem(WeekCombo, -1, u' ' + QString::number(i) + suffix);
    SetState(WeekCombo, s.SelectedWeek);
}

void ShowSelectedDay(const AppState& s)
{
    SetState(WeekCombo, s.SelectedWeek);
    SetState(DayList, s.SelectedDay);
}

int ChosenWeek()
{
    return GetState(WeekCombo);
}

int ChosenDay()
{
    return GetState(DayList);
}

int ChosenDayRow()
{
    return GetState(CalendarList);
}

void ShowAddedDayItem(const AppState& s, const QString& item)
{
    AddItem(CalendarList, -1, CalendarRowText(item));
    FlashPicture(CalendarAddButton, s.AddedImage, s.AddImage);
}

void ShowRemovedDayRow(const AppState& s, int row)
{
    RemoveItem(CalendarList, row);
    FlashPicture(CalendarDeleteButton, s.DeletedImage, s.DeleteImage);
}
