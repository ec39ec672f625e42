// The real program used without the mouse: Tab reaches every link and picture button of every page,
// Space and Enter press them, the page keys switch pages, Escape ends the editing of the plan and the
// profile, and Ctrl+S while saving is off says why. The effects are checked where a user sees them:
// the page on the screen, the files, the message boxes.
#include "support/display.h"
#include "support/loopback_server.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QTest>

namespace {

// The counter file ends in the number of saves, 32 bits little-endian.
bool SavedTimes(const TestWorkdir& work, char saves)
{
    const char count[4] = {saves, 0, 0, 0};
    return work.readFile(QStringLiteral("tmp.txt")).endsWith(QByteArray(count, 4));
}

} // namespace

class KeyboardWalkTest : public QObject
{
    Q_OBJECT

    // The page area once it stands still (a page is painted as it is shown).
    QImage shownPage(const QString& window) const
    {
        QImage now;
        QImage before;
        WaitUntil([&] {
            now = display_.grab().copy(places::PageArea.translated(display_.geometry(window).topLeft()));
            const bool still = !now.isNull() && now == before;
            before = now;
            return still;
        });
        return now;
    }

    // The page area after keys, once it differs from before.
    QImage pageAfter(const QString& window, const QString& keys, const QImage& before) const
    {
        display_.key(window, keys);
        WaitUntil([&] { return shownPage(window) != before; });
        return shownPage(window);
    }

    // Answers the message box titled title with Enter; false if none came.
    bool dismiss(const QString& title) const
    {
        const QString box = display_.waitForWindow(QStringLiteral("^%1$").arg(title));
        if (box.isEmpty())
            return false;
        display_.key(box, QStringLiteral("Return"));
        return WaitUntil([&] { return display_.windowGone(box); });
    }

    // Whether the save disk is in colour, not greyed as while saving is off. Its upper half only: a
    // tooltip beside it may cover the lower.
    bool diskInColour(const QString& window) const
    {
        const QRect upperHalf = places::SaveButtonArea.adjusted(0, 0, 0, -places::SaveButtonArea.height() / 2);
        return ColouredPixels(display_, window, upperHalf) > 0;
    }

