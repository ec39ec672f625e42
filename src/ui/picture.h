// A picture that takes its image's size, redraws at once when the image changes and reports clicks.
// While it takes no input (it or its panel is disabled) it shows its image greyed and faded. On a
// screen with more device pixels than pixels it is drawn from the largest pixels it has (a larger
// drawing beside the file, a large picture's own), scaled once and smoothly to the device pixels. A
// picture button (MakePictureButton) takes the focus by the Tab key and acts on Space and Enter as on
// a click.
#pragma once

#include "ui/widgets.h"

#include <QImage>
#include <QWidget>

class PictureWidget : public QWidget
{
  public:
    PictureWidget(QWidget* parent, WidgetId id, const ImageHandle& image);
    void setImage(const ImageHandle& image);
    const ImageHandle& image() const { return image_; }
    void setLimit(const QSize& limit);

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QSize shownSize() const;               // the image's size, scaled down to limit_ where it is larger
    const QImage& shownImage(qreal ratio); // for a paint device of this many device pixels to a pixel

    WidgetId id_;
    ImageHandle image_;
    QSize limit_;   // invalid: no limit
    QImage shown_;  // image_ at the widget's size in device pixels, made when first needed
    QImage greyed_; // shown_ as shown while disabled; made when first needed
};
