// The Chart kind: a bar chart painted on its own background.
#pragma once

#include "ui/widgets.h"

#include <QWidget>

class ChartWidget : public QWidget
{
  public:
    explicit ChartWidget(QWidget* parent);
    void setData(const ChartData& data);
    const ChartData& data() const { return data_; }
    int barRoom() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The area of the bars, between the axes.
    QRect plotArea() const;
    // Width of the place of one bar.
    double slotWidth() const;
    int barAt(const QPoint& position) const;

    ChartData data_;
    double top_ = 1;  // the value at the top of the value axis
    double step_ = 1; // between two ruled lines
    int decimals_ = 0;
};
