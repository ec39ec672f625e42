#include "lang/decimal_separator.h"

#include "base/numbers.h"
#include "lang/string_table.h"

QChar DecimalSeparator()
{
    const QString text = GetText(u"Global", u"DecimalSeparator").trimmed();
    // A missing key gives the not-found text, which is no separator either.
    if (text.size() != 1 || text[0].isLetterOrNumber())
        return u'.';
    return text[0];
}

QString ShownNumber(QStringView storedField)
{
    return ShownNumberField(storedField, DecimalSeparator());
}

QString ShownNumber(double value)
{
    return ShownDecimal(value, DecimalSeparator());
}
