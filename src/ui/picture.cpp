#include "ui/picture.h"

#include "ui/layer_state.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

PictureWidget::PictureWidget(QWidget* parent, WidgetId id, const ImageHandle& image)
    : QWidget(parent), id_(id), image_(image)
{
    setFocusPolicy(Qt::NoFocus);
}

// Grey of the same lightness, half transparent: the picture fades into what lies behind it.
static QImage Greyed(const QImage& image)
{
    QImage greyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < greyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(greyed.scanLine(y));
        for (int x = 0; x < greyed.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
        }
    }
    return greyed;
}

void PictureWidget::setImage(const ImageHandle& image)
{
    image_ = image;
    greyed_ = QImage();
    if (image_)
        resize(image_->size());
    // At once, not at the next event loop turn: the program pauses right after a button flash.
    repaint();
}

void PictureWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (!image_)
        return;
    QPainter painter(this);
    if (isEnabled()) {
        painter.drawImage(0, 0, *image_);
        return;
    }
    if (greyed_.isNull())
        greyed_ = Greyed(*image_);
    painter.drawImage(0, 0, greyed_);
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

void SetClickShortcut(WidgetId id, const QString& keys)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || entry->kind != PictureKind)
        return;
    QWidget* picture = entry->widget.data();
    auto* shortcut = new QShortcut(QKeySequence(keys), picture);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, picture, [picture, id] {
        if (picture->isEnabled() && picture->isVisible())
            QueueEvent(WidgetEvent, id, LeftClick);
    });
}
