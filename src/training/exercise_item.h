// One exercise item as the catalogue file, the days and the plan store it:
// name|count|amount|description, then |weight only when the exercise has a weight, so an item
// without one is written as it always was and readers of the four fields ignore the fifth.
#pragma once

#include "training/records.h"

#include <QString>

// The stored text of an exercise: the count whole, amount and weight with "." and no trailing zeros.
QString ExerciseItemText(const ExerciseEntry& entry);
// The exercise of a stored item: the count by ParseInt; the amount by ParseInt, with the decimals a
// "." adds; a weight only where field 5 is a stored decimal number.
ExerciseEntry ReadExerciseItem(QStringView item);
// The weight of a stored item, when field 5 holds one.
std::optional<double> ItemWeight(QStringView item);

// The numbers of an item as the lists show them: amount + " km" for a distance, else count + " - " +
// amount; then ", " + weight + " kg" when there is a weight. Stored decimals appear with the
// interface language's separator, any other text as it stands.
QString ItemNumbersText(bool distance, QStringView count, QStringView amount, QStringView weight);
