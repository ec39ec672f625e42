// trevamo --export-csv FILE: the real program in a child process, without a display, in a working
// folder: what it writes, and that on every error it says so, ends non-zero and writes nothing.
#include "app/history_export.h"
#include "base/today.h"
#include "storage/data_files.h"
#include "storage/file_size_limit.h"
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QString errors;
};

Run RunExport(const QString& folder, const QStringList& arguments, bool unprivileged = false)
{
    QProcess process;
    if (unprivileged)
        RunAsNobody(process);
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TREVAMO_BINARY), QStringList{u"--export-csv"_s} + arguments);
    if (!process.waitForFinished(60000))
        process.kill();
    process.waitForFinished();
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// Every file below folder with its bytes.
QMap<QString, QByteArray> Snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path.mid(folder.size()), file.open(QIODevice::ReadOnly) ? file.readAll() : "(folder)");
    }
    return files;
}

QByteArray Fixture(const QString& name)
{
    QFile file(SourceDir() + u"/tests/fixtures/export/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestExportCommand : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void writesTheHistoryWithoutTouchingData()
    {
        TestWorkdir work(false);
        work.writeFile(HistoryFileName, Fixture(u"history.txt"_s));
        work.writeFile(u"old.csv"_s, "an older export\r\n");
        QMap<QString, QByteArray> before = Snapshot(work.path());

        const Run run = RunExport(work.path(), {u"old.csv"_s});
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);

        // The fixture's newest week is that of Monday 7 December 2026. The program's date is the
        // real one: on any date up to 53 weeks later the weeks in between are appended, give no rows,
        // and every stored week keeps its own dates; earlier or later it would date them otherwise.
        const QDate newestMonday(2026, 12, 7);
        if (Today() < newestMonday || Today() > newestMonday.addDays(53 * 7))
            QSKIP("the computer's date is outside the year after the fixture's newest week");
        const QByteArray expected = Fixture(u"history.csv"_s);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(work.readFile(u"old.csv"_s), expected);
        before[u"/old.csv"_s] = expected;
        QCOMPARE(Snapshot(work.path()), before); // no ini.ini, no tmp.txt, no temporary file left
    }

    // The newest stored week's date in ini.ini dates a history whose last training lies years back,
    // whatever the real date of the child.
    void datesTheHistoryByTheNewestWeek()
    {
        TestWorkdir work(false);
        QString history = u"$0.2\r\n#146\r\n"_s; // Monday 26 May 2025
        for (const QString& key : AppState::DayKeys)
            history += u'=' + key + u"\r\n"_s + (key == u"Monday"_s ? u"Squat|3|5||100"_s : QString()) + u"\r\n\r\n"_s;
        work.writeFile(HistoryFileName, Utf16Le(history));
        const QByteArray ini = "NewestWeek = 2025-05-26\r\n";
        work.writeFile(u"ini.ini"_s, ini);
        const Run run = RunExport(work.path(), {u"out.csv"_s});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(work.readFile(u"out.csv"_s).contains("\r\n2025-05-26,Monday,Squat,3,5,,,100\r\n"));
        QCOMPARE(work.readFile(u"ini.ini"_s), ini);
    }

    // The same command run here on a pinned date, compared byte for byte with the export written
    // out by hand.
    void writesTheFixtureOnAPinnedDate()
    {
        TestWorkdir work(false);
        work.writeFile(HistoryFileName, Fixture(u"history.txt"_s));
        PinToday(QDate(2026, 12, 9));
        const int status = RunExportCommand(u"history.csv"_s);
        PinToday(QDate());
        QCOMPARE(status, 0);
        QCOMPARE(work.readFile(u"history.csv"_s), Fixture(u"history.csv"_s));
    }

    void errorsWriteNothing_data()
    {
        QTest::addColumn<bool>("withHistory");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("no data in the folder")
            << false << QStringList{u"out.csv"_s} << 1
            << u"trevamo: no training history here: saved/history.txt is missing in "_s;
        QTest::newRow("a missing folder")
            << true << QStringList{u"missing/out.csv"_s} << 1 << u"trevamo: cannot write missing/out.csv"_s;
        QTest::newRow("a path through a file")
            << true << QStringList{u"notes.csv/out.csv"_s} << 1 << u"trevamo: cannot write notes.csv/out.csv"_s;
        QTest::newRow("a folder") << true << QStringList{u"."_s} << 1 << u"trevamo: cannot write ."_s;
        QTest::newRow("the history itself") << true << QStringList{u"saved/history.txt"_s} << 1
                                            << u"trevamo: saved/history.txt is one of the program's own files"_s;
        QTest::newRow("no file name") << true << QStringList{} << 2 << u"trevamo: --export-csv needs FILE\nusage: "_s;
        QTest::newRow("two file names") << true << QStringList{u"a.csv"_s, u"b.csv"_s} << 2
                                        << u"trevamo: unexpected argument: b.csv\nusage: "_s;
    }

    void errorsWriteNothing()
    {
        QFETCH(bool, withHistory);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        TestWorkdir work(false);
        if (withHistory)
            work.writeFile(HistoryFileName, Fixture(u"history.txt"_s));
        work.writeFile(u"notes.csv"_s, "not a folder\r\n");
        const QMap<QString, QByteArray> before = Snapshot(work.path());

        const Run run = RunExport(work.path(), arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.errors.startsWith(message), qPrintable(run.errors));
        QCOMPARE(run.errors.count(u'\n'), exitCode == 2 ? 2 : 1); // a wrong call also shows the usage
        QCOMPARE(Snapshot(work.path()), before);
    }

    // The program's files are known by what they are, not by the path that names them: a second
    // path (a hard link, a link to a folder, a bind mount) to one of them is refused all the same,
    // and the file keeps its bytes.
    void secondPathToTheProgramsFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("hard link to the history") << u"hard link"_s;
        QTest::newRow("hard link to ini.ini") << u"hard link to ini.ini"_s;
        QTest::newRow("link to saved/") << u"folder link"_s;
        QTest::newRow("the working folder mounted a second time") << u"bind mount"_s;
    }

    void secondPathToTheProgramsFiles()
    {
        QFETCH(QString, kind);
        TestWorkdir work(false);
        work.writeFile(HistoryFileName, Fixture(u"history.txt"_s));
        work.writeFile(u"ini.ini"_s, "Language = English\r\n");
        QVERIFY(QDir().mkpath(work.path() + u"/elsewhere"_s));
        QString target;
        QString mounted;
        if (kind == u"hard link"_s) {
            target = u"elsewhere/history.csv"_s;
            QVERIFY(::link("saved/history.txt", "elsewhere/history.csv") == 0);
        } else if (kind == u"hard link to ini.ini"_s) {
            target = u"elsewhere/settings.csv"_s;
            QVERIFY(::link("ini.ini", "elsewhere/settings.csv") == 0);
        } else if (kind == u"folder link"_s) {
            target = u"elsewhere/alias/history.csv"_s;
            QVERIFY(QFile::link(work.path() + u"/saved"_s, u"elsewhere/alias"_s));
        } else {
            mounted = work.path() + u"/elsewhere"_s;
            QProcess mount;
            mount.start(u"mount"_s, {u"--bind"_s, work.path(), mounted});
            if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
                QSKIP("a bind mount needs root with the right to mount");
            target = u"elsewhere/saved/history.txt"_s;
        }
        const QMap<QString, QByteArray> before = Snapshot(work.path() + u"/saved"_s);
        const QByteArray ini = work.readFile(u"ini.ini"_s);

        const Run run = RunExport(work.path(), {target});

        if (!mounted.isEmpty()) {
            QProcess umount;
            umount.start(u"umount"_s, {mounted});
            umount.waitForFinished(10000);
        }
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(u"is one of the program's own files"_s), qPrintable(run.errors));
        QCOMPARE(Snapshot(work.path() + u"/saved"_s), before);
        QCOMPARE(work.readFile(u"ini.ini"_s), ini);
    }

    // An export never writes over a file in place: where the folder takes no new file it refuses
    // and says why, and where the disk is full it says that nothing was written, which is true.
    void failedExportLeavesTheOldFile_data()
    {
        QTest::addColumn<bool>("folderRefuses");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder that takes no new file")
            << true << u"trevamo: cannot create a new file in the folder of out/old.csv"_s;
        QTest::newRow("full disk") << false << u"trevamo: cannot write out/old.csv; nothing was written"_s;
    }

    void failedExportLeavesTheOldFile()
    {
        QFETCH(bool, folderRefuses);
        QFETCH(QString, message);
        TestWorkdir work(false);
        QByteArray history = Fixture(u"history.txt"_s);
        // Weeks enough for a CSV well past the size limit.
        const QByteArray weeks = history.mid(12);
        for (int i = 0; i < 200; ++i)
            history += weeks;
        work.writeFile(HistoryFileName, history);
        const QByteArray old("Date,Weekday\r\n2026-01-05,Monday\r\n");
        QVERIFY(QDir().mkpath(u"out"_s));
        work.writeFile(u"out/old.csv"_s, old);
        QVERIFY(QFile::setPermissions(u"out/old.csv"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadOther | QFileDevice::WriteOther));
        const auto readOnly =
            QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (folderRefuses) {
            QVERIFY(QFile::setPermissions(u"out"_s, readOnly));
            QVERIFY(QFile::setPermissions(work.path(), readOnly));
        }

        Run run;
        {
            const FileSizeLimit limit(folderRefuses ? RLIM_INFINITY : 16 * 1024, true);
            run = RunExport(work.path(), {u"out/old.csv"_s}, folderRefuses);
        }

        QFile::setPermissions(work.path(), readOnly | QFileDevice::WriteOwner);
        QFile::setPermissions(u"out"_s, readOnly | QFileDevice::WriteOwner);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.startsWith(message), qPrintable(run.errors));
        QCOMPARE(work.readFile(u"out/old.csv"_s), old);
        QCOMPARE(QDir(u"out"_s).entryList(QDir::Files | QDir::Hidden), QStringList{u"old.csv"_s});
    }
};

QTEST_MAIN(TestExportCommand)
#include "test_export_command.moc"
