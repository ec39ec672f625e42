// trevamo --import-csv FILE [--dry-run]: the real program in a child process, without a display, in
// a working folder. It prints the summary, writes the history (after a numbered backup of it) and
// the catalogue only without --dry-run, and on every refusal says why, ends non-zero and writes
// nothing.
#include "app/single_copy.h"
#include "storage/data_files.h"
#include "support/test_support.h"
#include "training/calendar.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The paths whose bytes differ, for a failure message.
QString Changed(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    // A path that exists only in after is compared with the placeholder bytes "(none)", so it is
    // listed as changed unless its bytes are exactly that placeholder.
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key(), "(none)") != it.value())
            changed << it.key();
    }
    // Paths that were present before and are now missing are listed with " (gone)", so a deleted
    // file shows up in the failure message as well.
    for (const QString& path : before.keys()) {
        if (!after.contains(path))
            changed << path + u" (gone)"_s;
    }
    // The names are joined with ", " into one line that QVERIFY2 can print.
    return changed.join(u", "_s);
}

// The default of -1 for exitCode, with empty texts, is what RunImport returns when the child did
// not exit normally, so any exit-code comparison against it fails.
struct Run
{
    int exitCode = -1;
    QString output;
    QString errors;
};

// Passes the input to the child's standard input and then closes that channel, so a prompt for an
// answer meets the end of input instead of waiting; an empty input is the "no answer" case.
Run RunImport(const QString& folder, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With these variables removed, the child has no display to connect to, so the command is
    // tested the way it runs without a window.
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TREVAMO_BINARY), QStringList{u"--import-csv"_s} + arguments);
    process.write(input);
    process.closeWriteChannel();
    // Waits up to 60 seconds; a child that hangs is killed, and the second wait reaps it, after
    // which exitStatus is not NormalExit.
    if (!process.waitForFinished(60000))
        process.kill();
    process.waitForFinished();
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    // Both streams are read only after the child has finished and are decoded as UTF-8; the tests
    // compare them whole, including the final newline.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The child reads the clock itself: the dates are counted from the real today.
QDate Monday()
{
    // dayOfWeek counts Monday as 1 and Sunday as 7, so adding 1 - dayOfWeek lands on this week's
    // Monday; on a Thursday (4) that is addDays(-3).
    const QDate today = QDate::currentDate();
    return today.addDays(1 - today.dayOfWeek());
}

QByteArray Date(int daysFromMonday)
{
    // Gives the ISO date as bytes so it can be joined into CSV text; Date(-7) is last week's
    // Monday and Date(-6) last week's Tuesday.
    return Monday().addDays(daysFromMonday).toString(Qt::ISODate).toUtf8();
}

// Two weeks, the newest this one, with a squat on last week's Monday.
QByteArray History()
{
    // Last week is added first, so TrainingHistory[0] is last week and the squat sits on its
    // Monday.
    AppState s;
    AddWeek(s, Monday().addDays(-7).dayOfYear());
    AddWeek(s, Monday().dayOfYear());
    s.TrainingHistory[0].days[0].exercises = u"Squat|3|5|"_s;
    // The program's own writer creates the file in a temporary folder, and its bytes are read
    // back, so the staged history is in the exact stored format; if the file cannot be read, this
    // returns empty bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"history.txt"_s);
    WriteHistoryFile(path, s.TrainingHistory, s.DayKeys);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The catalogue holds only Squat, so Row is the one exercise the import adds to it.
const QByteArray Exercises = Utf16Le(u"$0.2\r\nSquat|3|5|\r\n"_s);

// Last week's squat again, a new exercise, a diary, one row not understood.
QByteArray Csv()
{
    return "Date,Weekday,Exercise,Count,Amount,Description,Diary\r\n" + Date(-7) + ",Monday,squat,3,5,,\r\n" +
           Date(-6) + ",Tuesday,Row,4,12,,\"Back\r\nday\"\r\n" + Date(-5) + ",Wednesday,Row,three,12,,\r\n";
}

} // namespace

