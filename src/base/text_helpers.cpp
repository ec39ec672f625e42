/*
 * Parses integers in decimal, "$" hexadecimal or "%" binary, cuts separated fields and trims
 * spaces.
 */
#include "base/text_helpers.h"

static int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    // A digit too large for the base is refused: in base 2 '7' gives -1, and so does 'A' in base
    // 10.
    return value < base ? value : -1;
}

int32_t ParseInt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == u'%') {
        base = 2;
        ++i;
    }
    // Unsigned arithmetic wraps, so digits past 32 bits keep the low 32 bits without overflow.
    uint32_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            break;
        // E.g. "$1F": 0*16+1 = 1, then 1*16+15 = 31; " -%101" gives 5, which is then negated.
        value = value * uint32_t(base) + uint32_t(digit);
    }
    if (negative)
        value = 0u - value;
    return int32_t(value);
}

QString SplitField(const QString& text, int n, QChar separator)
{
    if (n < 1)
        n = 1;
    qsizetype start = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype next = text.indexOf(separator, start);
        if (next < 0)
            return {};
        start = next + 1;
    }
    const qsizetype end = text.indexOf(separator, start);
    // E.g. "a,b,c" with n = 3: start is 4 and no separator follows, so mid(4, -1) gives "c".
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString TrimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}
