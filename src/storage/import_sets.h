// The sets of one exercise on one day, as the training apps export them row by row, folded into
// the one day item they become.
#pragma once

#include "storage/imported_days.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

// One set in kilograms, kilometres and seconds; 0 where the row gives none.
struct ImportedSet
{
    double kilograms = 0;
    int64_t reps = 0;
    double kilometres = 0;
    int64_t seconds = 0;
};

// The sets as they come, kept only as far as the item needs them: a day with thousands of sets
// holds their counts and the first MaxListedSets texts, not the sets.
class SetGroup
{
  public:
    static constexpr int MaxListedSets = 30;

    explicit SetGroup(QString name) : name_(std::move(name)) {}
    void add(const ImportedSet& set);

    // count = the number of sets, amount = the most common repetitions (of equally common ones the
    // first done), weight = the heaviest load when any set has one. A distance (any set with one)
    // gives count -1 and the kilometres of all sets. The description lists the sets as done
    // ("60×8, 65×6") when they differ, or when a distance has more than one set; sets all alike
    // leave only their seconds there ("60 s"), which no number of the item holds.
    ImportedItem item() const;

  private:
    QString name_;
    int64_t sets_ = 0;
    std::vector<std::pair<int64_t, int64_t>> repsCounts_; // repetitions, sets with them; first done first
    std::map<int64_t, size_t> repsIndex_;                 // a tree grows by its entries, a hash table by whole blocks
    bool hasWeight_ = false;
    double heaviest_ = 0;
    double kilometres_ = 0;
    bool distance_ = false;
    QString firstText_;
    int64_t firstSeconds_ = 0;
    bool allAlike_ = true;
    QStringList listed_; // the first MaxListedSets set texts
};

// One set as the description lists it: "60×8", "8" without a load, "20 kg" without repetitions,
// then "5 km" and "90 s" where the set has them; "0" for a set with no number at all.
QString SetText(const ImportedSet& set);
