// The version check on a real display, against servers on 127.0.0.1: the window shows that it is
// checking, clicks made meanwhile through the display server are lost instead of handled afterwards,
// and the close box still ends the program.
#include "support/display.h"
#include "support/loopback_server.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QTest>

namespace {

const QByteArray Current = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nx|1";

QImage LinkPicture(const TestDisplay& display, const QString& window)
{
    return display.grab().copy(places::UpdatesLinkArea.translated(display.geometry(window).topLeft()));
}

} // namespace

class VersionCheckTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    // Both servers stay silent for their second: a click made meanwhile would, handled afterwards,
    // replace the answer by the link's first text at once.
    void clicksDuringTheCheckAreLost()
    {
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        LoopbackServer first({Current, std::chrono::seconds(5)});
        LoopbackServer second({Current, std::chrono::seconds(5)});
        RunningProgram program(display_, work.path(), {first.address(), second.address()},
                               QStringLiteral(TREVAMO_UPDATE_RUNNER));
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::InfoLink.x(), places::InfoLink.y());
        display_.moveTo(window, places::UpdatesLink.x(), places::UpdatesLink.y());
        QImage idle;
        QVERIFY(WaitUntil([&] {
            const QImage now = LinkPicture(display_, window);
            const bool settled = now == idle && !now.isNull();
            idle = now;
            return settled;
        }));

        display_.click(window, places::UpdatesLink.x(), places::UpdatesLink.y());
        QVERIFY(WaitUntil([&] { return first.hasRequest(); }));
        QImage checking;
        QVERIFY(WaitUntil([&] {
            checking = LinkPicture(display_, window);
            return checking != idle;
        }));
        display_.click(window, places::UpdatesLink.x(), places::UpdatesLink.y());

        QImage answer;
        QVERIFY(WaitUntil([&] {
            answer = LinkPicture(display_, window);
            return answer != checking;
        }));
        QVERIFY(answer != idle);
        // Clicks kept for later would show within this time; nothing can be waited for instead.
        QTest::qWait(500);
        QCOMPARE(LinkPicture(display_, window), answer);
        // A click now counts: the link goes back to its start.
        display_.click(window, places::UpdatesLink.x(), places::UpdatesLink.y());
        QVERIFY(WaitUntil([&] { return LinkPicture(display_, window) == idle; }));

        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

    // The close box is the window manager's, not input to the window: it ends the program once the
    // check is over.
    void closeBoxDuringTheCheckEndsTheProgram()
    {
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        LoopbackServer first({Current, std::chrono::seconds(5)});
        LoopbackServer second({QByteArray(), {}, Ending::Close, false});
        RunningProgram program(display_, work.path(), {first.address(), second.address()},
                               QStringLiteral(TREVAMO_UPDATE_RUNNER));
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::InfoLink.x(), places::InfoLink.y());
        display_.click(window, places::UpdatesLink.x(), places::UpdatesLink.y());
        QVERIFY(WaitUntil([&] { return first.hasRequest(); }));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

  private:
    TestDisplay display_;
};

QTEST_MAIN(VersionCheckTest)
#include "test_version_check.moc"
