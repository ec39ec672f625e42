// The links say what they are with the colour scheme on and off: the link of the page on view is
// marked (normal text) and every other page link, the export, reset and update links show in a
// link colour. That holds after every tab switch and every turn of the scheme, so exactly one page
// link is marked at any time: in the scheme's colours while they are painted (they stay painted
// until the next start once shown), in the platform's text and link colours otherwise.
#include "app/widget_ids.h"
#include "base/today.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::pair<WidgetId, WidgetId> PageLinks[] = {
    {StartPage, StartLink}, {ReviewPage, ReviewLink},     {OptionsPage, OptionsLink},
    {InfoPage, InfoLink},   {ProgressPage, ProgressLink},
};

// The page not hidden; -1 when none or more than one is.
WidgetId PageOnView()
{
    WidgetId shown = -1;
    for (const auto& [page, link] : PageLinks) {
        if (!GetWidgetInfo(page).hidden) {
            if (shown != -1)
                return -1;
            shown = page;
        }
    }
    return shown;
}

} // namespace

class LinkColoursTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;

    void click(WidgetId id)
    {
        QTest::mouseClick(NativeWidget(id), Qt::LeftButton, {}, QPoint(5, 5));
        DispatchPending(s);
    }

  private Q_SLOTS:
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageFreshData();
        PinToday(QDate(2026, 12, 9));
    }

    void cleanup()
    {
        StopWindow();
        PinToday(QDate());
        work.reset();
    }

    void onePageLinkIsMarked_data()
    {
        QTest::addColumn<bool>("schemeOn");
        QTest::addColumn<QList<int>>("clicks");
        const QList<int> round = {ReviewLink,  OptionsLink,   ColorCheckBox, InfoLink,    ProgressLink,
                                  OptionsLink, ColorCheckBox, StartLink,     OptionsLink, ColorCheckBox};
        QTest::newRow("scheme on at the start") << true << round;
        QTest::newRow("scheme off at the start") << false << round;
        QTest::newRow("scheme off and on on another page")
            << true << QList<int>{ReviewLink, OptionsLink, ColorCheckBox, ColorCheckBox};
    }
    void onePageLinkIsMarked()
    {
        QFETCH(bool, schemeOn);
        QFETCH(QList<int>, clicks);
        if (!schemeOn) {
            QByteArray ini = work->readFile(u"ini.ini"_s);
            QVERIFY(ini.contains("Color = 1"));
            work->writeFile(u"ini.ini"_s, ini.replace("Color = 1", "Color = 0"));
        }
        QVERIFY(StartWindow(s));
        QCOMPARE(s.ColorSchemeOn, schemeOn ? 1 : 0);
        // The scheme's colours, once painted, stay until the next start.
        bool painted = schemeOn;
        for (int step = 0; step <= clicks.size(); ++step) {
            if (step > 0) {
                click(clicks[step - 1]);
                if (clicks[step - 1] == ColorCheckBox && s.ColorSchemeOn == 1)
                    painted = true;
            }
            const int text = painted ? AppState::NormalTextColor : PlatformColor(PlatformText);
            const int link = painted ? AppState::LinkBlue : PlatformColor(PlatformLink);
            const WidgetId shown = PageOnView();
            QVERIFY2(shown != -1, qPrintable(u"step %1"_s.arg(step)));
            for (const auto& [page, pageLink] : PageLinks) {
                QVERIFY2(GetWidgetInfo(pageLink).frontColor == (page == shown ? text : link),
                         qPrintable(u"step %1, link %2"_s.arg(step).arg(pageLink)));
            }
            for (WidgetId other : {ResetLink, UpdatesLink, ExportLink})
                QVERIFY2(GetWidgetInfo(other).frontColor == link,
                         qPrintable(u"step %1, link %2"_s.arg(step).arg(other)));
        }
    }

    // Without the scheme the links show in the platform's own colours, which tell a link from text.
    void platformColoursTellLinksFromText()
    {
        QVERIFY(PlatformColor(PlatformText) != PlatformColor(PlatformLink));
        const QPalette palette = QApplication::palette();
        const QColor link = palette.color(QPalette::Link);
        QCOMPARE(PlatformColor(PlatformLink), link.red() + link.green() * 256 + link.blue() * 65536);
    }
};

QTEST_MAIN(LinkColoursTest)
#include "test_link_colours.moc"
