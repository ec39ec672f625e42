#include "training/exercises.h"

#include "base/numbers.h"
#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "training/exercise_item.h"

#include <cmath>

void AddExercise(AppState& s, const QString& name, int32_t count, double amount, const QString& description,
                 std::optional<double> weight)
{
    s.ExerciseCatalogue.push_back({name, count, amount, description, weight});
}

static bool IsExercise(const AppState& s, int index)
{
    return index >= 0 && index < int(s.ExerciseCatalogue.size());
}

void SetExercise(AppState& s, int index, const QString& name, int32_t count, double amount, const QString& description,
                 std::optional<double> weight)
{
    if (IsExercise(s, index))
        s.ExerciseCatalogue[index] = {name, count, amount, description, weight};
}

bool DeleteExercise(AppState& s, int index)
{
    if (!IsExercise(s, index))
        return false;
    s.ExerciseCatalogue.erase(s.ExerciseCatalogue.begin() + index);
    return true;
}

QString ExerciseLabel(const ExerciseEntry& entry)
{
    const bool distance = entry.count < 1;
    return entry.name + QStringLiteral(": ") +
           ItemNumbersText(distance, QString::number(entry.count), DecimalText(entry.amount),
                           entry.weight ? DecimalText(*entry.weight) : QString()) +
           QStringLiteral(" | ") + entry.description;
}

namespace {

struct FormNumber
{
    NumberCheck check = NumberCheck::Accepted;
    double value = 0;
};

FormNumber ReadFormNumber(const QString& text, double minimum, bool whole)
{
    const std::optional<double> value = ParseDecimal(text);
    if (!value)
        return {NumberCheck::NotANumber};
    if (*value < minimum || *value > MaxFormNumber)
        return {NumberCheck::OutOfRange};
    if (whole && *value != std::floor(*value))
        return {NumberCheck::NotWhole};
    return {NumberCheck::Accepted, *value};
}

} // namespace

ExerciseFormCheck StoreExerciseForm(AppState& s, int index, const ExerciseForm& form)
{
    ExerciseFormCheck check;
    if (!IsExercise(s, index))
        return check;
    ExerciseEntry entry = s.ExerciseCatalogue[size_t(index)];
    entry.name = form.name;
    entry.description = form.description;

    const FormNumber count = ReadFormNumber(form.count, MinFormCount, true);
    check.count = count.check;
    const int32_t newCount = count.check == NumberCheck::Accepted ? int32_t(count.value) : entry.count;
    // Repetitions are whole; kilometres (a count below 1, as the combo shows them) may have decimals.
    const FormNumber amount = ReadFormNumber(form.amount, 0, newCount >= 1);
    check.amount = amount.check;
    if (amount.check == NumberCheck::Accepted)
        entry.amount = amount.value;
    if (count.check == NumberCheck::Accepted && (newCount < 1 || entry.amount == std::floor(entry.amount)))
        entry.count = newCount;
    else if (count.check == NumberCheck::Accepted && check.amount == NumberCheck::Accepted)
        check.amount = NumberCheck::NotWhole; // the kept amount has decimals: the count waits for a whole one

    if (IsBlank(form.weight)) {
        entry.weight.reset();
    } else {
        const FormNumber weight = ReadFormNumber(form.weight, 0, false);
        check.weight = weight.check;
        if (weight.check == NumberCheck::Accepted)
            entry.weight = weight.value;
    }
    SetExercise(s, index, entry.name, entry.count, entry.amount, entry.description, entry.weight);
    return check;
}

void AddNewExerciseEntry(AppState& s)
{
    AddExercise(s, GetText(u"Exercise", u"New"), -1, 0, QString());
}
