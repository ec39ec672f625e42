#include "training/calendar.h"

#include "base/text_helpers.h"
#include "base/today.h"
#include "training/stats.h"

#include <algorithm>
#include <cstdlib>

static constexpr QChar ItemSeparator = u'\\';
// A newest week up to one week above this week's number is this year's, as after a clock set back
// by a few days; anything further above started in the previous year.
static constexpr int64_t ClockSetBackDays = 7;
// The most days the load fills with empty weeks: about a year.
static constexpr int64_t MaxCatchUpDays = 53 * 7;

int CurrentDayIndex()
{
    return DayIndexOf(Today());
}

int CurrentWeekStart()
{
    const QDate today = Today();
    return today.dayOfYear() - DayIndexOf(today);
}

int WeekCount(const AppState& s)
{
    return int(s.TrainingHistory.size());
}

void AddWeek(AppState& s, int32_t weekStart)
{
    TrainingWeek week;
    week.weekStart = weekStart;
    s.TrainingHistory.push_back(week);
}

QStringList DayItems(const QString& text)
{
    if (text.isEmpty())
        return {};
    return text.split(ItemSeparator);
}

QStringView ItemField(QStringView item, int n)
{
    for (int field = 1; field < n; ++field) {
        const qsizetype bar = item.indexOf(u'|');
        if (bar < 0)
            return {};
        item = item.mid(bar + 1);
    }
    const qsizetype bar = item.indexOf(u'|');
    return bar < 0 ? item : item.left(bar);
}

static bool IsDay(int day)
{
    return day >= 0 && day < 7;
}

static bool IsWeek(const AppState& s, int week)
{
    return week >= 0 && week < int(s.TrainingHistory.size());
}

// Whether the day that GetDayExercises reads exists: a plan day in plan edit mode, else a day of a stored week.
static bool HasDay(const AppState& s, int week, int day)
{
    return IsDay(day) && (s.PlanEditMode == 1 || IsWeek(s, week));
}

// A day of blanks holds no item (the calendar shows no row for it), so the new item replaces the
// blanks instead of following them as a second item.
QString AppendDayItem(const QString& dayText, const QString& item)
{
    return IsBlank(dayText) ? item : dayText + ItemSeparator + item;
}

QString GetDayExercises(const AppState& s, int week, int day)
{
    if (!HasDay(s, week, day))
        return {};
    if (s.PlanEditMode == 1)
        return s.WeeklyPlan[day];
    return s.TrainingHistory[week].days[day].exercises;
}

void SetDayExercises(AppState& s, int week, int day, const QString& text)
{
    if (s.PlanEditMode == 1) {
        if (IsDay(s.SelectedDay))
            s.WeeklyPlan[s.SelectedDay] = text;
    } else if (HasDay(s, week, day)) {
        s.TrainingHistory[week].days[day].exercises = text;
    }
}

QString GetDayDiary(const AppState& s, int week, int day)
{
    if (!IsDay(day) || !IsWeek(s, week))
        return {};
    return s.TrainingHistory[week].days[day].diary;
}

// The history file keeps a diary on one line by marking CR LF pairs; any other line break (or a NUL)
// would end the line early and shift every later line of the file.
static QString WithCrLfBreaks(const QString& text)
{
    const auto needsWork = [](QChar c) { return c == u'\r' || c == u'\n' || c == u'\0'; };
    if (std::none_of(text.begin(), text.end(), needsWork))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += QStringLiteral("\r\n");
        } else if (c == u'\n') {
            result += QStringLiteral("\r\n");
        } else if (c != u'\0') {
            result += c;
        }
    }
    return result;
}

void SetDayDiary(AppState& s, int week, int day, const QString& text)
{
    if (IsDay(day) && IsWeek(s, week))
        s.TrainingHistory[week].days[day].diary = WithCrLfBreaks(text);
}

void RemoveDayItem(AppState& s, int week, int day, int position)
{
    if (!HasDay(s, week, day))
        return;
    QStringList items = DayItems(GetDayExercises(s, week, day));
    if (items.size() < 2) {
        SetDayExercises(s, week, day, QString());
        return;
    }
    if (position >= 0 && position < items.size())
        items.removeAt(position);
    SetDayExercises(s, week, day, items.join(ItemSeparator));
}

// Week starts are days of the year without the year. A year is not a whole number of weeks, so a
// newest week less than a week above this one is always last year's (a break of exactly 52 weeks).
static bool StartedLastYear(int64_t newest, int64_t current)
{
    const int64_t above = newest - current;
    return above > ClockSetBackDays || (above > 0 && above % 7 != 0);
}

// Once today lies in the year after the newest week, today's number is counted on from that week's
// year, and appended weeks get the number their Monday has in its own year, so files stay readable
// by the same rule in every later year.
void CatchUpWeeks(AppState& s)
{
    const int32_t current = CurrentWeekStart();
    if (s.TrainingHistory.empty()) {
        AddWeek(s, current);
        return;
    }
    const int64_t newest = s.TrainingHistory.back().weekStart;
    int64_t target = current;
    int64_t newestYearDays = 0;
    if (StartedLastYear(newest, current)) {
        newestYearDays = QDate(Today().year() - 1, 1, 1).daysInYear();
        target += newestYearDays;
    }
    if (std::llabs(target - newest) > MaxCatchUpDays) {
        // No calendar gives such a week start: go on from this week instead of filling the gap.
        AddWeek(s, current);
        CountAppendedWeek(s);
        return;
    }
    for (int64_t start = newest + 7; start - 7 < target; start += 7) {
        const bool inNextYear = newestYearDays != 0 && start > newestYearDays;
        AddWeek(s, int32_t(inNextYear ? start - newestYearDays : start));
        CountAppendedWeek(s);
    }
}

QString CalendarRowText(const QString& item)
{
    const QString name = SplitField(item, 1, u'|');
    const QString count = SplitField(item, 2, u'|');
    const QString amount = SplitField(item, 3, u'|');
    const QString description = SplitField(item, 4, u'|');
    const QString middle =
        ParseInt(count) == -1 ? amount + QStringLiteral(" km") : count + QStringLiteral(" - ") + amount;
    return name + u'\n' + middle + u'\n' + description;
}

QString AddExerciseToDay(AppState& s, int exercise)
{
    if (exercise < 0 || exercise >= int(s.ExerciseCatalogue.size()) || !HasDay(s, s.SelectedWeek, s.SelectedDay))
        return {};
    const ExerciseEntry& e = s.ExerciseCatalogue[size_t(exercise)];
    const QString item =
        e.name + u'|' + QString::number(e.count) + u'|' + QString::number(e.amount) + u'|' + e.description;
    const QString day = GetDayExercises(s, s.SelectedWeek, s.SelectedDay);
    SetDayExercises(s, s.SelectedWeek, s.SelectedDay, AppendDayItem(day, item));
    return item;
}
