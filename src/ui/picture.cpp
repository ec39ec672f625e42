#include "ui/picture.h"

#include "ui/focus_mark.h"
#include "ui/layer_state.h"

#include <QAccessible>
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
    shown_ = QImage();
    greyed_ = QImage();
    if (image_) {
        const bool tooLarge =
            limit_.isValid() && (image_->width() > limit_.width() || image_->height() > limit_.height());
        shown_ = tooLarge ? image_->scaled(limit_, Qt::KeepAspectRatio, Qt::SmoothTransformation) : *image_;
        resize(shown_.size());
    }
    // At once, not at the next event loop turn: the program pauses right after a button flash.
    repaint();
    // A check box shows its state by its image.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void PictureWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    if (isEnabled()) {
        painter.drawImage(0, 0, shown_);
    } else {
        if (greyed_.isNull())
            greyed_ = Greyed(shown_);
        painter.drawImage(0, 0, greyed_);
    }
    // Around what is drawn: a check box picture is wider than its box.
    if (hasFocus())
        DrawFocusMark(painter, this, VisiblePart(shown_).adjusted(-2, -2, 2, 2));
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

void PictureWidget::keyPressEvent(QKeyEvent* event)
{
    if (IsPressKey(event))
        QueueEvent(WidgetEvent, id_, LeftClick);
    else
        QWidget::keyPressEvent(event);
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

void MakePictureButton(WidgetId id, const QString& name, const ImageHandle& checkedImage)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || entry->kind != PictureKind)
        return;
    entry->purpose = checkedImage ? Purpose::CheckBox : Purpose::Button;
    entry->checkedImage = checkedImage;
    entry->widget->setFocusPolicy(Qt::TabFocus);
    entry->widget->setAccessibleName(name);
}

void MakePicturePlain(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || entry->kind != PictureKind)
        return;
    entry->purpose = Purpose::Plain;
    entry->checkedImage = nullptr;
    entry->widget->setFocusPolicy(Qt::NoFocus);
    if (entry->widget->hasFocus())
        entry->widget->clearFocus();
}
