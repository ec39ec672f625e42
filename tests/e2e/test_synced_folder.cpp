// A synced data folder on a real display: another computer's save arrives while the program runs,
// exactly as Syncthing brings it (a temporary file renamed over the old one, and a conflict copy of
// the version that lost), and the user decides with the real question box; the data folder is
// changed on the Options page through the real folder dialogue.
#include "storage/data_files.h"
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

const QPoint OptionsLink{495, 20};
const QPoint DataFolderLink{748, 178}; // the page at (380, 30), the link at (338, 138) on it
const QString Mine = QStringLiteral("Typed here");
const QByteArray Theirs = Utf16Le(QStringLiteral("Saved on the laptop\r\n"));

enum class Answer
{
    LoadOther,
    KeepThis,
    Cancel
};

// As Syncthing puts a file in place: its temporary name in the same folder, then a rename.
void ArriveLikeSyncthing(const TestWorkdir& work, const QString& name, const QByteArray& bytes)
{
    const QString temporary =
        QFileInfo(name).path() + QStringLiteral("/.syncthing.") + QFileInfo(name).fileName() + QStringLiteral(".tmp");
    work.writeFile(temporary, bytes);
    QVERIFY(std::rename(QFile::encodeName(work.path() + u'/' + temporary).constData(),
                        QFile::encodeName(work.path() + u'/' + name).constData()) == 0);
}

QStringList CopiesOfNotes(const TestWorkdir& work)
{
    return QDir(work.path() + QStringLiteral("/saved")).entryList({QStringLiteral("notes.sync-conflict-*")});
}

} // namespace

class SyncedFolderTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    void anotherComputersSaveArrives_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("load the other version") << Answer::LoadOther;
        QTest::newRow("keep this version") << Answer::KeepThis;
        QTest::newRow("cancel") << Answer::Cancel;
    }

    // The notes typed here are unsaved when the laptop's notes arrive: the question comes at once.
    void anotherComputersSaveArrives()
    {
        QFETCH(Answer, answer);
        TestWorkdir work;
        work.stageNewUser();
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::NotesEditor.x(), places::NotesEditor.y());
        display_.type(window, Mine);
        // Typed text reaches the program as it is typed; a moment for the last key.
        QTest::qWait(300);

        ArriveLikeSyncthing(work, NotesFileName, Theirs);

        const QString box = display_.waitForWindow(QStringLiteral("^Data changed on disk$"));
        QVERIFY(!box.isEmpty());
        switch (answer) {
        case Answer::LoadOther: {
            display_.key(box, QStringLiteral("Return")); // the default
            const QString told = display_.waitForWindow(QStringLiteral("^Data changed on disk$"));
            QVERIFY(!told.isEmpty());
            display_.key(told, QStringLiteral("Return"));
            // The laptop's notes show and nothing is unsaved: closing asks nothing.
            const QString shown = program.waitForMainWindow();
            QVERIFY(!shown.isEmpty());
            display_.clickCloseBox(shown);
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(work.readFile(NotesFileName), Theirs);
            QCOMPARE(CopiesOfNotes(work).size(), 1);
            QCOMPARE(work.readFile(QStringLiteral("saved/") + CopiesOfNotes(work).first()),
                     Utf16Le(Mine + QStringLiteral("\r\n")));
            break;
        }
        case Answer::KeepThis: {
            display_.key(box, QStringLiteral("Tab"));
            display_.key(box, QStringLiteral("space"));
            const QString told = display_.waitForWindow(QStringLiteral("^Data changed on disk$"));
            QVERIFY(!told.isEmpty());
            display_.key(told, QStringLiteral("Return"));
            QVERIFY(WaitUntil([&] { return display_.windowGone(told); }));
            // The laptop's version is kept beside; the typed notes are still to be saved.
            QCOMPARE(CopiesOfNotes(work).size(), 1);
            QCOMPARE(work.readFile(QStringLiteral("saved/") + CopiesOfNotes(work).first()), Theirs);
            display_.key(window, QStringLiteral("ctrl+s"));
            QVERIFY(WaitUntil([&] { return work.readFile(NotesFileName) == Utf16Le(Mine + QStringLiteral("\r\n")); }));
            display_.clickCloseBox(window);
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(CopiesOfNotes(work).size(), 1);
            break;
        }
        case Answer::Cancel: {
            display_.key(box, QStringLiteral("Escape"));
            QVERIFY(WaitUntil([&] { return display_.windowGone(box); }));
            // Closing asks about the unsaved notes as ever; not saving leaves the laptop's notes.
            display_.clickCloseBox(window);
            const QString question = display_.waitForWindow(QStringLiteral("^Unsaved changes$"));
            QVERIFY(!question.isEmpty());
            display_.key(question, QStringLiteral("Tab"));
            display_.key(question, QStringLiteral("space"));
            QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
            QCOMPARE(work.readFile(NotesFileName), Theirs);
            QCOMPARE(CopiesOfNotes(work), QStringList());
            break;
        }
        }
    }

    // A conflict copy that a sync tool leaves while the program runs is named in a message.
    void conflictCopyOfASyncToolIsNamed()
    {
        TestWorkdir work;
        work.stageNewUser();
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        work.writeFile(QStringLiteral("saved/history.sync-conflict-20261209-101112-ABCDEFG.txt"),
                       work.readFile(HistoryFileName));
        const QString box = display_.waitForWindow(QStringLiteral("^Conflict copies in the data folder$"));
        QVERIFY(!box.isEmpty());
        display_.key(box, QStringLiteral("Return"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(box); }));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
    }

    // Options, "Change…", the folder typed into the real dialogue: the data are copied there, the
    // program works there, and the next start goes there too.
    void dataFolderChangedOnTheOptionsPage()
    {
        TestWorkdir work;
        work.stageNewUser();
        work.writeFile(NotesFileName, Theirs);
        QTemporaryDir chosen;
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, OptionsLink.x(), OptionsLink.y());
        display_.click(window, DataFolderLink.x(), DataFolderLink.y());
        const QString dialogue = display_.waitForWindow(QStringLiteral("^Choose the data folder$"));
        QVERIFY(!dialogue.isEmpty());
        display_.type(dialogue, chosen.path());
        display_.key(dialogue, QStringLiteral("Return"));
        const QString told = display_.waitForWindow(QStringLiteral("^Choose the data folder$"));
        QVERIFY(!told.isEmpty());
        QVERIFY(WaitUntil([&] { return QFile::exists(chosen.filePath(QStringLiteral("trevamo.lock"))); }));
        QCOMPARE(QFile(chosen.filePath(NotesFileName)).size(), Theirs.size());
        display_.key(told, QStringLiteral("Return"));
        const QString shown = program.waitForMainWindow();
        QVERIFY(!shown.isEmpty());
        display_.clickCloseBox(shown);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        QVERIFY(!QFile::exists(chosen.filePath(QStringLiteral("trevamo.lock"))));
        QVERIFY(!work.exists(QStringLiteral("trevamo.lock")));

        QFile config(work.configPath() + QStringLiteral("/trevamo/trevamo.conf"));
        QVERIFY(config.open(QIODevice::ReadOnly));
        QVERIFY(config.readAll().contains("DataFolder = " + QDir(chosen.path()).canonicalPath().toUtf8() + "\r\n"));
    }

  private:
    TestDisplay display_;
};

QTEST_MAIN(SyncedFolderTest)
#include "test_synced_folder.moc"
