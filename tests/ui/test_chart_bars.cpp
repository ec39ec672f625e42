// Which bars the chart paints: one per value above 0, however small beside the others; none for 0
// or a value below it.
#include "support/test_support.h"
#include "ui/native.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>

Q_DECLARE_METATYPE(std::vector<double>)

static constexpr WidgetId Chart = 1;

// The runs of columns of the chart's picture that hold the bar colour, as the number of bars seen.
static int PaintedBars(QWidget* chart)
{
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb bar = chart->palette().color(QPalette::Highlight).rgb();
    int bars = 0;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        bool coloured = false;
        for (int y = 0; y < image.height() && !coloured; ++y)
            coloured = image.pixel(x, y) == bar;
        bars += coloured && !inBar ? 1 : 0;
        inBar = coloured;
    }
    return bars;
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
        QTEST(PaintedBars(NativeWidget(Chart)), "bars");
    }
};

QTEST_MAIN(TestChartBars)
#include "test_chart_bars.moc"
