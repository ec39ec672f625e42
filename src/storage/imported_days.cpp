#include "storage/imported_days.h"

#include "storage/import_values.h"

// Six decimals keep every amount and weight an import produces as it was rounded there.
static constexpr int StoredDecimals = 6;

QString DayItemText(const ImportedItem& item)
{
    QString text = item.name + u'|' + QString::number(item.count) + u'|' + DecimalText(item.amount, StoredDecimals) +
                   u'|' + item.description;
    if (item.weight)
        text += u'|' + DecimalText(*item.weight, StoredDecimals);
    return text;
}
