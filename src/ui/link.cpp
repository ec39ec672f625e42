/*
 * LinkWidget is a QLabel that shows its text in frontColor_ normally and in hoverColor_ under the
 * pointer. It queues a LeftClick widget event on a left release inside itself, or on a press key
 * while it has focus. While focused, it paints a frame around its text. CreateLink builds one
 * under CreationParent, registers it and sets its text. MakeLinkTitle takes it out of Tab focus.
 */
#include "ui/link.h"

#include "ui/colors.h"
#include "ui/focus_mark.h"
#include "ui/label.h"
#include "ui/layer_state.h"

#include <QMouseEvent>
#include <QPainter>

LinkWidget::LinkWidget(QWidget* parent, WidgetId id, const QColor& hoverColor)
    : QLabel(parent), id_(id), hoverColor_(hoverColor)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    showTextColor(frontColor_);
}

void LinkWidget::setFrontColor(const QColor& color)
{
    frontColor_ = color;
    // While the pointer is over the link, the new colour is only stored; leaveEvent shows it.
    if (!hovered_)
        showTextColor(color);
}

void LinkWidget::showTextColor(const QColor& color)
{
    SetPaletteColor(this, QPalette::WindowText, color);
}

void LinkWidget::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    showTextColor(hoverColor_);
    QLabel::enterEvent(event);
}

void LinkWidget::leaveEvent(QEvent* event)
{
    hovered_ = false;
    showTextColor(frontColor_);
    QLabel::leaveEvent(event);
}

void LinkWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the rectangle means the pointer left after the press, so no click is
    // queued.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QueueEvent(WidgetEvent, id_, LeftClick);
    QLabel::mouseReleaseEvent(event);
}

void LinkWidget::keyPressEvent(QKeyEvent* event)
{
    if (IsPressKey(event))
        QueueEvent(WidgetEvent, id_, LeftClick);
    else
        QLabel::keyPressEvent(event);
}

// Past the label's own focus handling, which would make a text control of a selectable label; a link
// only needs to be repainted with or without its mark.
void LinkWidget::focusInEvent(QFocusEvent* event)
{
    // Calls QWidget's handler directly, skipping QLabel's.
    QWidget::focusInEvent(event);
}

void LinkWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
}

void LinkWidget::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Uses the same flags as the label's painting, so the frame, grown by 3 and 2 pixels,
    // surrounds the text as drawn.
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = fontMetrics().boundingRect(contentsRect(), flags, this->text());
    QPainter painter(this);
    DrawFocusMark(painter, this, text.adjusted(-3, -2, 3, 2));
}

int CreateLink(WidgetId id, int x, int y, int width, int height, const QString& text, int hoverColor)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* link = new LinkWidget(parent, id, ToQColor(hoverColor));
    // The vertical alignment follows the height: centred for one line, top for taller links.
    link->setAlignment(Qt::AlignLeft | LineAlignment(link, height));
    RegisterWidget(id, link, LinkKind, x, y, width, height);
    SetWidgetText(id, text);
    return 1;
}

void MakeLinkTitle(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || entry->kind != LinkKind)
        return;
    entry->purpose = Purpose::Title;
    // Only keyboard focus is removed; a mouse release still queues a LeftClick through
    // mouseReleaseEvent.
    entry->widget->setFocusPolicy(Qt::NoFocus);
}
