/*
 * Folds the sets one exercise had on one day into a single day item. SetGroup::add is called once
 * per set, in the order done, and keeps only running figures: the set count, tallies of
 * repetitions, the heaviest load, the summed distance, and the first set texts. item() then turns
 * those figures into the name, count, amount, weight and description. SetText gives each set's
 * text, used both for the description and for telling whether all sets are alike.
 */
#include "storage/import_sets.h"

#include "storage/import_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

// Loads to the 10 g and distances to the metre: a converted pound or mile has no more meaning.
static constexpr int WeightDecimals = 2;
static constexpr int DistanceDecimals = 3;

static double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QString SetText(const ImportedSet& set)
{
    QStringList parts;
    const QString load = DecimalText(set.kilograms, WeightDecimals);
    // The load is compared as formatted text, so a load too small to show counts as none.
    if (load != u"0" && set.reps > 0)
        parts.append(load + u'×' + QString::number(set.reps));
    else if (load != u"0")
        parts.append(load + u" kg"_s);
    else if (set.reps > 0)
        parts.append(QString::number(set.reps));
    if (set.kilometres > 0)
        parts.append(DecimalText(set.kilometres, DistanceDecimals) + u" km"_s);
    if (set.seconds > 0)
        parts.append(QString::number(set.seconds) + u" s"_s);
    return parts.isEmpty() ? u"0"_s : parts.join(u' ');
}

void SetGroup::add(const ImportedSet& set)
{
    ++sets_;
    // repsIndex_ finds a repetition count's slot in repsCounts_, whose order of first appearance
    // decides ties in item().
    if (const auto found = repsIndex_.find(set.reps); found != repsIndex_.end()) {
        ++repsCounts_[found->second].second;
    } else {
        repsIndex_.emplace(set.reps, repsCounts_.size());
        repsCounts_.emplace_back(set.reps, 1);
    }
    const QString text = SetText(set);
    if (sets_ == 1) {
        firstText_ = text;
        firstSeconds_ = set.seconds;
    } else if (text != firstText_) {
        allAlike_ = false;
    }
    if (listed_.size() < MaxListedSets)
        listed_.append(text);
    // Zero loads never set the heaviest.
    if (set.kilograms != 0 && (!hasWeight_ || set.kilograms > heaviest_)) {
        heaviest_ = set.kilograms;
        hasWeight_ = true;
    }
    if (set.kilometres > 0) {
        distance_ = true;
        kilometres_ += set.kilometres;
    }
}

static QString SecondsText(int64_t seconds)
{
    return seconds > 0 ? QString::number(seconds) + u" s"_s : QString();
}

ImportedItem SetGroup::item() const
{
    ImportedItem item;
    item.name = name_;
    // The weight is left unset when the heaviest load rounds to 0.
    if (hasWeight_ && Rounded(heaviest_, WeightDecimals) != 0)
        item.weight = Rounded(heaviest_, WeightDecimals);
    QString listed = listed_.join(u", "_s);
    if (sets_ > MaxListedSets)
        listed += u", …"_s;
    if (distance_) {
        item.count = -1;
        item.amount = Rounded(kilometres_, DistanceDecimals);
        item.description = sets_ > 1 ? listed : SecondsText(firstSeconds_);
        return item;
    }
    // The set count is capped at the largest int32_t.
    item.count = int32_t(std::min<int64_t>(sets_, std::numeric_limits<int32_t>::max()));
    std::pair<int64_t, int64_t> common{0, 0};
    for (const auto& counted : repsCounts_) {
        // Strict > keeps the first of equally common counts: repetitions 8, 6, 6, 8 give 8.
        if (counted.second > common.second)
            common = counted;
    }
    item.amount = double(common.first);
    item.description = allAlike_ ? SecondsText(firstSeconds_) : listed;
    return item;
}
