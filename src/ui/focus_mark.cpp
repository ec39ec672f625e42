#include "ui/focus_mark.h"

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

// Shift is let through as a button lets it: a Shift still held from Shift+Tab must not swallow the press.
bool IsPressKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    return !event->isAutoRepeat() && modifiers == Qt::NoModifier &&
           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

void DrawFocusMark(QPainter& painter, const QWidget* widget, const QRect& area)
{
    constexpr int Width = 2;
    const QRect frame = area.intersected(widget->rect());
    painter.save();
    painter.setPen(QPen(widget->palette().color(QPalette::Active, QPalette::Highlight), Width));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the outline: half a pen inwards keeps the whole width inside frame.
    painter.drawRect(QRectF(frame).adjusted(Width / 2.0, Width / 2.0, -Width / 2.0, -Width / 2.0));
    painter.restore();
}

QRect VisiblePart(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect part;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                part |= QRect(x, y, 1, 1);
        }
    }
    const qreal ratio = image.devicePixelRatio();
    return QRectF(part.x() / ratio, part.y() / ratio, part.width() / ratio, part.height() / ratio).toAlignedRect();
}
