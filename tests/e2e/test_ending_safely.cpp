// The ends of a run that do not come through the close box, on a real display: a real SIGTERM keeps
// the unsaved changes in the recovery copy and the next start asks to restore them, a crash after the
// copy was brought up to date loses nothing either, "Erase all data" can be undone, and a lock left
// by another computer asks before it opens.
#include "storage/data_files.h"
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <csignal>

namespace {

const QPoint OptionsLink{495, 20};
const QPoint ResetLink{420, 138};
const QString Knee = QStringLiteral("Knee felt fine");

QByteArray CopyOfNotes(const TestWorkdir& work)
{
    QFile file(work.workingStatePath() + QStringLiteral("/recovery/saved/notes.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class EndingSafelyTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    // SIGTERM (logout, shutdown, kill PID) or a crash once the copy is up to date: the next start asks
    // once, Restore brings the changes back unsaved and Discard drops them.
    void unsavedWorkComesBack_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::addColumn<bool>("restore");
        QTest::newRow("SIGTERM, restore") << false << true;
        QTest::newRow("SIGTERM, discard") << false << false;
        QTest::newRow("crash, restore") << true << true;
    }

    void unsavedWorkComesBack()
    {
        QFETCH(bool, crash);
        QFETCH(bool, restore);
        TestWorkdir work;
        work.stageNewUser();
        const auto files = SnapshotFiles(work.path());
        {
            RunningProgram program(display_, work.path());
            const QString window = program.waitForMainWindow();
            QVERIFY(!window.isEmpty());
            display_.click(window, places::NotesEditor.x(), places::NotesEditor.y());
            display_.type(window, Knee);
            if (crash) {
                // The running program brings the copy up to date within half a minute.
                QVERIFY(WaitUntil([&] { return CopyOfNotes(work) == Utf16Le(Knee + QStringLiteral("\r\n")); }, 45000));
                ::kill(pid_t(program.pid()), SIGKILL);
                QVERIFY(program.waitForExit());
            } else {
                ::kill(pid_t(program.pid()), SIGTERM);
                QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
                QVERIFY(!work.exists(QStringLiteral("trevamo.lock")));
                QCOMPARE(CopyOfNotes(work), Utf16Le(Knee + QStringLiteral("\r\n")));
            }
        }
        auto now = SnapshotFiles(work.path());
        now.remove(QStringLiteral("/trevamo.lock")); // a crash leaves it; the next start takes it over
        QCOMPARE(now, files);

        RunningProgram program(display_, work.path());
        const QString box = display_.waitForWindow(QStringLiteral("^Restore unsaved changes$"));
        QVERIFY(!box.isEmpty());
        if (restore) {
            display_.key(box, QStringLiteral("Return")); // the default
        } else {
            display_.key(box, QStringLiteral("Tab"));
            display_.key(box, QStringLiteral("space"));
        }
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.clickCloseBox(window);
        if (restore) {
            // The restored notes are unsaved changes: closing asks, and Save writes them.
            const QString question = display_.waitForWindow(QStringLiteral("^Unsaved changes$"));
            QVERIFY(!question.isEmpty());
            display_.key(question, QStringLiteral("Return"));
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(work.readFile(NotesFileName), Utf16Le(Knee + QStringLiteral("\r\n")));
        } else {
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(SnapshotFiles(work.path()), files);
        }
        QVERIFY(!QFileInfo::exists(work.workingStatePath() + QStringLiteral("/recovery")));
    }

    // Three clicks on the reset link erase the data in the program, and the message says where the
    // next save keeps the files as they were; after the save they are there, byte for byte.
    void eraseCanBeUndone()
    {
        TestWorkdir work;
        work.stageNewUser();
        work.writeFile(NotesFileName, Utf16Le(QStringLiteral("Ziele\r\n")));
        const auto files = SnapshotFiles(work.path());
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, OptionsLink.x(), OptionsLink.y());
        for (int click = 0; click < 3; ++click)
            display_.click(window, ResetLink.x(), ResetLink.y());
        const QString box = display_.waitForWindow(QStringLiteral("^All data erased$"));
        QVERIFY(!box.isEmpty());
        display_.key(box, QStringLiteral("Return"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(box); }));
        QCOMPARE(QDir(work.path() + QStringLiteral("/saved/backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList());

        display_.key(window, QStringLiteral("ctrl+s"));
        QString kept;
        QVERIFY(WaitUntil([&] {
            const QStringList folders =
                QDir(work.path() + QStringLiteral("/saved/backups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            kept = folders.value(0);
            return folders.size() == 1 && work.readFile(NotesFileName) == Utf16Le(QStringLiteral("\r\n"));
        }));
        QVERIFY2(kept.startsWith(QStringLiteral("erased-")), qPrintable(kept));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        for (const QString& name : {NotesFileName, HistoryFileName, ExerciseFileName, PlanFileName, ProfileFileName,
                                    QStringLiteral("ini.ini")})
            QCOMPARE(work.readFile(QStringLiteral("saved/backups/") + kept + u'/' + name), files.value(u'/' + name));
    }

    // A lock written on another computer: the question names it; Quit (the default) ends and leaves
    // the lock, Open anyway opens the window and the lock is this copy's until it ends.
    void lockOfAnotherComputerAsks()
    {
        TestWorkdir work;
        work.stageNewUser();
        const QByteArray foreign("4242\ntrevamo\nlaptop-of-mara\n\n");
        work.writeFile(QStringLiteral("trevamo.lock"), foreign);
        {
            RunningProgram program(display_, work.path());
            const QString box = display_.waitForWindow(QStringLiteral("^Folder locked by another computer$"));
            QVERIFY(!box.isEmpty());
            QCOMPARE(display_.visibleWindowCount(program.pid()), 1);
            display_.key(box, QStringLiteral("Return"));
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(work.readFile(QStringLiteral("trevamo.lock")), foreign);
        }
        RunningProgram program(display_, work.path());
        const QString box = display_.waitForWindow(QStringLiteral("^Folder locked by another computer$"));
        QVERIFY(!box.isEmpty());
        display_.key(box, QStringLiteral("Tab"));
        display_.key(box, QStringLiteral("space"));
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(work.readFile(QStringLiteral("trevamo.lock")) != foreign);
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        QVERIFY(!work.exists(QStringLiteral("trevamo.lock")));
    }

  private:
    TestDisplay display_;
};

QTEST_MAIN(EndingSafelyTest)
#include "test_ending_safely.moc"
