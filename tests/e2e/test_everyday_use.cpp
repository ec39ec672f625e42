// The real program on a real display, used as a person uses it: every way out ends with exit status 0
// and changes no file that was not saved; a save survives a restart; the tutorial's first steps.
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QColor>
#include <QFile>
#include <QTest>

namespace {

// What a run does before the close box is clicked; each value steers one branch of
// closingEndsCleanly.
enum class Before
{
    Nothing,
    DismissedMessage,
    PointerFromTextField,
    PointerFromEditor,
    PointerFromLink,
    ContextMenu
};

QColor PixelAt(const TestDisplay& display, const QString& window, QPoint at)
{
    const QImage screen = display.grab();
    // The whole screen is grabbed, so at is measured from the top-left of the window's geometry.
    return screen.pixelColor(display.geometry(window).topLeft() + at);
}

// Dismisses the message box titled title with the keyboard, as a user does; false if none came.
bool DismissMessage(const TestDisplay& display, const QString& title)
{
    // The title is anchored at both ends, so only a box with exactly that title matches.
    const QString box = display.waitForWindow(QStringLiteral("^%1$").arg(title));
    if (box.isEmpty())
        return false;
    display.key(box, QStringLiteral("Return"));
    // Waits until the box has gone so that later clicks reach the main window.
    return WaitUntil([&] { return display.windowGone(box); });
}

} // namespace

class EverydayUseTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    void closingEndsCleanly_data()
    {
        QTest::addColumn<Before>("before");
        QTest::newRow("right away") << Before::Nothing;
        QTest::newRow("after a message box") << Before::DismissedMessage;
        QTest::newRow("pointer from a text field") << Before::PointerFromTextField;
        QTest::newRow("pointer from an editor") << Before::PointerFromEditor;
        QTest::newRow("pointer from a link") << Before::PointerFromLink;
        QTest::newRow("after a context menu") << Before::ContextMenu;
    }

    void closingEndsCleanly()
    {
        QFETCH(Before, before);
        TestWorkdir work;
        work.stageNewUser();
        // Taken before the start and compared after closing: nothing unsaved may reach the files.
        const auto files = SnapshotFiles(work.path());
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        switch (before) {
        case Before::Nothing:
            break;
        case Before::DismissedMessage: // no calendar row is selected: the program says so
            display_.click(window, places::CalendarDeleteButton.x(), places::CalendarDeleteButton.y());
            QVERIFY(DismissMessage(display_, QStringLiteral("Error")));
            break;
        case Before::PointerFromTextField:
            display_.click(window, places::ExerciseNameField.x(), places::ExerciseNameField.y());
            break;
        case Before::PointerFromEditor:
            display_.click(window, places::DiaryEditor.x(), places::DiaryEditor.y());
            break;
        case Before::PointerFromLink:
            display_.moveTo(window, places::ProfileLink.x(), places::ProfileLink.y());
            break;
        case Before::ContextMenu:
            // Button 3 opens the notes editor's context menu, which counts as a second visible
            // window of the program.
            display_.click(window, places::NotesEditor.x(), places::NotesEditor.y(), 3);
            QVERIFY(WaitUntil([&] { return display_.visibleWindowCount(program.pid()) >= 2; }));
            // Escape closes the menu; the test waits for one window again before it closes.
            display_.key(QString(), QStringLiteral("Escape"));
            QVERIFY(WaitUntil([&] { return display_.visibleWindowCount(program.pid()) == 1; }));
            break;
        }
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        QCOMPARE(SnapshotFiles(work.path()), files);
    }

    void missingPictureEndsAfterItsMessage()
    {
        TestWorkdir work;
        work.stageNewUser();
        // Without this picture the start shows an Error box and the program ends by itself, with
        // no main window.
        QVERIFY(QFile::remove(work.path() + QStringLiteral("/media/check.png")));
        const auto files = SnapshotFiles(work.path());
        RunningProgram program(display_, work.path());
        QVERIFY(DismissMessage(display_, QStringLiteral("Error")));
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        QCOMPARE(SnapshotFiles(work.path()), files);
    }

    void unwritableConfigurationEndsTheSave()
    {
        TestWorkdir work;
        work.stageNewUser();
        const QString ini = work.path() + QStringLiteral("/ini.ini");
        // A read-only ini makes the save fail.
        QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray iniBytes = work.readFile(QStringLiteral("ini.ini"));
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::SaveButton.x(), places::SaveButton.y());
        // After the Error box the program ends without a click on the close box, and the ini keeps
        // its bytes.
        QVERIFY(DismissMessage(display_, QStringLiteral("Error")));
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        QCOMPARE(work.readFile(QStringLiteral("ini.ini")), iniBytes);
    }

    void windowShowsIconAndColours()
    {
        TestWorkdir work;
        work.stageNewUser();
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        // The window manager draws the coach's face on the title bar from this property.
        const QString icon =
            display_.tool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_ICON")});
        QVERIFY2(icon.contains(QStringLiteral("Icon (")), qPrintable(icon));
        // The window size and, below, the colour of the calendar panel's corner once painted.
        QCOMPARE(display_.geometry(window).size(), QSize(810, 510));
        // The first paint may still be on its way when the window is mapped.
        QVERIFY(
            WaitUntil([&] { return PixelAt(display_, window, places::CalendarPanelCorner) == QColor(165, 207, 239); }));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

    void savedNotesComeBackAfterARestart()
    {
        TestWorkdir work;
        work.stageNewUser();
        {
            RunningProgram program(display_, work.path());
            const QString window = program.waitForMainWindow();
            QVERIFY(!window.isEmpty());
            display_.click(window, places::NotesEditor.x(), places::NotesEditor.y());
            display_.type(window, QStringLiteral("Knee felt fine"));
            display_.click(window, places::SaveButton.x(), places::SaveButton.y());
            QVERIFY(WaitUntil([&] {
                return work.readFile(QStringLiteral("saved/notes.txt")) ==
                       Utf16Le(QStringLiteral("Knee felt fine\r\n"));
            }));
            display_.clickCloseBox(window);
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        }
        // The files as the first run saved them.
        const auto saved = SnapshotFiles(work.path());
        // A save right after the restart writes the same notes back only if they were loaded.
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::SaveButton.x(), places::SaveButton.y());
        // A changed tmp.txt shows that the second save has happened; only then does comparing the
        // notes mean something.
        QVERIFY(WaitUntil(
            [&] { return work.readFile(QStringLiteral("tmp.txt")) != saved.value(QStringLiteral("/tmp.txt")); }));
        QCOMPARE(work.readFile(QStringLiteral("saved/notes.txt")), saved.value(QStringLiteral("/saved/notes.txt")));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

    void tutorialFirstSteps()
    {
        TestWorkdir work;
        work.stageNewUser();
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        // Step 1: the user gives a name through the profile link.
        display_.click(window, places::ProfileLink.x(), places::ProfileLink.y());
        display_.click(window, places::ProfileNameField.x(), places::ProfileNameField.y());
        // Selects the field's text so typing replaces it.
        display_.key(window, QStringLiteral("ctrl+a"));
        display_.type(window, QStringLiteral("Alex"));
        display_.click(window, places::ProfileLink.x(), places::ProfileLink.y());
        // Step 2: adding an exercise makes the coach point at the calendar.
        display_.click(window, places::ExerciseAddButton.x(), places::ExerciseAddButton.y());
        // The colour the calendar corner takes while step 2 marks it.
        QVERIFY(
            WaitUntil([&] { return PixelAt(display_, window, places::CalendarPanelCorner) == QColor(255, 118, 118); }));
        // Saving lets the test check that the name and the new exercise reached the files.
        display_.click(window, places::SaveButton.x(), places::SaveButton.y());
        QVERIFY(WaitUntil([&] {
            return work.readFile(QStringLiteral("saved/profile.txt")).contains(Utf16Le(QStringLiteral("Alex")));
        }));
        QVERIFY(work.readFile(QStringLiteral("saved/exercises.txt")).contains(Utf16Le(QStringLiteral("|-1|0|"))));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

  private:
    // One display for every test of the class, checked once in initTestCase.
    TestDisplay display_;
};

QTEST_MAIN(EverydayUseTest)
#include "test_everyday_use.moc"
