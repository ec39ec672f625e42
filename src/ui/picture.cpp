#include "ui/picture.h"

#include "ui/layer_state.h"

#include <QMouseEvent>
#include <QPainter>

PictureWidget::PictureWidget(QWidget* parent, WidgetId id, const ImageHandle& image)
    : QWidget(parent), id_(id), image_(image), shown_(image ? *image : QImage())
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureWidget::setLimit(const QSize& limit)
{
    limit_ = limit;
    setImage(image_);
}

void PictureWidget::setImage(const ImageHandle& image)
{
    image_ = image;
    shown_ = QImage();
    if (image_) {
        const bool tooLarge =
            limit_.isValid() && (image_->width() > limit_.width() || image_->height() > limit_.height());
        shown_ = tooLarge ? image_->scaled(limit_, Qt::KeepAspectRatio, Qt::SmoothTransformation) : *image_;
        resize(shown_.size());
    }
    // At once, not at the next event loop turn: the program pauses right after a button flash.
    repaint();
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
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

void SetPictureLimit(WidgetId id, int width, int height)
{
    RegisteredWidget* entry = FindWidget(id);
    if (entry && entry->kind == PictureKind)
        static_cast<PictureWidget*>(entry->widget.data())->setLimit(QSize(width, height));
}
