// Start-up and shut-down as a user meets them: a fresh folder, a missing picture, closing the window.
#include "app/save_all.h"
#include "app/widget_ids.h"
#include "base/save_journal.h"
#include "base/today.h"
#include "lang/languages.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "support/test_support.h"
#include "training/calendar.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>

// Each slot stages its own TestWorkdir. Some run the program as a separate process through
// RunProgram and check its exit code, its recorded "title|text" messages and a file snapshot.
// Others start the window in this process between PinToday(date) and StopWindow, and end with
// PinToday(QDate()) so that no later slot inherits the pinned day.
class StartupTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void missingPictureEndsStartUpNamingIt()
    {
        TestWorkdir work;
        work.stageFreshData();
        // QVERIFY makes sure the staged data really held the picture, so the message below comes
        // from the removal and not from a gap in the staged data.
        QVERIFY(QFile::remove(work.path() + QStringLiteral("/media/check.png")));
        // The snapshot is taken after the removal, so the comparison at the end only catches files
        // the run itself wrote or changed.
        const auto before = SnapshotFiles(work.path());
        // With no "close" argument the run has to end by itself; the window must never open.
        const RunResult run = RunProgram(work.path(), QDate(2026, 12, 7));
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, 0);
        // The literal German title and text pin the exact wording, instead of building the
        // expected message through GetText.
        QCOMPARE(run.messages, QStringList{QStringLiteral("Fehler|Das Bild media/check.png wurde nicht gefunden!")});
        QVERIFY(!run.windowOpened);
        QCOMPARE(SnapshotFiles(work.path()), before);
    }

    void undecodablePictureCountsAsMissing()
    {
        TestWorkdir work;
        work.stageFreshData();
        const QByteArray png = work.readFile(QStringLiteral("media/avatar.png"));
        // Keeping half the bytes leaves the file present but undecodable: a 1000-byte PNG keeps
        // 500. The expected message is word for word the one for a missing file.
        work.writeFile(QStringLiteral("media/avatar.png"), png.left(png.size() / 2));
        const RunResult run = RunProgram(work.path(), QDate(2026, 12, 7));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messages, QStringList{QStringLiteral("Fehler|Das Bild media/avatar.png wurde nicht gefunden!")});
        QVERIFY(!run.windowOpened);
    }

    void freshFolderGreetsWithoutErrors()
    {
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        const auto before = SnapshotFiles(work.path());
        // "close" shuts the opened window, so a clean run gives windowOpened true with exit code
        // 0.
        const RunResult run = RunProgram(work.path(), QDate(2026, 12, 7), {QStringLiteral("close")});
        QVERIFY2(!run.crashed, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.windowOpened);
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(SnapshotFiles(work.path()), before); // closing saves nothing
    }

    // A second copy in the same folder says so and ends, reading no data file and writing nothing (a
    // missing ini.ini stays missing); the message comes in the configured language. The lock of a
    // copy that runs is never stale, however old.
    void secondCopyInTheSameFolderEnds_data()
    {
        // The language column names the file under languages/ that is loaded to build the expected
        // message. The "no ini.ini" row expects the English text.
        QTest::addColumn<QByteArray>("ini"); // empty: no ini.ini
        QTest::addColumn<bool>("oldLock");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QByteArray("Language = English\r\n") << false << QStringLiteral("English");
        QTest::newRow("a lock from hours ago")
            << QByteArray("Language = English\r\n") << true << QStringLiteral("English");
        QTest::newRow("German") << QByteArray("Language = Deutsch\r\n") << false << QStringLiteral("Deutsch");
        QTest::newRow("no ini.ini") << QByteArray() << false << QStringLiteral("English");
    }

    void secondCopyInTheSameFolderEnds()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, oldLock);
        QFETCH(QString, language);
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        if (ini.isEmpty())
            QVERIFY(QFile::remove(QStringLiteral("ini.ini")));
        else
            work.writeFile(QStringLiteral("ini.ini"), ini);
        // The test process holds the lock itself, as a live running copy would. tryLock(0) returns
        // at once instead of waiting, and the lock is kept until the slot ends.
        QLockFile running(work.path() + QStringLiteral("/trevamo.lock"));
        QVERIFY(running.tryLock(0));
        // Backdating by 3 * 3600 = 10800 seconds makes the lock look stale by age, so only the
        // liveness of its owner can keep the second copy out.
        if (oldLock) {
            QFile lock(work.path() + QStringLiteral("/trevamo.lock"));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(
                lock.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
        }
        // The snapshot is taken before the access times are moved back.
        const auto before = SnapshotFiles(work.path());
        // A file that is read shows it in its access time: every one is made older than that.
        const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
        // Every file, subfolders included, gets an access time one day back. A read during the run
        // would move it to about now, a day past the limit checked below.
        QDirIterator it(work.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileAccessTime));
        }

        // The second copy gets no arguments; it has to refuse and end before any window opens.
        const RunResult run = RunProgram(work.path(), QDate(2026, 12, 7));

        QVERIFY2(!run.crashed, qPrintable(run.output));
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.windowOpened);
        // Each data file's last read must stay within 60 seconds of the backdated time; a file the
        // run opened would show a time near now.
        for (const QString& name : {HistoryFileName, ExerciseFileName, PlanFileName, NotesFileName, ProfileFileName})
            QVERIFY2(QFileInfo(work.path() + u'/' + name).lastRead() < longAgo.addSecs(60), qPrintable(name));
        QCOMPARE(SnapshotFiles(work.path()), before);
        // The expected text is built from the language the ini.ini chose, with the folder path as
        // the only placeholder.
        LoadStringTable(work.path() + QStringLiteral("/languages/") + language + QStringLiteral(".txt"));
        QCOMPARE(run.messages, QStringList{GetText(u"Errors", u"Title") + u'|' +
                                           FillPlaceholders(GetText(u"Errors", u"Running"), work.path(), {})});
        // The table is loaded again with an empty path, as before this slot.
        LoadStringTable(QString());
    }

    // A copy that ended without shutting down (killed, or a power cut) left its lock behind.
    void lockOfAnEndedCopyIsTakenOver()
    {
        TestWorkdir work;
        work.stageFreshData();
        QProcess crashed;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        crashed.setProcessEnvironment(env);
        crashed.setWorkingDirectory(work.path());
        // The date string is the same Monday as in the other runs. "wait" keeps the process
        // running with its lock held.
        crashed.start(QStringLiteral(TREVAMO_STARTUP_RUNNER), {QStringLiteral("2026-12-07"), QStringLiteral("wait")});
        // Output from the process means start-up is far enough along for the lock to exist, which
        // the next line checks.
        QVERIFY(crashed.waitForReadyRead(60000));
        QVERIFY(work.exists(QStringLiteral("trevamo.lock")));
        // Killing the process gives it no chance to remove its lock, so the file stays, as after a
        // power cut.
        crashed.kill();
        QVERIFY(crashed.waitForFinished(60000));
        QVERIFY(work.exists(QStringLiteral("trevamo.lock")));

        // The new run must take over the lock left behind, open the window, and remove the lock
        // when it closes.
        const RunResult run = RunProgram(work.path(), QDate(2026, 12, 7), {QStringLiteral("close")});

        QVERIFY(run.windowOpened);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.messages, QStringList());
        QVERIFY(!work.exists(QStringLiteral("trevamo.lock")));
    }

    // Temporary files of saves that were cut off carry a mark of the program's own and go at the next
    // start; any other name stays, the user's own copies of the data files among them.
    void leftoversOfCutOffSavesAreRemoved()
    {
        TestWorkdir work;
        work.stageFreshData();
        // Each leftover ends in ".trevamo-save-" plus exactly six letters or digits, after a
        // data-file name in its own place: history12 in backups, ini.ini and tmp.txt at the top.
        const QStringList leftovers{QStringLiteral("saved/history.txt.trevamo-save-jMzcaO"),
                                    QStringLiteral("saved/notes.txt.trevamo-save-Ab3xY9"),
                                    QStringLiteral("saved/backups/history12.txt.trevamo-save-q1W2e3"),
                                    QStringLiteral("ini.ini.trevamo-save-PNRXVh"),
                                    QStringLiteral("tmp.txt.trevamo-save-000000")};
        // These miss by one thing each: another suffix, five or seven characters, a '-' among the
        // six, or a file name that is not a data file in that folder, such as history.txt in
        // backups/ or pictures and language files.
        const QStringList others{QStringLiteral("saved/history.txt.backup"),
                                 QStringLiteral("saved/notes.txt.before"),
                                 QStringLiteral("ini.ini.backup"),
                                 QStringLiteral("saved/exercises.txt.old123"),
                                 QStringLiteral("tmp.txt.backup"),
                                 QStringLiteral("saved/backups/history0.txt.backup"),
                                 QStringLiteral("saved/history.txt.jMzcaO"),
                                 QStringLiteral("saved/history.txt.trevamo-save-jMzca"),
                                 QStringLiteral("saved/history.txt.trevamo-save-jMzcaOO"),
                                 QStringLiteral("saved/history.txt.trevamo-save-jMz-aO"),
                                 QStringLiteral("saved/myhistory.txt.trevamo-save-jMzcaO"),
                                 QStringLiteral("saved/history1.txt.trevamo-save-jMzcaO"),
                                 QStringLiteral("saved/backups/history.txt.trevamo-save-jMzcaO"),
                                 QStringLiteral("saved/backups/notes.txt.trevamo-save-jMzcaO"),
                                 QStringLiteral("saved/backups/history0.txt"),
                                 QStringLiteral("media/save.png.trevamo-save-jMzcaO"),
                                 QStringLiteral("languages/English.txt.trevamo-save-jMzcaO")};
        // All files hold "x", so the last loop can tell that the kept ones were not rewritten.
        for (const QString& name : leftovers + others)
            work.writeFile(name, "x");
        PinToday(QDate(2026, 12, 7));
        AppState s;
        QVERIFY(StartWindow(s));
        StopWindow();
        PinToday(QDate());
        for (const QString& name : leftovers)
            QVERIFY2(!work.exists(name), qPrintable(name));
        for (const QString& name : others)
            QVERIFY2(work.readFile(name) == "x", qPrintable(name));
    }

    // A save cut off while it wrote a file in place left the old bytes in the journal: the next start
    // puts them back and says so. A journal that was not complete was never followed by a write.
    void journalOfACutOffSavePutsTheFileBack_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::newRow("complete journal") << true;
        QTest::newRow("journal cut off itself") << false;
    }

    void journalOfACutOffSavePutsTheFileBack()
    {
        QFETCH(bool, complete);
        TestWorkdir work;
        work.stageFreshData();
        // The journal keeps the history file plus an extra "#65" line, so the restored bytes
        // differ from both the file on disk and the torn write.
        const QByteArray old = work.readFile(HistoryFileName) + Utf16Le(QStringLiteral("#65\r\n"));
        QVERIFY(BeginJournal(work.path() + u'/' + HistoryFileName, old));
        // Renaming journal to journal.part leaves only an unfinished journal behind.
        if (!complete)
            QVERIFY(QFile::rename(work.workingStatePath() + QStringLiteral("/journal"),
                                  work.workingStatePath() + QStringLiteral("/journal.part")));
        // The torn write stands for a save cut off mid-file. It is left as it is when the journal
        // was unfinished.
        const QByteArray torn = Utf16Le(QStringLiteral("$0.2\r\n#6"));
        work.writeFile(HistoryFileName, torn);

        PinToday(QDate(2026, 12, 7));
        AppState s;
        QVERIFY(StartWindow(s));
        StopWindow();
        PinToday(QDate());

        QCOMPARE(work.readFile(HistoryFileName), complete ? old : torn);
        // After either case only "folder" remains in the working-state folder; neither journal nor
        // journal.part is kept.
        QCOMPARE(QDir(work.workingStatePath()).entryList(QDir::Files), QStringList{QStringLiteral("folder")});
        QStringList expected;
        // Only a restore is announced, with the history file's name in the message.
        if (complete)
            expected.append(FillPlaceholders(GetText(u"Errors", u"JournalRestored"), HistoryFileName, {}));
        QStringList shown;
        for (const RecordedMessage& m : work.messages())
            shown.append(m.text);
        QCOMPARE(shown, expected);
    }

    void firstDisplayOnASunday()
    {
        TestWorkdir work;
        work.stageFreshData();
        // With Monday 2026-12-07 at index 0, Sunday the 13th is index 6 both as today and as the
        // selected day.
        PinToday(QDate(2026, 12, 13));
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(s.TodayIndex, 6);
        QCOMPARE(s.SelectedDay, 6);
        QCOMPARE(GetState(DayList), 6);
        QCOMPARE(ItemText(DayList, 6), QStringLiteral("-Sonntag"));
        // The title joins the program name, today's day name and the version.
        QCOMPARE(WindowTitle(), QStringLiteral("Trevamo - Sonntag - 0.2Beta"));
        // A fresh folder holds one week, and the week combo lists just that one.
        QCOMPARE(WeekCount(s), 1);
        QCOMPARE(ItemCount(WeekCombo), 1);
        QVERIFY(work.messages().isEmpty());
        QVERIFY(GetWidgetInfo(ProfileLink).frontColor == AppState::MarkColor); // the tutorial greeting
        StopWindow();
        PinToday(QDate());
    }

    void schemeOffAndBackupsOffFromTheConfiguration()
    {
        TestWorkdir work;
        work.stageFreshData();
        // The ini.ini starts with the UTF-8 byte-order mark and CRLF line ends, and switches both
        // the colour scheme and backups off.
        work.writeFile(QStringLiteral("ini.ini"), QByteArray("\xEF\xBB\xBF\r\nColor = 0\r\nBackups = 0\r\n"));
        // A counter file that says the tutorial is over is not read while backups are off.
        work.writeFile(QStringLiteral("tmp.txt"),
                       Utf16Le(QStringLiteral("$0.2\r\n")) + QByteArray("\x00\x05\0\0\0", 5));
        PinToday(QDate(2026, 12, 7));
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(s.ColorSchemeOn, 0);
        QCOMPARE(s.TutorialActive, 1);
        QCOMPARE(s.SaveCount, 0);
        // With the scheme off the check box shows the off picture, and the panel and window
        // colours read -1.
        QCOMPARE(PictureImage(ColorCheckBox), s.CheckOffImage);
        QCOMPARE(GetWidgetInfo(CalendarPanel).backColor, -1);
        QCOMPARE(WindowColor(), -1);
        QCOMPARE(GetState(BackupSpin), 0);
        StopWindow();
        PinToday(QDate());
    }

    // An empty language list gives an empty pick; saved, the next start looks for "languages/.txt",
    // finds nothing and shows the built-in texts with the English readme.
    void emptyLanguagePickReachesTheNextStart()
    {
        TestWorkdir work;
        work.stageFreshData();
        PinToday(QDate(2026, 12, 7));
        AppState s;
        QVERIFY(StartWindow(s));
        QCOMPARE(ItemCount(LanguageCombo), 0);
        // The empty combo's text is the empty string, and that is what SaveAll writes.
        s.Language = GetWidgetText(LanguageCombo); // what any event of the empty combo does
        SaveAll(s);
        StopWindow();
        // The saved line has nothing after "Language = ".
        QVERIFY(work.readFile(QStringLiteral("ini.ini")).contains("\r\nLanguage = \r\n"));

        // The shipped languages arrive only now, so the second start has files yet looks for a
        // language with an empty name.
        work.copyShippedLanguages();
        AppState next;
        QVERIFY(StartWindow(next));
        QCOMPARE(next.Language, QString());
        // The built-in texts checked here are German, so Monday reads "Montag".
        QCOMPARE(GetText(u"Days", u"Monday"), QStringLiteral("Montag"));
        QCOMPARE(next.ReadmeText, ChooseReadme(QStringLiteral("English")));
        QCOMPARE(GetState(LanguageCombo), 0);
        StopWindow();
        PinToday(QDate());
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
