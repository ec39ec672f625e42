/*
 * Copies text, turning each line break into replacement in a single left-to-right pass.
 */
#include "ui/line_breaks.h"

QString ReplaceLineBreaks(const QString& text, QStringView replacement)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            result.append(c);
            continue;
        }
        const QChar partner = c == u'\r' ? u'\n' : u'\r';
        // A CR LF or LF CR pair yields one replacement. "\r\n\r" yields two: the pair first, then
        // the lone CR.
        if (i + 1 < text.size() && text[i + 1] == partner)
            ++i;
        result.append(replacement);
    }
    return result;
}
