#include "ui/picture.h"

#include "ui/focus_mark.h"
#include "ui/layer_state.h"
#include "ui/loaded_picture.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

PictureWidget::PictureWidget(QWidget* parent, WidgetId id, const ImageHandle& image)
    : QWidget(parent), id_(id), image_(image)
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

QSize PictureWidget::shownSize() const
{
    const QSize size = image_->size();
    const bool tooLarge = limit_.isValid() && (size.width() > limit_.width() || size.height() > limit_.height());
    return tooLarge ? size.scaled(limit_, Qt::KeepAspectRatio) : size;
}

void PictureWidget::setImage(const ImageHandle& image)
{
    image_ = image;
    shown_ = QImage();
    greyed_ = QImage();
    if (image_)
        resize(shownSize());
    // At once, not at the next event loop turn: the program pauses right after a button flash.
    repaint();
    // A check box shows its state by its image.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

const QImage& PictureWidget::shownImage(qreal ratio)
{
    if (!shown_.isNull() && shown_.devicePixelRatio() == ratio)
        return shown_;
    const QSize size = shownSize();
    const QSize device(qRound(size.width() * ratio), qRound(size.height() * ratio));
    const auto* loaded = dynamic_cast<const LoadedPicture*>(image_.get());
    const QImage& source = loaded ? loaded->sourceFor(device) : *image_;
    // Scaled with premultiplied alpha: straight colours would bleed the colour of transparent pixels
    // into the soft edges.
    shown_ = source.size() == device ? source
                                     : source.convertToFormat(QImage::Format_RGBA8888_Premultiplied)
                                           .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown_.setDevicePixelRatio(ratio);
    greyed_ = QImage();
    return shown_;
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
    // The ratio of what is really painted on: the window's backing store, or an image the widget is
    // rendered into.
    const QImage& shown = shownImage(painter.paintEngine()->paintDevice()->devicePixelRatioF());
    if (isEnabled()) {
        painter.drawImage(0, 0, shown);
    } else {
        if (greyed_.isNull()) {
            greyed_ = Greyed(shown);
            greyed_.setDevicePixelRatio(shown.devicePixelRatio());
        }
        painter.drawImage(0, 0, greyed_);
    }
    // Around what is drawn: a check box picture is wider than its box.
    if (hasFocus())
        DrawFocusMark(painter, this, VisiblePart(shown).adjusted(-2, -2, 2, 2));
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
