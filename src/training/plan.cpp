/*
 * Reads and writes the seven plan texts in WeeklyPlan by day index, turns a plan item into a list
 * row or a list of names, flips the edit mode, and copies a planned item into today in the newest
 * week. Day indexes outside 0 to 6 read as an empty text, and writes to them are dropped.
 */
#include "training/plan.h"

#include "base/text_helpers.h"
#include "training/calendar.h"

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
    // A count of -1 marks a distance item, shown in kilometres: Run|-1|5|easy gives "Run: 5 km |
    // easy".
    if (ParseInt(count) == -1)
        return name + QStringLiteral(": ") + amount + QStringLiteral(" km | ") + description;
    return name + QStringLiteral(": ") + count + QStringLiteral(" - ") + amount + QStringLiteral(" | ") + description;
}

QString PlanDayNames(const AppState& s, int day)
{
    QStringList names;
    for (const QString& item : DayItems(GetPlanDay(s, day)))
        names.append(SplitField(item, 1, u'|'));
    return names.join(QStringLiteral(", "));
}

void SwitchPlanEditMode(AppState& s)
{
    // Works on a mode of 0 or 1: 0 becomes 1 and 1 becomes 0.
    s.PlanEditMode = 1 - s.PlanEditMode;
}

// Today's plan list rows are the items of today's plan, refreshed whenever plan editing ends.
bool AddPlannedItemToToday(AppState& s, int row)
{
    const QStringList planned = DayItems(GetPlanDay(s, s.TodayIndex));
    // There must be a week to write into and a row inside today's plan, so a row of -1 (no choice)
    // is refused.
    if (WeekCount(s) < 1 || row < 0 || row >= planned.size())
        return false;
    s.SelectedDay = s.TodayIndex;
    // Always the newest week, whatever week was selected before.
    s.SelectedWeek = WeekCount(s) - 1;
    const QString day = GetDayExercises(s, s.SelectedWeek, s.SelectedDay);
    SetDayExercises(s, s.SelectedWeek, s.SelectedDay, AppendDayItem(day, planned[row]));
    return true;
}
