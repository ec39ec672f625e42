// The window on screens of other sizes and scales, as the window manager and the user see them. On
// a screen too small for it, the window fits: its title bar lies on the screen and every control can
// be reached by scrolling. On a screen that holds it, nothing changes. The window manager is told
// that the window cannot be resized or maximised. At a scale of 2 the pictures are the twice-size
// drawings, not enlarged pixels.
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The save disk's blue, from the light top of its gradient to the dark bottom.
bool IsDiskBlue(QColor c)
{
    return c.red() >= 40 && c.red() <= 100 && c.green() >= 90 && c.green() <= 150 && c.blue() >= 160 &&
           c.blue() - c.red() >= 90;
}

// Where the save button shows inside the right quarter of the window's inner area (where the coach,
// in his blue jacket, never is); an empty rectangle when it does not show there.
QRect SaveButtonOnScreen(const QImage& screen, const QRect& inner)
{
    QRect found;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left() + inner.width() * 3 / 4; x <= inner.right(); ++x) {
            if (IsDiskBlue(screen.pixelColor(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

int LargestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return INT_MAX;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max(
                {largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return largest;
}

// A new user's program on a display of its own with this screen size and scale.
struct NewUserOnScreen
{
    TestDisplay display;
    TestWorkdir work;
    std::unique_ptr<RunningProgram> program;
    QString window; // "" when it did not appear

    NewUserOnScreen(const QSize& screen, qreal scale) : display(screen, scale)
    {
        work.stageNewUser();
        if (!display.ok())
            return;
        program = std::make_unique<RunningProgram>(display, work.path());
        window = program->waitForMainWindow();
    }

    // Closes the window with the close box: the program ends by itself with status 0.
    bool closesCleanly()
    {
        display.clickCloseBox(window);
        return program->endedCleanly();
    }
};

#define VERIFY_SHOWN(on)                                                                                               \
    do {                                                                                                               \
        QVERIFY2((on).display.ok(), "Xvfb and openbox must be installed (scripts/install-deps)");                      \
        QVERIFY(!(on).window.isEmpty());                                                                               \
    } while (false)

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void smallScreenHoldsTheWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1024 x 600 at 1.5") << QSize(1024, 600) << 1.5;
        QTest::newRow("800 x 480 at 1") << QSize(800, 480) << 1.0;
    }
    void smallScreenHoldsTheWindow()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, scale);
        NewUserOnScreen on(screen, scale);
        VERIFY_SHOWN(on);
        const TestDisplay& display = on.display;
        const QString& window = on.window;
        const QRect whole(QPoint(0, 0), screen);
        QVERIFY2(WaitUntil([&] { return whole.contains(display.frameGeometry(window)); }),
                 qPrintable(u"the window with its frame lies at %1,%2 %3 x %4"_s.arg(display.frameGeometry(window).x())
                                .arg(display.frameGeometry(window).y())
                                .arg(display.frameGeometry(window).width())
                                .arg(display.frameGeometry(window).height())));

        // The wheel over the scroll bars along the right and the bottom edge brings the far corner,
        // with the save button, into view; a click on it saves.
        const QRect inner = display.geometry(window);
        display.moveTo(window, inner.width() - 4, inner.height() / 2);
        display.tool(u"xdotool"_s, {u"click"_s, u"--repeat"_s, u"20"_s, u"--delay"_s, u"20"_s, u"5"_s});
        display.moveTo(window, inner.width() / 2, inner.height() - 4);
        display.tool(u"xdotool"_s, {u"click"_s, u"--repeat"_s, u"20"_s, u"--delay"_s, u"20"_s, u"5"_s});
        QRect button;
        QVERIFY(WaitUntil([&] {
            button = SaveButtonOnScreen(display.grab(), inner);
            return button.width() > 40 * scale && button.height() > 30 * scale;
        }));
        const QByteArray counter = on.work.readFile(u"tmp.txt"_s);
        display.click(window, button.center().x() - inner.x(), button.center().y() - inner.y());
        QVERIFY(WaitUntil([&] { return on.work.readFile(u"tmp.txt"_s) != counter; }));
        QVERIFY(on.closesCleanly());
    }

    // The window manager places the window as always, the whole of it, and may neither resize nor
    // maximise it.
    void largeScreenShowsTheWholeFixedWindow()
    {
        NewUserOnScreen on(QSize(1280, 800), 1);
        VERIFY_SHOWN(on);
        const TestDisplay& display = on.display;
        const QString& window = on.window;
        const QRect inner = display.geometry(window);
        QCOMPARE(inner.size(), QSize(810, 510));
        // Placed where a window of that size was always placed: centred as the window manager frames it.
        const QRect frame = display.frameGeometry(window);
        QVERIFY(std::abs(frame.left() - (1280 - 810) / 2) <= 2 && std::abs(frame.top() - (800 - 510) / 2) <= 2);
        // Shown is not yet painted: a slow start (as under the sanitizers) paints a moment later.
        QVERIFY(WaitUntil([&] { return !SaveButtonOnScreen(display.grab(), inner).isEmpty(); }));

        const QString hints = display.tool(u"xprop"_s, {u"-id"_s, window, u"WM_NORMAL_HINTS"_s});
        QVERIFY2(hints.contains(u"minimum size: 810 by 510"_s) && hints.contains(u"maximum size: 810 by 510"_s),
                 qPrintable(hints));
        const QString actions = display.tool(u"xprop"_s, {u"-id"_s, window, u"_NET_WM_ALLOWED_ACTIONS"_s});
        QVERIFY2(actions.contains(u"_NET_WM_ACTION_CLOSE"_s) && actions.contains(u"_NET_WM_ACTION_MINIMIZE"_s),
                 qPrintable(actions));
        for (const QString& refused :
             {u"_NET_WM_ACTION_MAXIMIZE_HORZ"_s, u"_NET_WM_ACTION_MAXIMIZE_VERT"_s, u"_NET_WM_ACTION_RESIZE"_s})
            QVERIFY2(!actions.contains(refused), qPrintable(actions));
        QVERIFY(on.closesCleanly());
    }

    // At scale 2 the save button on the screen is its twice-size drawing over the window's colour.
    void picturesAtScaleTwoAreTheLargerDrawings()
    {
        NewUserOnScreen on(QSize(1920, 1200), 2);
        VERIFY_SHOWN(on);
        const QRect inner = on.display.geometry(on.window);
        QCOMPARE(inner.size(), QSize(1620, 1020));
        QImage expected(120, 120, QImage::Format_RGB32);
        expected.fill(QColor(233, 233, 233)); // the colour scheme's window colour
        {
            QPainter painter(&expected);
            QImage larger(SourceDir() + u"/media/save@2x.png"_s);
            larger.setDevicePixelRatio(1); // Qt reads "@2x" in a file name as a ratio of 2
            painter.drawImage(0, 0, larger);
        }
        const QRect area(places::SaveButtonArea.topLeft() * 2 + inner.topLeft(), QSize(120, 120));
        int difference = INT_MAX;
        QVERIFY2(WaitUntil([&] {
                     difference = LargestDifference(on.display.grab().copy(area), expected);
                     return difference <= 3;
                 }),
                 qPrintable(u"differs by %1"_s.arg(difference)));
        QVERIFY(on.closesCleanly());
    }
};

QTEST_MAIN(ScreensTest)
#include "test_screens.moc"
