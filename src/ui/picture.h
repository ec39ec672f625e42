// A picture that takes its image's size, redraws at once when the image changes and reports clicks.
#pragma once

#include "ui/widgets.h"

#include <QWidget>

class PictureWidget : public QWidget
{
  public:
    PictureWidget(QWidget* parent, WidgetId id, const ImageHandle& image);
    void setImage(const ImageHandle& image);
    const ImageHandle& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    WidgetId id_;
    ImageHandle image_;
};
