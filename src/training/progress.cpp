#include "training/progress.h"

#include "base/numbers.h"
#include "base/text_helpers.h"
#include "training/calendar.h"
#include "training/exercise_item.h"

#include <algorithm>
#include <cmath>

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

// What one day adds to the week's value (for the heaviest weight: its heaviest).
double DayValue(QStringView day, ProgressMeasure measure, const QString& exercise)
{
    if (day.isEmpty())
        return 0;
    bool trained = false;
    double sum = 0;
    for (bool more = true; more;) {
        const qsizetype separator = day.indexOf(u'\\');
        more = separator >= 0;
        const QStringView item = more ? day.left(separator) : day;
        day = more ? day.mid(separator + 1) : QStringView();
        if (!exercise.isEmpty() && ItemField(item, 1) != exercise)
            continue;
        trained = true;
        if (measure == ProgressMeasure::TrainingDays)
            continue;
        const double count = ParseInt(ItemField(item, 2));
        const double amount = std::max(0.0, ParseStoredDecimal(ItemField(item, 3)));
        const double weight = std::max(0.0, ItemWeight(item).value_or(0));
        if (measure == ProgressMeasure::Sets && count > 0)
            sum += count;
        else if (measure == ProgressMeasure::Repetitions && count > 0)
            sum += count * std::floor(amount);
        else if (measure == ProgressMeasure::Kilometres && count == -1)
            sum += amount;
        else if (measure == ProgressMeasure::Volume && count > 0)
            sum += count * std::floor(amount) * weight;
        else if (measure == ProgressMeasure::HeaviestWeight)
            sum = std::max(sum, weight);
    }
    if (measure == ProgressMeasure::TrainingDays)
        return trained ? 1 : 0;
    return sum;
}

} // namespace

std::vector<double> WeeklyProgress(const std::vector<TrainingWeek>& history, ProgressMeasure measure,
                                   const QString& exercise)
{
    std::vector<double> values;
    values.reserve(history.size());
    for (const TrainingWeek& week : history) {
        double value = 0;
        for (const TrainingDay& day : week.days) {
            const double dayValue = DayValue(TrimmedDay(day.exercises), measure, exercise);
            value = ShowsHighest(measure) ? std::max(value, dayValue) : value + dayValue;
        }
        values.push_back(value);
    }
    return values;
}

bool ShowsHighest(ProgressMeasure measure)
{
    return measure == ProgressMeasure::HeaviestWeight;
}

int WeeksPerBar(int weekCount, int maxBars)
{
    maxBars = std::max(1, maxBars);
    for (int weeks : {1, 2, 4, 13, 26}) {
        if (int64_t(weeks) * maxBars >= weekCount)
            return weeks;
    }
    int64_t weeks = 52;
    while (weeks * maxBars < weekCount)
        weeks *= 2;
    return int(weeks);
}

std::vector<ProgressBar> GroupWeeks(const std::vector<double>& perWeek, int maxBars, bool highest)
{
    const int weekCount = int(perWeek.size());
    const int size = WeeksPerBar(weekCount, maxBars);
    std::vector<ProgressBar> bars;
    // The first bar takes what is left over when the newer weeks are cut into whole groups.
    int first = 0;
    int weeks = weekCount % size == 0 ? size : weekCount % size;
    while (first < weekCount) {
        double sum = 0;
        double top = 0;
        for (int w = first; w < first + weeks; ++w) {
            sum += perWeek[size_t(w)];
            top = std::max(top, perWeek[size_t(w)]);
        }
        bars.push_back({first, weeks, highest ? top : sum / weeks});
        first += weeks;
        weeks = size;
    }
    return bars;
}
