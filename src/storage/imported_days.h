// What an import brings into the history: per calendar date the day items and the diary text, in
// the form the days store them.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One day item: the fields of an ExerciseEntry, with a distance amount in kilometres that may have
// decimals, and the heaviest load in kilograms when there was one.
struct ImportedItem
{
    QString name;
    int32_t count = 0; // sets; -1 marks a distance
    double amount = 0; // repetitions per set, or kilometres
    QString description;
    std::optional<double> weight;
    bool operator==(const ImportedItem&) const = default;
};

struct ImportedDay
{
    QDate date;
    std::vector<ImportedItem> items; // in the order the file holds them
    QString diary;                   // "" for none; line breaks CR LF
};

// The item as a DayExerciseList holds it: name|count|amount|description, and |weight after the
// description only when the item has a weight, so an item without one is written as ever.
QString DayItemText(const ImportedItem& item);
