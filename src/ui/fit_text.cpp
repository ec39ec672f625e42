#include "ui/fit_text.h"

#include "ui/line_breaks.h"
#include "ui/native.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

static constexpr qreal SmallestPointSize = 6.0;
static constexpr qreal PointSizeStep = 0.5;
static const char* const NormalSizeProperty = "fittedTextNormalPointSize";

// Measured the way the label lays out its wrapped text.
static bool Fits(const QFont& font, const QRect& area, int alignment, const QString& text)
{
    const QRect needed =
        QFontMetrics(font).boundingRect(0, 0, area.width(), QWIDGETSIZE_MAX, alignment | Qt::TextWordWrap, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

void SetFittedText(WidgetId id, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(NativeWidget(id))) {
        QVariant normal = label->property(NormalSizeProperty);
        if (!normal.isValid()) {
            normal = QFontInfo(label->font()).pointSizeF();
            label->setProperty(NormalSizeProperty, normal);
        }
        const int margin = label->margin();
        const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const QString plain = ReplaceLineBreaks(text, u"\n");
        QFont font = label->font();
        for (qreal size = normal.toReal();; size -= PointSizeStep) {
            font.setPointSizeF(qMax(size, SmallestPointSize));
            if (size <= SmallestPointSize || Fits(font, area, int(label->alignment()), plain))
                break;
        }
        label->setFont(font);
    }
    SetWidgetText(id, text);
}
