#include "training/calendar_view.h"

#include "app/widget_ids.h"
#include "base/text_helpers.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "training/calendar.h"
#include "training/week_dates.h"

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

// In plan edit mode the plan day as stored; otherwise the history day without leading and trailing
// blanks, and its date below the weekdays (the plan has none).
void ShowDay(AppState& s, int week, int day)
{
    ClearItems(CalendarList);
    QString text = GetDayExercises(s, week, day);
    QString date;
    if (s.PlanEditMode == 0) {
        text = TrimSpaces(text);
        const std::vector<QDate> mondays = WeekMondays(s, Today());
        if (week >= 0 && week < int(mondays.size()) && day >= 0 && day < 7)
            date = mondays[size_t(week)].addDays(day).toString(GetText(u"Progress", u"DateFormat"));
    }
    SetWidgetText(DayDateLabel, date);
    for (const QString& item : DayItems(text))
        AddItem(CalendarList, -1, CalendarRowText(item));
}

// Each row names the week by its number and its Monday, so that a date is found without counting.
void FillWeekCombo(AppState& s)
{
    ClearItems(WeekCombo);
    const QString suffix = GetText(u"Calendar", u"Week");
    const QString dateFormat = GetText(u"Progress", u"DateFormat");
    const std::vector<QDate> mondays = WeekMondays(s, Today());
    for (int i = 1; i <= WeekCount(s); ++i)
        AddItem(WeekCombo, -1,
                u' ' + QString::number(i) + suffix + QStringLiteral(" \u2013 ") +
                    mondays[size_t(i - 1)].toString(dateFormat));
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
