/*
 * Shrinks a label's font in half-point steps from its remembered normal size until the text fits
 * the label's text area, stopping before a size that would not be readable. If even the smallest
 * readable size does not fit, the text is cut short with ellipses and the whole text becomes the
 * tooltip. The normal size is stored on the label the first time ShowFittedText runs, so every
 * later call starts from it rather than from an already shrunk font. NaturalTextWidth reads the
 * same stored size. TextArea and TextFlags give the fitting, the line breaking and the measuring
 * the same rectangle and flags that the label paints with.
 */
#include "ui/fit_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTextLayout>

// Dynamic property holding the label's normal point size. It is set once per label, so repeated
// fitting never ratchets the font smaller.
static const char* const NormalSizeProperty = "fittedTextNormalPointSize";

static QRect TextArea(const QLabel* label)
{
    const int margin = label->margin();
    // contentsRect already leaves out the contents margins; the label's own margin comes off each
    // side inside that.
    return label->contentsRect().adjusted(margin, margin, -margin, -margin);
}

static int TextFlags(const QLabel* label)
{
    // TextWordWrap is added only when the label wraps, so the measured text matches the painted
    // text.
    return int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
}

bool IsReadable(const QFont& font)
{
    // QFontInfo gives the size the font really resolves to. The 0.01 tolerance keeps a size
    // resolving to a hair under the limit counted as readable.
    return QFontInfo(font).pointSizeF() >= SmallestReadablePointSize - 0.01;
}

QFont Resized(QFont font, qreal pointSize)
{
    font.setPointSizeF(pointSize);
    return font;
}

bool TextFitsLabel(const QLabel* label, const QFont& font, const QString& text)
{
    const QRect area = TextArea(label);
    // The height is left unbounded, so needed reports the full height the text takes at the area's
    // width. A word wider than the area leaves needed wider than the area.
    const QRect needed = QFontMetrics(font).boundingRect(0, 0, area.width(), QWIDGETSIZE_MAX, TextFlags(label), text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// The lines as the label breaks them, each with the offset in text where it starts.
static QList<std::pair<int, QString>> BreakLines(const QLabel* label, const QFont& font, const QString& text)
{
    QList<std::pair<int, QString>> lines;
    int start = 0;
    // start is each paragraph's offset in text. For "ab\ncd" the second paragraph starts at 3,
    // which is 2 plus 1 for the LF.
    for (const QString& paragraph : text.split(u'\n')) {
        if (!label->wordWrap()) {
            lines.append({start, paragraph});
        } else {
            QTextLayout layout(paragraph, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            const qsizetype before = lines.size();
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(TextArea(label).width());
                lines.append({start + line.textStart(), paragraph.mid(line.textStart(), line.textLength())});
            }
            layout.endLayout();
            // When the layout yields no line, an empty entry keeps the blank line in the count and
            // in the offsets.
            if (lines.size() == before)
                lines.append({start, QString()});
        }
        start += int(paragraph.size()) + 1;
    }
    return lines;
}

// As many whole lines as the height holds; the last of them carries on with the rest of the text
// and ends in an ellipsis.
static QString CutShort(const QLabel* label, const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const int width = TextArea(label).width();
    const QList<std::pair<int, QString>> lines = BreakLines(label, font, text);
    QStringList shown;
    for (const auto& [start, line] : lines) {
        QStringList trial = shown;
        trial.append(line.trimmed());
        // The first line is always kept, even when too tall. So shown is never empty, because
        // every paragraph adds at least one entry.
        if (!shown.isEmpty() && !TextFitsLabel(label, font, trial.join(u'\n')))
            break;
        shown = trial;
    }
    const int last = int(shown.size()) - 1;
    // The last kept line takes all the text from its own offset to the end, with whitespace
    // collapsed so its LFs become spaces. The elision then ends it with an ellipsis.
    shown[last] = text.mid(lines[last].first).simplified();
    for (QString& line : shown)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return shown.join(u'\n');
}

void ShowFittedText(QLabel* label, const QString& text, const QString& toolTip)
{
    QVariant normal = label->property(NormalSizeProperty);
    if (!normal.isValid()) {
        normal = QFontInfo(label->font()).pointSizeF();
        label->setProperty(NormalSizeProperty, normal);
    }
    // Fitting starts from the normal size, so a label shrunk for a long text grows back for a
    // shorter one.
    QFont font = Resized(label->font(), normal.toReal());
    bool fits = TextFitsLabel(label, font, text);
    // Example: with a normal size of 9, the loop tries 8.5, 8, 7.5 and 7. At 6.5 IsReadable fails,
    // so if nothing fits, the font stays at 7 and the text is cut short.
    for (qreal size = normal.toReal() - PointSizeStep; !fits && size > 0; size -= PointSizeStep) {
        const QFont smaller = Resized(font, size);
        if (!IsReadable(smaller))
            break;
        font = smaller;
        fits = TextFitsLabel(label, font, text);
    }
    label->setFont(font);
    label->setText(fits ? text : CutShort(label, font, text));
    // While the text is cut, the full text replaces the given tooltip.
    label->setToolTip(fits ? toolTip : text);
}

int NaturalTextWidth(const QLabel* label, const QString& text)
{
    const QVariant normal = label->property(NormalSizeProperty);
    // Before any fitting has stored a normal size, the current font is used.
    const QFont font = normal.isValid() ? Resized(label->font(), normal.toReal()) : label->font();
    const QMargins margins = label->contentsMargins();
    // The text is measured as one unwrapped line, plus both contents margins and the label margin
    // on each side.
    return QFontMetrics(font).horizontalAdvance(text) + margins.left() + margins.right() + 2 * label->margin();
}

int UsedTextWidth(const QLabel* label)
{
    const QRect area = TextArea(label);
    // Measures the text as the label shows it now, in its current, possibly shrunk, font.
    return QFontMetrics(label->font())
        .boundingRect(0, 0, area.width(), QWIDGETSIZE_MAX, TextFlags(label), label->text())
        .width();
}
