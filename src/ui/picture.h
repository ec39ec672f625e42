// A picture that takes its image's size, redraws at once when the image changes and reports clicks.
// While it takes no input (it or its panel is disabled) it shows its image greyed and faded. A picture
// button (MakePictureButton) takes the focus by the Tab key and acts on Space and Enter as on a click.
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
    WidgetId id_;
    ImageHandle image_;
    QSize limit_;   // invalid: no limit
    QImage shown_;  // image_, scaled down to limit_ where it is larger
    QImage greyed_; // shown_ as shown while disabled; made when first needed
};
