#include "ui/link.h"

#include "ui/colors.h"
#include "ui/label.h"
#include "ui/layer_state.h"

#include <QMouseEvent>

LinkWidget::LinkWidget(QWidget* parent, WidgetId id, const QColor& hoverColor)
    : QLabel(parent), id_(id), hoverColor_(hoverColor)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    showTextColor(frontColor_);
}

void LinkWidget::setFrontColor(const QColor& color)
{
    frontColor_ = color;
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
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QueueEvent(WidgetEvent, id_, LeftClick);
    QLabel::mouseReleaseEvent(event);
}

int CreateLink(WidgetId id, int x, int y, int width, int height, const QString& text, int hoverColor)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    auto* link = new LinkWidget(parent, id, ToQColor(hoverColor));
    link->setAlignment(Qt::AlignLeft | LineAlignment(link, height));
    RegisterWidget(id, link, LinkKind, x, y, width, height);
    SetWidgetText(id, text);
    return 1;
}
