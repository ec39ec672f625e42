// Which bars the chart paints: one per value above 0, however small beside the others; none for 0
// or a value below it.
#include "support/test_support.h"
#include "ui/native.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <memory>

Q_DECLARE_METATYPE(std::vector<double>)

static constexpr WidgetId Chart = 1;

// The runs of columns of the chart's picture that hold the bar colour: one [first, last] per bar seen.
static QList<std::pair<int, int>> PaintedBars(QWidget* chart)
{
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb bar = chart->palette().color(QPalette::Highlight).rgb();
    QList<std::pair<int, int>> bars;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        bool coloured = false;
        for (int y = 0; y < image.height() && !coloured; ++y)
            coloured = image.pixel(x, y) == bar;
        if (coloured && !inBar)
            bars.append({x, x});
        if (coloured)
            bars.back().second = x;
        inBar = coloured;
    }
    return bars;
}

// The lowest row of the chart's picture that holds the bar colour in column x.
static int BarBottom(QWidget* chart, int x)
{
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb bar = chart->palette().color(QPalette::Highlight).rgb();
    for (int y = image.height() - 1; y >= 0; --y) {
        if (image.pixel(x, y) == bar)
            return y;
    }
    return -1;
}

// Rests the mouse at position on the chart, as far as its tooltip is concerned.
static void RestMouseAt(QWidget* chart, QPoint position)
{
    QHelpEvent help(QEvent::ToolTip, position, chart->mapToGlobal(position));
    QApplication::sendEvent(chart, &help);
}

class TestChartBars : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestWorkdir> work;

  private Q_SLOTS:
    void initTestCase() { QVERIFY(InitWidgetLayer()); }
    void init()
    {
        work = std::make_unique<TestWorkdir>(false);
        QVERIFY(OpenMainWindow(0, 0, 810, 510, QStringLiteral("Trevamo"), WindowSystemMenu));
        QVERIFY(CreateChart(Chart, 8, 8, 400, 226));
    }
    void cleanup()
    {
        DestroyWidgetLayer();
        work.reset();
    }

    void barsAboveZeroOnly_data()
    {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("bars");
        QTest::newRow("two of four above 0") << std::vector<double>{4, -4, 0, 2} << 2;
        QTest::newRow("below 0 alone") << std::vector<double>{-1} << 0;
        QTest::newRow("0 alone") << std::vector<double>{0} << 0;
        QTest::newRow("a tiny value beside a large one") << std::vector<double>{100000, 1} << 2;
        QTest::newRow("a fraction") << std::vector<double>{0.25} << 1;
        QTest::newRow("no values") << std::vector<double>{} << 0;
    }

    void barsAboveZeroOnly()
    {
        QFETCH(std::vector<double>, values);
        ChartData data;
        data.values = values;
        data.labels.assign(values.size(), QString());
        SetChartData(Chart, data);
        QTEST(int(PaintedBars(NativeWidget(Chart)).size()), "bars");
    }

    // Resting the mouse on a bar names its week and value; elsewhere nothing is shown.
    void toolTipOfABar()
    {
        SetChartData(Chart, {{4, 2.5}, {QStringLiteral("W 48"), QStringLiteral("W 49")}, {}, {}});
        QWidget* chart = NativeWidget(Chart);
        const auto bars = PaintedBars(chart);
        QCOMPARE(bars.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const int x = (bars[i].first + bars[i].second) / 2;
            RestMouseAt(chart, QPoint(x, BarBottom(chart, x) - 1));
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), i == 0 ? QStringLiteral("W 48: 4") : QStringLiteral("W 49: 2.5"));
        }
        // Above the value axis, and right of the last bar: the tooltip goes.
        RestMouseAt(chart, QPoint(2, 2));
        QTRY_VERIFY(!QToolTip::isVisible());
        RestMouseAt(chart, QPoint(bars[1].first, BarBottom(chart, bars[1].first) - 1));
        QVERIFY(QToolTip::isVisible());
        RestMouseAt(chart, QPoint(chart->width() - 3, BarBottom(chart, bars[1].first) - 1));
        QTRY_VERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(TestChartBars)
#include "test_chart_bars.moc"
