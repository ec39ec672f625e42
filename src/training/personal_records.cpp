/*
 * Scans every day of the training history, groups the items by exercise name, and keeps for each
 * name the best value and first date of five record kinds. WeekMondays gives each week's Monday,
 * and a day is dated by adding its index. OfferItem reads an item's count, amount and weight and
 * offers them to the kinds that apply. The results follow the order in which names were first
 * seen, skipping kinds still at 0.
 */
#include "training/personal_records.h"

#include "base/numbers.h"
#include "base/text_helpers.h"
#include "training/calendar.h"
#include "training/exercise_item.h"
#include "training/week_dates.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

double EstimatedOneRepMax(double weight, int repetitions)
{
    // No repetitions, or a weight of zero or less, gives 0, which later sets no record.
    if (repetitions < 1 || weight <= 0)
        return 0;
    if (repetitions == 1)
        return weight;
    // 100 kg for 5 repetitions gives 100 x (1 + 5/30), about 116.7.
    return weight * (1 + repetitions / 30.0);
}

namespace {

constexpr int RecordKinds = 5;
// Repetitions beyond any set a person does; a hand-edited amount above it counts as this many.
constexpr double MaxRepetitionsRead = 1e9;

struct Best
{
    // A value of 0 means no record yet: any positive value replaces it, and no value of 0 or less
    // ever does.
    double value = 0;
    QDate date;
};

using Bests = std::array<Best, RecordKinds>;

void Offer(Bests& bests, RecordKind kind, double value, const QDate& date)
{
    Best& best = bests[size_t(kind)];
    // Strictly more: the first day that reached a value keeps the record.
    if (value > best.value)
        best = {value, date};
}

void OfferItem(Bests& bests, QStringView item, const QDate& date)
{
    const int32_t count = ParseInt(ItemField(item, 2));
    const double amount = ParseStoredDecimal(ItemField(item, 3));
    const std::optional<double> weight = ItemWeight(item);
    if (count > 0) {
        // The amount is capped and then floored before the int conversion, so 12.7 counts as 12
        // repetitions and any amount fits an int.
        const int repetitions = int(std::floor(std::min(amount, double(MaxRepetitionsRead))));
        Offer(bests, RecordKind::MostRepetitions, repetitions, date);
        Offer(bests, RecordKind::MostSets, count, date);
        if (weight)
            Offer(bests, RecordKind::OneRepMax, EstimatedOneRepMax(*weight, repetitions), date);
    } else if (count == -1) {
        Offer(bests, RecordKind::LongestDistance, amount, date);
    }
    // The weight record is offered whatever the count.
    if (weight)
        Offer(bests, RecordKind::HeaviestWeight, *weight, date);
}

} // namespace

std::vector<PersonalRecord> PersonalRecords(const AppState& s, const QString& exercise, const QDate& today)
{
    const std::vector<QDate> mondays = WeekMondays(s, today);
    QStringList order;
    QHash<QString, Bests> bests;
    for (size_t week = 0; week < s.TrainingHistory.size(); ++week) {
        for (int day = 0; day < 7; ++day) {
            const QDate date = mondays[week].addDays(day);
            // Trimmed as the calendar shows the day, so a day of blanks has no items.
            for (const QString& item : DayItems(TrimSpaces(s.TrainingHistory[week].days[size_t(day)].exercises))) {
                const QString name = ItemField(item, 1).toString();
                // An empty exercise filter takes every name.
                if (name.isEmpty() || (!exercise.isEmpty() && name != exercise))
                    continue;
                auto found = bests.find(name);
                if (found == bests.end()) {
                    // Keeps the first-seen order, since QHash iteration gives none.
                    order.append(name);
                    found = bests.insert(name, Bests());
                }
                OfferItem(*found, item, date);
            }
        }
    }
    std::vector<PersonalRecord> records;
    for (const QString& name : order) {
        const Bests& best = bests[name];
        for (int kind = 0; kind < RecordKinds; ++kind) {
            // Kinds left at 0 are not reported.
            if (best[size_t(kind)].value > 0)
                records.push_back({name, RecordKind(kind), best[size_t(kind)].value, best[size_t(kind)].date});
        }
    }
    return records;
}
