/*
 * Turns the training history into chart data. DayValue scores one day's items for a measure and an
 * optional exercise name, and WeeklyProgress sums the seven days of each week. GroupWeeks then
 * folds these per-week sums into bars, taking the bar width from WeeksPerBar. WeekMonday dates a
 * week index by counting back whole weeks from this week's Monday, with the last index taken as
 * this week.
 */
#include "training/progress.h"

#include "base/text_helpers.h"
#include "base/today.h"
#include "training/calendar.h"

#include <algorithm>

QDate WeekMonday(const QDate& today, int weekCount, int week)
{
    const QDate thisMonday = today.addDays(-DayIndexOf(today));
    // With 10 weeks, week 9 starts on this Monday and week 0 starts 63 days earlier. The int64_t
    // keeps the product from overflowing.
    return thisMonday.addDays(-7 * (int64_t(weekCount) - 1 - week));
}

namespace {

// The day text without leading and trailing blanks, as the calendar shows it.
QStringView TrimmedDay(const QString& text)
{
    QStringView view(text);
    while (!view.isEmpty() && view.front() == u' ')
        view = view.mid(1);
    while (!view.isEmpty() && view.back() == u' ')
        view.chop(1);
    return view;
}

// What one day adds to the week's value.
int64_t DayValue(QStringView day, ProgressMeasure measure, const QString& exercise)
{
    if (day.isEmpty())
        return 0;
    bool trained = false;
    int64_t sum = 0;
    for (bool more = true; more;) {
        // Items are split at backslashes. The last item has no separator after it, so the loop
        // makes one last pass over the rest of the text.
        const qsizetype separator = day.indexOf(u'\\');
        more = separator >= 0;
        const QStringView item = more ? day.left(separator) : day;
        day = more ? day.mid(separator + 1) : QStringView();
        // Items of other names count for nothing, not even as a training day.
        if (!exercise.isEmpty() && ItemField(item, 1) != exercise)
            continue;
        trained = true;
        if (measure == ProgressMeasure::TrainingDays)
            continue;
        const int64_t count = ParseInt(ItemField(item, 2));
        // Negative amounts are raised to 0, so they add nothing.
        const int64_t amount = std::max<int64_t>(0, ParseInt(ItemField(item, 3)));
        if (measure == ProgressMeasure::Sets && count > 0)
            sum += count;
        else if (measure == ProgressMeasure::Repetitions && count > 0)
            sum += count * amount;
        else if (measure == ProgressMeasure::Kilometres && count == -1)
            sum += amount;
    }
    if (measure == ProgressMeasure::TrainingDays)
        return trained ? 1 : 0;
    return sum;
}

} // namespace

std::vector<int64_t> WeeklyProgress(const std::vector<TrainingWeek>& history, ProgressMeasure measure,
                                    const QString& exercise)
{
    std::vector<int64_t> values;
    values.reserve(history.size());
    for (const TrainingWeek& week : history) {
        int64_t value = 0;
        for (const TrainingDay& day : week.days)
            value += DayValue(TrimmedDay(day.exercises), measure, exercise);
        values.push_back(value);
    }
    return values;
}

int WeeksPerBar(int weekCount, int maxBars)
{
    maxBars = std::max(1, maxBars);
    for (int weeks : {1, 2, 4, 13, 26}) {
        // For 30 weeks and 10 bars, 1×10 and 2×10 fall short, while 4×10 = 40 covers 30, so each
        // bar holds 4 weeks.
        if (int64_t(weeks) * maxBars >= weekCount)
            return weeks;
    }
    int64_t weeks = 52;
    // Beyond 26 the width doubles from 52: 52, 104, 208 and so on.
    while (weeks * maxBars < weekCount)
        weeks *= 2;
    return int(weeks);
}

std::vector<ProgressBar> GroupWeeks(const std::vector<int64_t>& perWeek, int maxBars)
{
    const int weekCount = int(perWeek.size());
    const int size = WeeksPerBar(weekCount, maxBars);
    std::vector<ProgressBar> bars;
    // The first bar takes what is left over when the newer weeks are cut into whole groups.
    int first = 0;
    // For 10 weeks in groups of 4, the bars hold weeks 0–1, then 2–5, then 6–9. An empty history
    // gives a width of 1 and no bars.
    int weeks = weekCount % size == 0 ? size : weekCount % size;
    while (first < weekCount) {
        int64_t sum = 0;
        for (int w = first; w < first + weeks; ++w)
            sum += perWeek[size_t(w)];
        // The bar shows the average per week of its weeks.
        bars.push_back({first, weeks, double(sum) / weeks});
        first += weeks;
        weeks = size;
    }
    return bars;
}
