/*
 * Keeps the exercise catalogue in AppState and builds the labels that ExerciseCombo shows.
 * Functions that take an index first check it against the catalogue and otherwise do nothing or
 * return false. The form functions parse the typed count and amount with ParseInt before storing,
 * while the form's label keeps the text as typed.
 */
#include "training/exercises.h"

#include "base/text_helpers.h"
#include "lang/string_table.h"

void AddExercise(AppState& s, const QString& name, int32_t count, int32_t amount, const QString& description)
{
    // Only four members are given, so the weight takes its default.
    s.ExerciseCatalogue.push_back({name, count, amount, description});
}

static bool IsExercise(const AppState& s, int index)
{
    return index >= 0 && index < int(s.ExerciseCatalogue.size());
}

void SetExercise(AppState& s, int index, const QString& name, int32_t count, int32_t amount, const QString& description)
{
    if (IsExercise(s, index))
        s.ExerciseCatalogue[index] = {name, count, amount, description};
}

bool DeleteExercise(AppState& s, int index)
{
    if (!IsExercise(s, index))
        return false;
    // Every later exercise moves down one index, and so do their combo rows.
    s.ExerciseCatalogue.erase(s.ExerciseCatalogue.begin() + index);
    return true;
}

// The combo row of an exercise from its texts; a count below 1 shows the amount as a distance.
static QString LabelText(const QString& name, int32_t count, const QString& countText, const QString& amountText,
                         const QString& description)
{
    // A count below 1 covers the distance marker -1 and also 0. Count -1, amount 5 gives "Run: 5
    // km | easy".
    if (count < 1)
        return name + QStringLiteral(": ") + amountText + QStringLiteral(" km | ") + description;
    return name + QStringLiteral(": ") + countText + QStringLiteral(" - ") + amountText + QStringLiteral(" | ") +
           description;
}

QString ExerciseLabel(const ExerciseEntry& entry)
{
    return LabelText(entry.name, entry.count, QString::number(entry.count), QString::number(entry.amount),
                     entry.description);
}

void StoreExerciseForm(AppState& s, int index, const ExerciseForm& form)
{
    SetExercise(s, index, form.name, ParseInt(form.count), ParseInt(form.amount), form.description);
}

QString ExerciseFormLabel(const ExerciseForm& form)
{
    // The layout follows the parsed count while the text stays as typed. A typed "-1" shows the
    // amount as km.
    return LabelText(form.name, ParseInt(form.count), form.count, form.amount, form.description);
}

void AddNewExerciseEntry(AppState& s)
{
    // A count of -1 makes the new entry a distance, here 0 km with no description.
    AddExercise(s, GetText(u"Exercise", u"New"), -1, 0, QString());
}