    // The pointer rests outside the window: nothing is hovered, no tooltip of the mouse comes up.
    void pointerAway() const
    {
        display_.tool(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    }

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    // Ctrl+1 to Ctrl+5 show five different pages; the links, reached with Tab and pressed with Space
    // or Enter, and Ctrl+PgDown and Ctrl+PgUp show the same.
    void pagesByLinksAndKeys()
    {
        TestWorkdir work;
        work.stageNewUser();
        const auto files = SnapshotFiles(work.path());
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        pointerAway();
        QList<QImage> pages{shownPage(window)};
        for (const char* key : {"ctrl+2", "ctrl+3", "ctrl+4", "ctrl+5"}) {
            pages.append(pageAfter(window, QString::fromLatin1(key), pages.last()));
            QVERIFY2(!pages.mid(0, pages.size() - 1).contains(pages.last()), key);
        }
        QCOMPARE(pageAfter(window, QStringLiteral("ctrl+1"), pages[4]), pages[0]);

        // From the week, the first stop: the exercise, the two calendar buttons, the day list, the
        // day's exercises, the two exercise buttons, the name field, then the start page's link.
        display_.key(window, QStringLiteral("Tab Tab Tab Tab Tab Tab Tab Tab Tab Return"));
        QCOMPARE(shownPage(window), pages[0]);
        QCOMPARE(pageAfter(window, QStringLiteral("Tab Return"), pages[0]), pages[1]);
        QCOMPARE(pageAfter(window, QStringLiteral("Tab space"), pages[1]), pages[2]);
        QCOMPARE(pageAfter(window, QStringLiteral("Tab KP_Enter"), pages[2]), pages[3]);
        QCOMPARE(pageAfter(window, QStringLiteral("Tab space"), pages[3]), pages[4]);
        QCOMPARE(pageAfter(window, QStringLiteral("shift+Tab shift+Tab shift+Tab shift+Tab Return"), pages[4]),
                 pages[0]);
        QCOMPARE(pageAfter(window, QStringLiteral("ctrl+Next"), pages[0]), pages[1]);
        QCOMPARE(pageAfter(window, QStringLiteral("ctrl+Prior ctrl+Prior"), pages[1]), pages[4]);

        display_.key(window, QStringLiteral("alt+F4"));
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        QCOMPARE(SnapshotFiles(work.path()), files);
    }

    // The calendar's and the exercise form's buttons, the plan and profile links and the save disk.
    void startPageByKeyboard()
    {
        TestWorkdir work;
        work.stageNewUser();
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        pointerAway();
        shownPage(window);

        // No exercise to add yet, no row to remove: each button says so, and the box goes with Enter.
        display_.key(window, QStringLiteral("Tab Tab Return"));
        QVERIFY(dismiss(QStringLiteral("Error")));
        display_.key(window, QStringLiteral("Tab space"));
        QVERIFY(dismiss(QStringLiteral("Error")));
        // Two new exercises, one deleted again; back to the calendar's add button, then to the disk.
        display_.key(window, QStringLiteral("Tab Tab Tab space space Tab Return"));
        display_.key(window, QStringLiteral("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return"));
        display_.key(window, QStringLiteral("shift+Tab shift+Tab shift+Tab Return"));
        QVERIFY(WaitUntil([&] { return SavedTimes(work, 1); }));
        QCOMPARE(work.readFile(QStringLiteral("saved/exercises.txt")).count(Utf16Le(QStringLiteral("New|-1|0|"))), 1);
        QVERIFY(work.readFile(QStringLiteral("saved/history.txt")).contains(Utf16Le(QStringLiteral("New|-1|0|"))));

        // The plan: from the disk back over the diary and today's plan to its link. Saving is off
        // while it is edited (the disk greyed) and says why; Escape ends the editing.
        display_.key(window, QStringLiteral("shift+Tab shift+Tab shift+Tab Return"));
        QVERIFY(WaitUntil([&] { return !diskInColour(window); }));
        display_.key(window, QStringLiteral("ctrl+s"));
        QVERIFY(WaitUntil([&] { return display_.visibleWindowCount(program.pid()) == 2; })); // the tooltip
        display_.key(window, QStringLiteral("Escape"));
        QVERIFY(WaitUntil([&] { return diskInColour(window); }));
        QVERIFY(WaitUntil([&] { return display_.visibleWindowCount(program.pid()) == 1; })); // its reason went
        QVERIFY(SavedTimes(work, 1));
        display_.key(window, QStringLiteral("ctrl+s"));
        QVERIFY(WaitUntil([&] { return SavedTimes(work, 2); }));

        // The profile: its link, then over the notes to the name field; Escape takes the name over.
        display_.key(window, QStringLiteral("shift+Tab shift+Tab Return"));
        QVERIFY(WaitUntil([&] { return !diskInColour(window); }));
        display_.key(window, QStringLiteral("Tab Tab ctrl+a"));
        display_.type(window, QStringLiteral("Alex"));
        // Beside the name, the picture: it offers to choose another, which is cancelled here.
        display_.key(window, QStringLiteral("Tab Return"));
        const QString chooser = display_.waitForWindow(QStringLiteral("^Choose a picture for your profile$"));
        QVERIFY(!chooser.isEmpty());
        display_.key(chooser, QStringLiteral("Escape"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(chooser); }));
        display_.key(window, QStringLiteral("Escape"));
        QVERIFY(WaitUntil([&] { return diskInColour(window); }));
        display_.key(window, QStringLiteral("ctrl+s"));
        QVERIFY(WaitUntil([&] { return SavedTimes(work, 3); }));
        QVERIFY(work.readFile(QStringLiteral("saved/profile.txt")).contains(Utf16Le(QStringLiteral("Alex"))));

        display_.key(window, QStringLiteral("alt+F4")); // all saved: nothing to ask
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

    // The options' colour switch and reset link, the version check and the export, each page shown
    // by its key and its last stops reached backwards from the first stop of the window.
    void otherPagesByKeyboard()
    {
        TestWorkdir work;
        work.stageNewUser();
        LoopbackServer first({QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nx|1")});
        LoopbackServer second({QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nx|1")});
        RunningProgram program(display_, work.path(), {first.address(), second.address()},
                               QStringLiteral(TREVAMO_UPDATE_RUNNER));
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        pointerAway();

        // Before the disk: the count of daily backups kept, the links changing the backup and data
        // folders, the reset link, the backup field, the colour switch.
        pageAfter(window, QStringLiteral("ctrl+3"), shownPage(window));
        display_.key(window, QStringLiteral("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab "
                                            "space ctrl+s"));
        QVERIFY(WaitUntil([&] { return work.readFile(QStringLiteral("ini.ini")).contains("Color = 0\r\n"); }));
        // Three presses of the reset link erase everything, the colour scheme's setting included.
        display_.key(window, QStringLiteral("Tab Tab Return Return Return"));
        QVERIFY(dismiss(QStringLiteral("All data erased")));
        display_.key(window, QStringLiteral("ctrl+s"));
        QVERIFY(WaitUntil([&] { return work.readFile(QStringLiteral("ini.ini")).contains("Color = 1\r\n"); }));

        // A page that goes takes the focus with it to the window's first stop. The keys that move the
        // focus wait until the page shows, as a person sees it first.
        QImage page = pageAfter(window, QStringLiteral("ctrl+4"), shownPage(window));
        display_.key(window, QStringLiteral("shift+Tab shift+Tab Return"));
        QVERIFY(WaitUntil([&] { return first.hasRequest(); }));

        pageAfter(window, QStringLiteral("ctrl+5"), page);
        display_.key(window, QStringLiteral("shift+Tab shift+Tab Return"));
        const QString dialog = display_.waitForWindow(QStringLiteral("^Export history$"));
        QVERIFY(!dialog.isEmpty());
        const QString target = work.path() + QStringLiteral("/keyboard-history.csv");
        display_.key(dialog, QStringLiteral("ctrl+a"));
        display_.type(dialog, target);
        display_.key(dialog, QStringLiteral("Return"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(dialog); }));
        QVERIFY(dismiss(QStringLiteral("Export history")));
        QVERIFY(work.readFile(QStringLiteral("keyboard-history.csv")).startsWith("Date,Weekday,Exercise"));

        display_.key(window, QStringLiteral("alt+F4"));
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

  private:
    TestDisplay display_;
};

QTEST_MAIN(KeyboardWalkTest)
#include "test_keyboard_walk.moc"
