// A clickable text: black (or its front colour) normally, its hover colour under the pointer. It takes
// the focus by the Tab key (not by a click) and acts on Space and Enter as on a left click.
#pragma once

#include "ui/widgets.h"

#include <QLabel>

class LinkWidget : public QLabel
{
  public:
    LinkWidget(QWidget* parent, WidgetId id, const QColor& hoverColor);
    void setFrontColor(const QColor& color);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void showTextColor(const QColor& color);

    WidgetId id_;
    QColor hoverColor_;
    QColor frontColor_ = Qt::black;
    bool hovered_ = false;
};
