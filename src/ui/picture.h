// A picture that takes its image's size, redraws at once when the image changes and reports clicks.
// While it takes no input (it or its panel is disabled) it shows its image greyed and faded.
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

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    WidgetId id_;
    ImageHandle image_;
    QImage greyed_; // image_ as shown while disabled; made when first needed
};
