// Text helpers shared by every loader and form: numbers, fields and blanks.
#pragma once

#include <QString>
#include <cstdint>

// Leading spaces and tabs skipped, one optional sign, then "$" hexadecimal, "%" binary or decimal
// digits up to the first character that does not fit; no digit gives 0. The result keeps the low
// 32 bits of the value, however long the digits run.
int32_t ParseInt(QStringView text);

// Field n (counted from 1; below 1 counts as 1) of text cut at separator; past the last field "".
QString SplitField(const QString& text, int n, QChar separator);

// Removes leading and trailing U+0020 spaces; tabs stay.
QString TrimSpaces(const QString& text);

inline bool IsBlank(const QString& text)
{
    return TrimSpaces(text).isEmpty();
}
