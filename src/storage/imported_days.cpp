/*
 * Turns an imported day item into stored text via ExerciseItemText.
 */
#include "storage/imported_days.h"

#include "training/exercise_item.h"

QString DayItemText(const ImportedItem& item)
{
    return ExerciseItemText({item.name, item.count, item.amount, item.description, item.weight});
}
