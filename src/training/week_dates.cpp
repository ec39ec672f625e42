#include "training/week_dates.h"

#include <algorithm>

QDate MondayOf(const QDate& date)
{
    return date.addDays(1 - date.dayOfWeek()); // QDate counts Monday = 1 ... Sunday = 7
}

int32_t WeekStartOf(const QDate& monday)
{
    return monday.dayOfYear();
}

// The day weekStart names when counted from 1 January of year.
static QDate DayOfYearIn(int year, int32_t weekStart)
{
    return QDate(year, 1, 1).addDays(int64_t(weekStart) - 1);
}

bool WeekStartNames(int32_t weekStart, const QDate& monday)
{
    if (!monday.isValid() || monday.dayOfWeek() != 1)
        return false;
    for (int year = monday.year() - 1; year <= monday.year() + 1; ++year) {
        if (DayOfYearIn(year, weekStart) == monday)
            return true;
    }
    return false;
}

// After the load the newest week is this week or, with a clock set back, a later one: never an
// earlier week, whatever its weekStart says.
QDate NewestWeekMonday(const AppState& s, const QDate& today)
{
    const QDate thisMonday = MondayOf(today);
    if (s.TrainingHistory.empty())
        return thisMonday;
    const int32_t newest = s.TrainingHistory.back().weekStart;
    if (WeekStartNames(newest, s.NewestMonday))
        return s.NewestMonday;
    for (int year = today.year() - 1; year <= today.year() + 1; ++year) {
        const QDate candidate = DayOfYearIn(year, newest);
        if (candidate >= thisMonday && candidate.dayOfWeek() == 1)
            return candidate;
    }
    return thisMonday;
}

// The latest Monday before next that weekStart names, or the Monday a week before next.
static QDate EarlierMonday(int32_t weekStart, const QDate& next)
{
    QDate latest;
    for (int year = next.year() - 1; year <= next.year() + 1; ++year) {
        const QDate candidate = DayOfYearIn(year, weekStart);
        if (candidate < next && candidate.dayOfWeek() == 1 && (!latest.isValid() || candidate > latest))
            latest = candidate;
    }
    return latest.isValid() ? latest : next.addDays(-7);
}

std::vector<QDate> WeekMondays(const AppState& s, const QDate& today)
{
    std::vector<QDate> mondays(s.TrainingHistory.size());
    if (mondays.empty())
        return mondays;
    mondays.back() = NewestWeekMonday(s, today);
    for (size_t week = mondays.size() - 1; week > 0; --week)
        mondays[week - 1] = EarlierMonday(s.TrainingHistory[week - 1].weekStart, mondays[week]);
    return mondays;
}

void AddWeeksBefore(AppState& s, int count, const QDate& today)
{
    if (count <= 0)
        return;
    const bool empty = s.TrainingHistory.empty();
    // Without a week the added ones end with this week.
    QDate first = empty ? MondayOf(today).addDays(7) : WeekMondays(s, today).front();
    s.NewestMonday = empty ? MondayOf(today) : NewestWeekMonday(s, today);
    std::vector<TrainingWeek> earlier(static_cast<size_t>(count));
    for (size_t week = earlier.size(); week > 0; --week) {
        first = first.addDays(-7);
        earlier[week - 1].weekStart = WeekStartOf(first);
    }
    s.TrainingHistory.insert(s.TrainingHistory.begin(), earlier.begin(), earlier.end());
    s.SelectedWeek = empty ? count - 1 : s.SelectedWeek + count;
    if (s.DiaryWeek >= 0)
        s.DiaryWeek += count;
}
