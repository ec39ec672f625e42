/*
 * Paints a bar chart and shows a hovered bar's label and value as a tooltip. setData fixes the
 * value axis (step, top, decimals) from the largest value. plotArea derives the bar area from the
 * font and widget size, and slotWidth, barAt and paintEvent all measure from it, so painting and
 * hit testing agree. The free functions find a chart by widget id and do nothing, or return empty
 * data or zero, when the id is not a chart.
 */
#include "ui/chart.h"

#include "ui/layer_state.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr int Margin = 6;
constexpr double MinSlot = 3;  // a bar of two pixels and a gap of one
constexpr double MaxSlot = 24; // a short history does not fill the width with a few huge bars
constexpr int TickLength = 3;

// A ruled step of 1, 2 or 5 times a power of ten, so that about four steps reach the largest value.
double RuledStep(double largest)
{
    // Values below 1 are ruled as if the largest were 1, so the finest step is 0.5.
    const double raw = std::max(largest, 1.0) / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    // Reached when five times the power still falls short: largest 37 gives raw 9.25 and power 1,
    // so the step is 10.
    return 10 * power;
}

QString ValueText(double value, int decimals, QChar separator)
{
    // For example, 0.5 with a comma as separator becomes 0,5.
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', separator);
    return text;
}

} // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
}

void ChartWidget::setData(const ChartData& data)
{
    data_ = data;
    const double largest = data_.values.empty() ? 0 : *std::max_element(data_.values.begin(), data_.values.end());
    // Without any value above 0 the axis still reads 0 and 1, not fractions of nothing.
    step_ = largest > 0 ? RuledStep(largest) : 1;
    // Rounds the largest value up to a whole step: 37 with step 10 gives 40. The small subtraction
    // keeps an exact multiple from rising a step through rounding error.
    top_ = std::max(step_, std::ceil(largest / step_ - 1e-9) * step_);
    // Steps below 1 get as many decimals as their first significant digit, so step 0.5 gives 1.
    decimals_ = step_ >= 1 ? 0 : int(std::ceil(-std::log10(step_) - 1e-9));
    update();
}

QRect ChartWidget::plotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    // Room for four digits at least, so that the bars keep their places when the values grow.
    const int valueLabels = std::max(metrics.horizontalAdvance(QStringLiteral("0000")),
                                     metrics.horizontalAdvance(ValueText(top_, decimals_, data_.decimalSeparator)));
    // Left of the plot come the rotated title line, the value labels, the ticks and small gaps.
    const int left = Margin + metrics.height() + 2 + valueLabels + TickLength + 2;
    // Below the plot come one line for time labels, one for the time title, and the ticks.
    const int bottom = height() - Margin - 2 * metrics.height() - TickLength - 2;
    const int top = Margin + metrics.height() / 2;
    return QRect(QPoint(left, top), QPoint(width() - Margin - 1, bottom));
}

double ChartWidget::slotWidth() const
{
    if (data_.values.empty())
        return MaxSlot;
    // Slots share the width when there are many values and never grow past MaxSlot; with more
    // values than barRoom they fall below MinSlot.
    return std::min(MaxSlot, double(plotArea().width()) / double(data_.values.size()));
}

int ChartWidget::barRoom() const
{
    // How many bars fit at MinSlot, at least 1: a plot 300 pixels wide has room for 100.
    return std::max(1, int(plotArea().width() / MinSlot));
}

