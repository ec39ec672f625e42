// The progress chart's data: one value per week of the history, and the weeks
// grouped into as many bars as the chart has room for.
#pragma once

#include "training/records.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

// What the chart counts per week; the order is that of the choice on the page.
enum class ProgressMeasure : int
{
    TrainingDays = 0,
    Sets = 1,
    Repetitions = 2, // sets times repetitions
    Kilometres = 3,
    Volume = 4,        // sets times repetitions times kilograms
    HeaviestWeight = 5 // the heaviest load of the week
};
inline constexpr int ProgressMeasureCount = 6;

// One value per week, oldest first. exercise "" counts every item, otherwise only the items of that
// name. Training days: days with a counted item. Sets: the counts of items with a count above 0.
// Repetitions: count times amount of the same items. Kilometres: the amounts of distance items
// (count -1), decimals included. Volume: count times amount times weight of items with a weight.
// Heaviest weight: the largest weight of the week. Negative amounts and weights add nothing.
std::vector<double> WeeklyProgress(const std::vector<TrainingWeek>& history, ProgressMeasure measure,
                                   const QString& exercise);
// Whether a bar of several weeks shows their highest value rather than their average.
bool ShowsHighest(ProgressMeasure measure);

struct ProgressBar
{
    int firstWeek = 0; // index into the history
    int weeks = 0;
    double perWeek = 0; // the average of its weeks, or their highest value
};

// Weeks per bar so that a history of weekCount weeks needs at most maxBars bars: 1, 2, 4, 13 (a
// quarter), 26, 52, then whole numbers of years doubling.
int WeeksPerBar(int weekCount, int maxBars);
// The bars, oldest first. The newest bar always ends with the newest week, so only the oldest bar
// may hold fewer weeks.
std::vector<ProgressBar> GroupWeeks(const std::vector<double>& perWeek, int maxBars, bool highest = false);
