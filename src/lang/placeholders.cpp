/*
 * Fills {replace} and {replace2} in a text, matching the placeholder's ASCII letters in either
 * case. FillPlaceholders makes one pass per placeholder and skips a pass whose replacement is
 * empty, which leaves that placeholder in the text. Text inserted by the first pass is scanned
 * again by the second.
 */
#include "lang/string_table.h"

namespace {

char16_t FoldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
}

bool MatchesAt(const QString& text, qsizetype at, QStringView upperPattern)
{
    for (qsizetype i = 0; i < upperPattern.size(); ++i) {
        if (FoldAscii(text[at + i].unicode()) != upperPattern[i].unicode())
            return false;
    }
    return true;
}

// Left to right over non-overlapping occurrences; inserted text is never scanned again.
QString ReplaceEvery(const QString& text, QStringView upperPattern, const QString& replacement)
{
    QString result;
    qsizetype copied = 0;
    qsizetype at = 0;
    while (at + upperPattern.size() <= text.size()) {
        if (MatchesAt(text, at, upperPattern)) {
            result += QStringView(text).sliced(copied, at - copied);
            result += replacement;
            at += upperPattern.size();
            copied = at;
        } else {
            ++at;
        }
    }
    // With no match, the input is returned as it is.
    if (copied == 0)
        return text;
    result += QStringView(text).sliced(copied);
    return result;
}

} // namespace

QString FillPlaceholders(const QString& text, const QString& replace, const QString& replace2)
{
    QString result = text;
    if (!replace.isEmpty())
        result = ReplaceEvery(result, u"{REPLACE}", replace);
    if (!replace2.isEmpty())
        result = ReplaceEvery(result, u"{REPLACE2}", replace2);
    return result;
}