int ChartWidget::barAt(const QPoint& position) const
{
    const QRect plot = plotArea();
    if (!plot.contains(position) || data_.values.empty())
        return -1;
    const int bar = int((position.x() - plot.left()) / slotWidth());
    // Slots capped at MaxSlot can leave the right end of the plot empty, and a point there is no
    // bar.
    return bar < int(data_.values.size()) ? bar : -1;
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect plot = plotArea();
    const QFontMetrics metrics = fontMetrics();
    const QColor text = colours.color(QPalette::Text);
    QColor rule = text;
    rule.setAlpha(40);

    // Value axis: ruled lines with their values, and the title turned along the axis.
    for (int i = 0; i * step_ <= top_ + 1e-9; ++i) {
        const double value = i * step_;
        const int y = plot.bottom() - int(std::lround(value / top_ * plot.height()));
        painter.setPen(rule);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(text);
        painter.drawLine(plot.left() - TickLength, y, plot.left(), y);
        const QString label = ValueText(value, decimals_, data_.decimalSeparator);
        const int labelX = plot.left() - TickLength - 2 - metrics.horizontalAdvance(label);
        painter.drawText(labelX, y + metrics.ascent() / 2 - 1, label);
    }
    painter.save();
    // Rotating by -90 about a point on the left margin makes the title run upward, centred on the
    // plot's height.
    painter.translate(Margin, plot.center().y());
    painter.rotate(-90);
    const QRect titleBox(-plot.height() / 2, 0, plot.height(), metrics.height());
    painter.drawText(titleBox, Qt::AlignCenter, metrics.elidedText(data_.valueTitle, Qt::ElideRight, plot.height()));
    painter.restore();

    // The bars; a bar with a value above 0 is at least one pixel tall.
    const double slot = slotWidth();
    // Wide slots get a fifth as gap (24 gives 4.8 pixels), and narrow ones a single pixel.
    const double gap = slot >= 6 ? slot / 5 : 1;
    const QColor barColour = colours.color(QPalette::Highlight);
    for (size_t i = 0; i < data_.values.size(); ++i) {
        const double value = data_.values[i];
        if (value <= 0)
            continue;
        const int barHeight = std::max(1, int(std::lround(value / top_ * plot.height())));
        const int left = plot.left() + int(std::lround(i * slot));
        const int right = plot.left() + int(std::lround((i + 1) * slot - gap));
        // The rectangle ends on plot.bottom(), so each bar stands on the axis line drawn one pixel
        // below.
        painter.fillRect(QRect(left, plot.bottom() - barHeight + 1, std::max(1, right - left), barHeight), barColour);
    }

    // Time axis: the newest bar and every so many before it get their name under a tick.
    painter.setPen(text);
    painter.drawLine(plot.left(), plot.bottom() + 1, plot.right(), plot.bottom() + 1);
    painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom() + 1);
    const int count = int(data_.labels.size());
    if (count > 0) {
        int widest = 0;
        for (const QString& label : data_.labels)
            widest = std::max(widest, metrics.horizontalAdvance(label));
        // Labels are spaced by half again the widest label plus 8 pixels. With widest 30 and slot
        // 10, every sixth bar is labelled, counted back from the newest.
        const int every = std::max(1, int(std::ceil((1.5 * widest + 8) / slot)));
        const int labelY = plot.bottom() + 1 + TickLength + metrics.ascent() + 1;
        for (int i = count - 1; i >= 0; i -= every) {
            const int centre = plot.left() + int(std::lround((i + 0.5) * slot));
            const QString& label = data_.labels[size_t(i)];
            const int labelWidth = metrics.horizontalAdvance(label);
            // Labels near either end are pushed inside the margins rather than cut off.
            const int x = std::max(Margin, std::min(centre - labelWidth / 2, width() - Margin - labelWidth));
            painter.drawLine(centre, plot.bottom() + 1, centre, plot.bottom() + 1 + TickLength);
            painter.drawText(x, labelY, label);
        }
    }
    const QRect timeTitle(plot.left(), height() - Margin - metrics.height(), plot.width(), metrics.height());
    painter.drawText(timeTitle, Qt::AlignHCenter | Qt::AlignBottom,
                     metrics.elidedText(data_.timeTitle, Qt::ElideRight, plot.width()));
}

bool ChartWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int bar = barAt(help->pos());
    // Outside a bar or past the labels, no tooltip shows, but the event still counts as handled.
    if (bar < 0 || bar >= int(data_.labels.size())) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const double value = data_.values[size_t(bar)];
    // Whole values show without decimals and others with one, whatever the axis uses.
    const int decimals = value == std::floor(value) ? 0 : 1;
    QToolTip::showText(
        help->globalPos(),
        data_.labels[size_t(bar)] + QStringLiteral(": ") + ValueText(value, decimals, data_.decimalSeparator), this);
    return true;
}

namespace {

ChartWidget* FindChart(WidgetId id)
{
    RegisteredWidget* entry = FindWidget(id);
    if (!entry || entry->kind != ChartKind)
        return nullptr;
    return static_cast<ChartWidget*>(entry->widget.data());
}

} // namespace

int CreateChart(WidgetId id, int x, int y, int width, int height)
{
    QWidget* parent = CreationParent(id);
    if (!parent)
        return 0;
    return RegisterWidget(id, new ChartWidget(parent), ChartKind, x, y, width, height);
}

void SetChartData(WidgetId id, const ChartData& data)
{
    if (ChartWidget* chart = FindChart(id))
        chart->setData(data);
}

ChartData GetChartData(WidgetId id)
{
    const ChartWidget* chart = FindChart(id);
    return chart ? chart->data() : ChartData{};
}

int ChartBarRoom(WidgetId id)
{
    const ChartWidget* chart = FindChart(id);
    return chart ? chart->barRoom() : 0;
}
