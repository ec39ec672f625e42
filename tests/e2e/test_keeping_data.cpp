// Nothing the user typed is lost, on a real display: a second copy in the same folder only says so,
// closing with unsaved changes asks, Ctrl+S saves, and the save picture looks disabled while it is.
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QColor>
#include <QTest>

namespace {

enum class Answer
{
    Save,
    DontSave,
    Cancel
};

// Pixels of the save picture on the screen that are not grey.
int ColouredPixels(const TestDisplay& display, const QString& window)
{
    return ColouredPixels(display, window, places::SaveButtonArea);
}

} // namespace

class KeepingDataTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    void secondCopyOnlySaysSo()
    {
        TestWorkdir work;
        work.stageNewUser();
        RunningProgram first(display_, work.path());
        const QString window = first.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        const auto files = SnapshotFiles(work.path());

        RunningProgram second(display_, work.path());
        const QString box = display_.waitForWindow(QStringLiteral("^Error$"));
        QVERIFY(!box.isEmpty());
        QCOMPARE(display_.visibleWindowCount(second.pid()), 1); // the message, no second window
        display_.key(box, QStringLiteral("Return"));
        QVERIFY2(second.endedCleanly(), qPrintable(second.errorOutput()));
        QCOMPARE(SnapshotFiles(work.path()), files);

        display_.clickCloseBox(window);
        QVERIFY2(first.endedCleanly(), qPrintable(first.errorOutput()));
    }

    void closingWithChangesAsks_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("save") << Answer::Save;
        QTest::newRow("don't save") << Answer::DontSave;
        QTest::newRow("cancel") << Answer::Cancel;
    }

    void closingWithChangesAsks()
    {
        QFETCH(Answer, answer);
        TestWorkdir work;
        work.stageNewUser();
        const auto files = SnapshotFiles(work.path());
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::NotesEditor.x(), places::NotesEditor.y());
        display_.type(window, QStringLiteral("Knee felt fine"));
        display_.clickCloseBox(window);
        const QString box = display_.waitForWindow(QStringLiteral("^Unsaved changes$"));
        QVERIFY(!box.isEmpty());
        switch (answer) {
        case Answer::Save: // the default button
            display_.key(box, QStringLiteral("Return"));
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(work.readFile(QStringLiteral("saved/notes.txt")), Utf16Le(QStringLiteral("Knee felt fine\r\n")));
            break;
        case Answer::DontSave:
            display_.key(box, QStringLiteral("Tab"));
            display_.key(box, QStringLiteral("space"));
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(SnapshotFiles(work.path()), files);
            break;
        case Answer::Cancel: {
            display_.key(box, QStringLiteral("Escape"));
            QVERIFY(WaitUntil([&] { return display_.windowGone(box); }));
            auto now = SnapshotFiles(work.path());
            now.remove(QStringLiteral("/trevamo.lock")); // held while the program runs
            QCOMPARE(now, files);
            // Still running with the notes: closing asks again.
            display_.clickCloseBox(window);
            const QString again = display_.waitForWindow(QStringLiteral("^Unsaved changes$"));
            QVERIFY(!again.isEmpty());
            display_.key(again, QStringLiteral("Return"));
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(work.readFile(QStringLiteral("saved/notes.txt")), Utf16Le(QStringLiteral("Knee felt fine\r\n")));
            break;
        }
        }
    }

    // Ctrl+S saves as a click on the save picture does, and does nothing while the picture is
    // disabled and looks so: the counter file counts the saves.
    void ctrlSSavesUnlessThePictureIsDisabled()
    {
        TestWorkdir work;
        work.stageNewUser();
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(WaitUntil([&] { return ColouredPixels(display_, window) > 0; }));

        display_.click(window, places::PlanLink.x(), places::PlanLink.y());
        QVERIFY(WaitUntil([&] { return ColouredPixels(display_, window) == 0; }));
        display_.key(window, QStringLiteral("ctrl+s"));
        display_.click(window, places::SaveButton.x(), places::SaveButton.y());
        display_.click(window, places::PlanLink.x(), places::PlanLink.y());
        QVERIFY(WaitUntil([&] { return ColouredPixels(display_, window) > 0; }));

        display_.click(window, places::NotesEditor.x(), places::NotesEditor.y());
        display_.type(window, QStringLiteral("Knee felt fine"));
        display_.key(window, QStringLiteral("ctrl+s"));
        QVERIFY(WaitUntil([&] {
            return work.readFile(QStringLiteral("saved/notes.txt")) == Utf16Le(QStringLiteral("Knee felt fine\r\n"));
        }));
        // One save: the counter went from 0 to 1.
        QVERIFY(
            WaitUntil([&] { return work.readFile(QStringLiteral("tmp.txt")).endsWith(QByteArray("\x01\0\0\0", 4)); }));
        display_.clickCloseBox(window); // saved: nothing to ask
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

  private:
    TestDisplay display_;
};

QTEST_MAIN(KeepingDataTest)
#include "test_keeping_data.moc"
