// Daily backups as the user meets them: the first complete save of each day makes one, the oldest
// go beyond the number kept, and `trevamo --list-backups` and `trevamo --restore NAME` list and put
// them back (the data as they are kept as another backup first, never while Trevamo runs there).
#include "app/save_all.h"
#include "app/single_copy.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "storage/daily_backups.h"
#include "storage/data_files.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const QDate Wednesday(2026, 12, 9);

QStringList Backups()
{
    return ListDailyBackups(DefaultDailyBackupFolder);
}

} // namespace

class TestDailyBackupSaves : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;

    void startOn(const QDate& day)
    {
        StopWindow();
        PinToday(day);
        s = AppState();
        QVERIFY(StartWindow(s));
    }

    void saveNotes(const QString& notes)
    {
        SetWidgetText(NotesEditor, notes);
        QVERIFY(SaveAndRemember(s));
    }

  private Q_SLOTS:
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageNewUser();
        startOn(Wednesday);
    }

    void cleanup()
    {
        StopWindow();
        PinToday(QDate());
        work.reset();
    }

    // One a day, holding the data as the first save of that day wrote them.
    void firstCompleteSaveOfADayMakesOne()
    {
        saveNotes(QStringLiteral("Morning"));
        saveNotes(QStringLiteral("Evening"));
        startOn(Wednesday);
        saveNotes(QStringLiteral("Night"));
        QCOMPARE(Backups().size(), 1);
        const QString first = DefaultDailyBackupFolder + u'/' + Backups().first() + u'/';
        QVERIFY(first.contains(QStringLiteral("/2026-12-09-")));
        QCOMPARE(work->readFile(first + NotesFileName), Utf16Le(QStringLiteral("Morning\r\n")));

        startOn(Wednesday.addDays(1));
        saveNotes(QStringLiteral("Thursday"));
        QCOMPARE(Backups().size(), 2);
        QCOMPARE(work->readFile(DefaultDailyBackupFolder + u'/' + Backups().last() + u'/' + NotesFileName),
                 Utf16Le(QStringLiteral("Thursday\r\n")));
    }

    // A save that could not write every file makes none; a backup that cannot be made is reported
    // once in a run, and the save itself counts as done.
    void incompleteSaveMakesNone()
    {
        QVERIFY(QFile::setPermissions(NotesFileName, QFileDevice::ReadOwner));
        SetWidgetText(NotesEditor, QStringLiteral("Read-only"));
        QVERIFY(!SaveAndRemember(s));
        QCOMPARE(Backups(), QStringList());
        QVERIFY(QFile::setPermissions(NotesFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        work->writeFile(DefaultDailyBackupFolder, "a file where the folder belongs");
        work->clearMessages();
        saveNotes(QStringLiteral("One"));
        saveNotes(QStringLiteral("Two"));
        QCOMPARE(work->messages().size(), 1);
        QVERIFY(work->messages().first().text.contains(work->path() + u'/' + DefaultDailyBackupFolder));
    }

    void prunedToTheNumberKept()
    {
        QVERIFY(QDir().mkpath(work->configPath() + QStringLiteral("/trevamo")));
        QFile config(work->configPath() + QStringLiteral("/trevamo/trevamo.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly) && config.write("BackupsKept = 3\r\n") > 0);
        config.close();
        for (int day = 0; day < 5; ++day) {
            startOn(Wednesday.addDays(day));
            saveNotes(QString::number(day));
        }
        const QStringList left = Backups();
        QCOMPARE(left.size(), 3);
        QVERIFY(left.first().startsWith(QStringLiteral("2026-12-11-")));
        QVERIFY(left.last().startsWith(QStringLiteral("2026-12-13-")));
    }

    // The command line lists them oldest first and puts one back, after the data as they are were
    // kept as another backup; it refuses names it does not list.
    void listedAndRestoredFromTheCommandLine()
    {
        saveNotes(QStringLiteral("Wednesday"));
        startOn(Wednesday.addDays(1));
        saveNotes(QStringLiteral("Thursday"));
        StopWindow();
        const QStringList made = Backups();
        QCOMPARE(made.size(), 2);
        const auto thursday = SnapshotFiles(work->path());

        const CommandOutcome listed = RunTrevamo(QDir::currentPath(), {QStringLiteral("--list-backups")});
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.output, made.join(u'\n') + u'\n');

        const CommandOutcome wrong =
            RunTrevamo(QDir::currentPath(), {QStringLiteral("--restore"), QStringLiteral("../..")});
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY2(wrong.errors.startsWith(QStringLiteral("trevamo: there is no daily backup ../..")),
                 qPrintable(wrong.errors));
        QCOMPARE(SnapshotFiles(work->path()), thursday);

        const CommandOutcome restored = RunTrevamo(QDir::currentPath(), {QStringLiteral("--restore"), made.first()});
        QCOMPARE(restored.exitCode, 0);
        QCOMPARE(work->readFile(NotesFileName), Utf16Le(QStringLiteral("Wednesday\r\n")));
        const QStringList now = Backups();
        QCOMPARE(now.size(), 3);
        QVERIFY2(restored.output.contains(now.last()), qPrintable(restored.output));
        const QString kept = DefaultDailyBackupFolder + u'/' + now.last() + u'/';
        for (const QString& name : {NotesFileName, HistoryFileName, QStringLiteral("ini.ini"), CounterFileName})
            QCOMPARE(work->readFile(kept + name), thursday.value(u'/' + name));
    }

    // While Trevamo runs in the folder its data must not change under it.
    void restoreWaitsUntilTrevamoEnds()
    {
        saveNotes(QStringLiteral("Wednesday"));
        const auto before = SnapshotFiles(work->path());
        const CommandOutcome refused =
            RunTrevamo(QDir::currentPath(), {QStringLiteral("--restore"), Backups().first()});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.errors.contains(QStringLiteral("close it first")), qPrintable(refused.errors));
        QCOMPARE(SnapshotFiles(work->path()), before);
    }
};

QTEST_MAIN(TestDailyBackupSaves)
#include "test_daily_backup_saves.moc"
