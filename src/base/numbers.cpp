/*
 * Converts between decimal text and doubles. ParseDecimal checks user input strictly and rewrites
 * it with "." before Qt converts it. ParseStoredDecimal adds a separately read fraction to
 * ParseInt's whole part. DecimalText writes the trimmed stored form, which the Shown functions
 * then give the interface's separator.
 */
#include "base/numbers.h"

#include "base/text_helpers.h"

#include <cmath>

static bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

static bool IsBlankChar(QChar c)
{
    return c == u' ' || c == u'\t';
}

std::optional<double> ParseDecimal(QStringView text)
{
    // Blanks are trimmed only at the ends; a blank inside makes the text invalid.
    while (!text.isEmpty() && IsBlankChar(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && IsBlankChar(text.back()))
        text.chop(1);
    QString plain;
    plain.reserve(text.size());
    qsizetype i = 0;
    // A "+" is dropped and a "-" kept.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            plain += u'-';
        ++i;
    }
    int digits = 0;
    int decimals = -1; // -1 until the separator
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            ++digits;
            if (decimals >= 0)
                ++decimals;
            plain += c;
        } else if ((c == u'.' || c == u',') && decimals < 0) {
            decimals = 0;
            plain += u'.';
        } else {
            return std::nullopt;
        }
    }
    // "-" or "." alone has no digit; seven decimals exceed StoredDecimals.
    if (digits == 0 || decimals > StoredDecimals)
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value == 0 ? 0.0 : value; // no "-0"
}

double ParseStoredDecimal(QStringView text)
{
    const double whole = ParseInt(text);
    qsizetype i = 0;
    while (i < text.size() && IsBlankChar(text[i]))
        ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    // With no digit before the ".", no ".", or no digit after it, only ParseInt's reading is
    // returned. So "5." and ".5" give whatever ParseInt makes of them.
    if (i == digitsStart || i + 1 >= text.size() || text[i] != u'.' || !IsDigit(text[i + 1]))
        return whole;
    const qsizetype fractionStart = i + 1;
    for (++i; i < text.size() && IsDigit(text[i]);)
        ++i;
    const double fraction = (QStringLiteral("0.") + text.mid(fractionStart, i - fractionStart).toString()).toDouble();
    // The fraction takes the text's sign: for "-3.25", 0.25 is subtracted from ParseInt's result.
    return negative ? whole - fraction : whole + fraction;
}

bool IsStoredDecimal(QStringView text)
{
    // No blanks or "+" are accepted; "5.", "-" and "" are false.
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digitsStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i == digitsStart)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != u'.' || i + 1 == text.size())
        return false;
    for (++i; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return false;
    }
    return true;
}

QString DecimalText(double value, int decimals)
{
    // The 'f' format rounds to the given number of decimals. Zeros are cut only after a ".", so
    // "100" keeps them. Example: -0.0000001 gives "-0.000000", then "-0.", then "-0", which
    // becomes "0".
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

QString ShownDecimal(double value, QChar separator)
{
    QString text = DecimalText(value);
    text.replace(u'.', separator);
    return text;
}

QString ShownNumberField(QStringView field, QChar separator)
{
    QString text = field.toString();
    // Only text in the stored form gets the separator; anything else is shown as it stands.
    if (IsStoredDecimal(field))
        text.replace(u'.', separator);
    return text;
}
