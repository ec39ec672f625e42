// trevamo --export-csv FILE: the real program in a child process, without a display, in a working
// folder: what it writes, and that on every error it says so, ends non-zero and writes nothing.
#include "base/today.h"
#include "storage/data_files.h"
#include "storage/history_csv.h"
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QString errors;
};

Run RunExport(const QString& folder, const QStringList& arguments)
{
    QProcess process;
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

        const QDate monday = Today().addDays(1 - Today().dayOfWeek());
        const Run run = RunExport(work.path(), {u"old.csv"_s});
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);

        // The child's date is the real one, so the reference is the export of the same folder in this
        // process; weeks the load appends up to today stay in memory and give no rows.
        AppState s;
        QVERIFY(LoadHistoryFile(s));
        if (Today().addDays(1 - Today().dayOfWeek()) != monday)
            QSKIP("a new week began while the program ran");
        const QByteArray csv = HistoryCsv(s, Today());
        QVERIFY(csv.contains("Rudern, sitzend"));
        QCOMPARE(work.readFile(u"old.csv"_s), csv);
        before[u"/old.csv"_s] = csv;
        QCOMPARE(Snapshot(work.path()), before); // no ini.ini, no tmp.txt, no temporary file left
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
};

QTEST_MAIN(TestExportCommand)
#include "test_export_command.moc"
