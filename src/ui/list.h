// A list box that reports selection changes by the user and double-clicks on its rows.
#pragma once

#include "ui/widgets.h"

#include <QListWidget>

class ListBoxWidget : public QListWidget
{
  public:
    ListBoxWidget(QWidget* parent, WidgetId id);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    WidgetId id_;
};
