#include "ui/picture.h"

#include "ui/layer_state.h"

#include <QMouseEvent>
#include <QPainter>

PictureWidget::PictureWidget(QWidget* parent, WidgetId id, const ImageHandle& image)
    : QWidget(parent), id_(id), image_(image)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureWidget::setImage(const ImageHandle& image)
{
    image_ = image;
    if (image_)
        resize(image_->size());
    // At once, not at the next event loop turn: the program pauses right after a button flash.
    repaint();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (!image_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *image_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QueueEvent(WidgetEvent, id_, LeftClick);
    else if (event->button() == Qt::RightButton)
        QueueEvent(WidgetEvent, id_, RightClick);
}

// Not passed on: the toolkit would turn the second press into another single click.
void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QueueEvent(WidgetEvent, id_, LeftDoubleClick);
    else if (event->button() == Qt::RightButton)
        QueueEvent(WidgetEvent, id_, RightDoubleClick);
}

int CreatePicture(WidgetId id, int x, int y, int width, int height, const ImageHandle& image)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    if (image) {
        width = image->width();
        height = image->height();
    }
    return RegisterWidget(id, new PictureWidget(parent, id, image), PictureKind, x, y, width, height);
}