// Each test gets a new working folder in init. before_ records the staged files, and monday_
// records the week the test began in, so a week change can be detected.
class TestImportCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work_;
    // Maps each file path under the working folder to its bytes; comparing against it catches any
    // write, creation or deletion.
    QMap<QString, QByteArray> before_;
    QDate monday_;

    // The snapshot is taken last, so every file written here is part of the state that must stay
    // unchanged.
    void stage(const QByteArray& csv)
    {
        work_->copyShippedLanguages();
        work_->writeFile(HistoryFileName, History());
        work_->writeFile(ExerciseFileName, Exercises);
        work_->writeFile(u"in.csv"_s, csv);
        before_ = SnapshotFiles(work_->path());
    }

    // The expected dates are built from Monday(). If the week changed while the child ran, the
    // child counted from a different Monday and the comparisons would not hold, so the callers
    // skip.
    bool newWeek() const { return Monday() != monday_; }

  private Q_SLOTS:
    void init()
    {
        work_ = std::make_unique<TestWorkdir>(false);
        monday_ = Monday();
    }
    void cleanup() { work_.reset(); }

    void dryRunShowsAndWritesNothing()
    {
        stage(Csv());
        const Run run = RunImport(work_->path(), {u"in.csv"_s, u"--dry-run"_s});
        if (newWeek())
            QSKIP("a new week began while the program ran");
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);
        const QStringList expected = {u"in.csv holds a training history in the format \"Trevamo\"."_s,
                                      u""_s,
                                      u"Dates: "_s + QString::fromUtf8(Date(-7)) + u" to "_s +
                                          QString::fromUtf8(Date(-6)),
                                      u"Days that change: 1"_s,
                                      u"Exercises added to days: 1"_s,
                                      u"Diary texts added: 1"_s,
                                      u"New exercises in the catalogue: 1 (Row)"_s,
                                      u"Already in the history, skipped: 1"_s,
                                      u""_s,
                                      u"Rows not understood, left out: 1"_s,
                                      u"Line 5: Count is not a number: \"three\""_s,
                                      u""_s,
                                      u"--dry-run: nothing was written."_s,
                                      u""_s};
        // The output ends in a newline, so splitting on '\n' leaves an empty last element, which
        // is the final "" in expected. Only Tuesday changes, because the squat is skipped.
        QCOMPARE(run.output.split(u'\n'), expected);
        QCOMPARE(SnapshotFiles(work_->path()), before_);
    }

    void importWritesAfterABackup()
    {
        stage(Csv());
        const QByteArray history = work_->readFile(HistoryFileName);
        // With history0.txt already present, the backup has to take the next number, history1.txt.
        // The snapshot is retaken so that the older backup counts as unchanged.
        work_->writeFile(u"saved/backups/history0.txt"_s, "older");
        before_ = SnapshotFiles(work_->path());
        const Run run = RunImport(work_->path(), {u"in.csv"_s});
        if (newWeek())
            QSKIP("a new week began while the program ran");
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.endsWith(u"\nImported into saved/history.txt; the history as it was is kept in "
                                     u"saved/backups/history1.txt.\n"_s),
                 qPrintable(run.output));
        // The backup holds the history's bytes exactly as they were before the import.
        QCOMPARE(work_->readFile(u"saved/backups/history1.txt"_s), history);
        QCOMPARE(work_->readFile(ExerciseFileName), Utf16Le(u"$0.2\r\nSquat|3|5|\r\nRow|4|12|\r\n"_s));
        AppState s;
        QVERIFY(LoadHistoryFile(s));
        // All imported dates fall inside the two stored weeks, so no week is added.
        QCOMPARE(WeekCount(s), 2);
        QCOMPARE(s.TrainingHistory[0].days[0].exercises, u"Squat|3|5|"_s);
        QCOMPARE(s.TrainingHistory[0].days[1].exercises, u"Row|4|12|"_s);
        QCOMPARE(s.TrainingHistory[0].days[1].diary, u"Back\r\nday"_s);
        // No lock, no temporary file, no ini.ini or counter left behind.
        auto after = SnapshotFiles(work_->path());
        // Only these three files may differ. Any other difference, such as a lock or temporary
        // file left behind, makes the comparison fail, and Changed names it.
        for (const QString& changed :
             {u"/saved/history.txt"_s, u"/saved/exercises.txt"_s, u"/saved/backups/history1.txt"_s})
            after.remove(changed);
        // history1.txt did not exist in before_, so only the two rewritten files are removed from
        // it.
        before_.remove(u"/saved/history.txt"_s);
        before_.remove(u"/saved/exercises.txt"_s);
        QVERIFY2(after == before_, qPrintable(Changed(before_, after)));

        // The same file again adds nothing and writes nothing.
        before_ = SnapshotFiles(work_->path());
        // Both rows are now in the history, so the summary reports 2 skipped, and no backup or
        // other file is written.
        const Run again = RunImport(work_->path(), {u"in.csv"_s});
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(again.output.contains(u"Already in the history, skipped: 2"_s), qPrintable(again.output));
        QVERIFY2(again.output.endsWith(u"There is nothing new to import: the history holds everything of this file "
                                       u"already.\n"_s),
                 qPrintable(again.output));
        QCOMPARE(SnapshotFiles(work_->path()), before_);
    }

    // Rows with too few columns may be a file cut off: the rest is imported only after a yes.
    void shortRowsNeedAYes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("imported");
        QTest::newRow("yes") << QByteArray("y\n") << true;
        QTest::newRow("no") << QByteArray("n\n") << false;
        // Empty input, closed at once, gives the prompt end of input, which must count as no.
        QTest::newRow("no answer") << QByteArray() << false;
    }

    void shortRowsNeedAYes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, imported);
        stage("Date,Weekday,Exercise,Count,Amount,Description,Diary\r\n" + Date(-6) + ",Tuesday,Row,4,12,,\r\n" +
              Date(-5) + ",Wednesday,Row,4\r\n");
        const Run run = RunImport(work_->path(), {u"in.csv"_s}, answer);
        QVERIFY2(run.output.contains(u"\n1 rows of the file have fewer columns than its first line (lines 3); they "
                                     u"may be cut off and are left out. Import the other rows?\n[y/N] "_s),
                 qPrintable(run.output));
        QCOMPARE(run.exitCode, imported ? 0 : 1);
        if (imported) {
            // No backup existed before, so the first backup is numbered 0.
            QVERIFY(work_->exists(u"saved/backups/history0.txt"_s));
        } else {
            QCOMPARE(run.errors, u"trevamo: not imported; nothing was written\n"_s);
            QCOMPARE(SnapshotFiles(work_->path()), before_);
        }
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // The valid CSV is staged, but the "no such file" case names a different file, so the open
        // itself must fail.
        const QByteArray good = Csv();
        QTest::newRow("no such file") << good << u"missing.csv"_s
                                      << u"trevamo: The file missing.csv could not be opened.\n"_s;
        QTest::newRow("empty") << QByteArray() << u"in.csv"_s
                               << u"trevamo: The file in.csv is empty. Nothing was imported.\n"_s;
        QTest::newRow("a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << u"in.csv"_s
                                   << u"trevamo: The file in.csv is no CSV text: line 1 holds bytes that are not UTF-8 "
                                      u"or UTF-16 text. Nothing was imported.\n"_s;
        QTest::newRow("a quote that never ends")
            << QByteArray("Date,Weekday,Exercise,Count,Amount,Description,Diary\r\n2025-01-06,Monday,\"Row,4,12,,\r\n")
            << u"in.csv"_s
            << u"trevamo: In in.csv a quoted field begins on line 2 and never ends; the file may be cut off. Nothing "
               u"was imported.\n"_s;
        // The list of readable formats follows this text, which is why the check uses startsWith.
        QTest::newRow("an unknown header") << QByteArray("Day,Workout,Sets\r\n") << u"in.csv"_s
                                           << u"trevamo: The first line of in.csv is not the header of a format the "
                                              u"import reads. Nothing was imported. These formats can be imported:"_s;
    }

    void refusalsWriteNothing()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, file);
        QFETCH(QString, message);
        stage(csv);
        // Each case must be refused the same way with and without --dry-run, with nothing printed
        // to standard output.
        for (const QStringList& arguments : {QStringList{file}, QStringList{file, u"--dry-run"_s}}) {
            const Run run = RunImport(work_->path(), arguments);
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.errors.startsWith(message), qPrintable(run.errors));
            QCOMPARE(run.output, QString());
            QCOMPARE(SnapshotFiles(work_->path()), before_);
        }
    }

    // The window holds the folder's lock while it runs: the import would save over its changes, or
    // the window over the import.
    void refusedWhileTheProgramRuns()
    {
        stage(Csv());
        // The lock taken by this test process stands for the running window. The snapshot is taken
        // while the lock is held, so any file the lock itself creates counts as unchanged.
        QCOMPARE(LockWorkingFolder(), FolderLock::Taken);
        const auto locked = SnapshotFiles(work_->path());
        const Run run = RunImport(work_->path(), {u"in.csv"_s});
        const auto after = SnapshotFiles(work_->path());
        // The lock is released before the checks because a failing QCOMPARE returns at once and
        // would otherwise leave the folder locked.
        UnlockWorkingFolder();
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, u"trevamo: Trevamo is running in "_s + QDir::currentPath() + u"; close it first.\n"_s);
        QVERIFY2(after == locked, qPrintable(Changed(locked, after)));
    }

    void notAWorkingFolder()
    {
        work_->writeFile(u"in.csv"_s, Csv());
        // The relative path resolves against the current folder, which the expected message shows
        // as QDir::currentPath().
        QVERIFY(QDir(u"saved"_s).removeRecursively());
        const auto before = SnapshotFiles(work_->path());
        const Run run = RunImport(work_->path(), {u"in.csv"_s});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, u"trevamo: "_s + QDir::currentPath() +
                                 u" is no working folder of Trevamo: it has no folder saved/\n"_s);
        QCOMPARE(SnapshotFiles(work_->path()), before);
    }

    // A folder that has no data yet gets its history from the file, without a backup of nothing.
    void intoAnEmptyFolder()
    {
        work_->copyShippedLanguages();
        work_->writeFile(u"in.csv"_s, Csv());
        const Run run = RunImport(work_->path(), {u"in.csv"_s});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.endsWith(u"\nImported into saved/history.txt.\n"_s), qPrintable(run.output));
        // There was no history to back up, so no backup is written.
        QVERIFY(!work_->exists(u"saved/backups/history0.txt"_s));
        // The catalogue takes the spelling of the first row, "squat", and adds Row after it.
        QCOMPARE(work_->readFile(ExerciseFileName), Utf16Le(u"$0.2\r\nsquat|3|5|\r\nRow|4|12|\r\n"_s));
        AppState s;
        QVERIFY(LoadHistoryFile(s));
        // front() is last week, which now holds the imported squat.
        QCOMPARE(s.TrainingHistory.front().days[0].exercises, u"squat|3|5|"_s);
    }
};

// QTEST_MAIN runs every private slot as a test, each one between init and cleanup.
QTEST_MAIN(TestImportCommand)
#include "test_import_command.moc"
