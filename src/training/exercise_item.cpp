/*
 * Converts exercise entries to and from their stored "|"-separated item text, and formats an
 * item's numbers for the lists. ItemField gives the field positions, so the writer,
 * ReadExerciseItem and ItemWeight agree that field 5 is the optional weight.
 */
#include "training/exercise_item.h"

#include "base/numbers.h"
#include "base/text_helpers.h"
#include "lang/decimal_separator.h"
#include "training/calendar.h"

QString ExerciseItemText(const ExerciseEntry& entry)
{
    QString text =
        entry.name + u'|' + QString::number(entry.count) + u'|' + DecimalText(entry.amount) + u'|' + entry.description;
    // Only a present weight adds a fifth field: a weight of 62.5 ends the item with "|desc|62.5".
    if (entry.weight)
        text += u'|' + DecimalText(*entry.weight);
    return text;
}

std::optional<double> ItemWeight(QStringView item)
{
    const QStringView field = ItemField(item, 5);
    // A missing field 5, or one that is not a stored decimal, gives no weight rather than 0.
    if (!IsStoredDecimal(field))
        return std::nullopt;
    return ParseStoredDecimal(field);
}

QString ItemNumbersText(bool distance, QStringView count, QStringView amount, QStringView weight)
{
    QString text = distance ? ShownNumber(amount) + QStringLiteral(" km")
                            : count.toString() + QStringLiteral(" - ") + ShownNumber(amount);
    // A weight field that is not a stored decimal is left out entirely, while the amount is always
    // shown.
    if (IsStoredDecimal(weight))
        text += QStringLiteral(", ") + ShownNumber(weight) + QStringLiteral(" kg");
    return text;
}

ExerciseEntry ReadExerciseItem(QStringView item)
{
    return {ItemField(item, 1).toString(), ParseInt(ItemField(item, 2)), ParseStoredDecimal(ItemField(item, 3)),
            ItemField(item, 4).toString(), ItemWeight(item)};
}
