// Daily backups as folders below the backup folder: what goes in (the data files, not the backups),
// the order they are listed in, the oldest pruned beyond the number kept, a backup cut off before it
// was complete, and putting one back.
#include "storage/daily_backups.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

const QString Root = DefaultDailyBackupFolder;
const QDate Day(2026, 12, 9);

QMap<QString, QByteArray> DataFiles()
{
    return {
        {QStringLiteral("/ini.ini"), QByteArray("\xEF\xBB\xBF\r\nVersion = 0.2Beta\r\n")},
        {QStringLiteral("/tmp.txt"), QByteArray("$\x00"
                                                "0\x00.\x00"
                                                "2\x00\r\x00\n\x00\x01\x05\x00\x00\x00",
                                                17)},
        {QStringLiteral("/saved/history.txt"), Utf16Le(QStringLiteral("$0.2\r\n#65\r\n"))},
        {QStringLiteral("/saved/notes.txt"), Utf16Le(QStringLiteral("Knie\r\n"))},
        // A file the user keeps beside the data files is data as well.
        {QStringLiteral("/saved/history.txt.before-the-trip"), QByteArray("mine")},
    };
}

// Writes a file below the working folder, making its folders.
void Write(const TestWorkdir& work, const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    work.writeFile(path, bytes);
}

void WriteAll(const TestWorkdir& work, const QMap<QString, QByteArray>& files)
{
    for (auto it = files.begin(); it != files.end(); ++it)
        work.writeFile(it.key().mid(1), it.value());
}

} // namespace

class TestDailyBackups : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // ini.ini, tmp.txt and the files of saved/, byte for byte; not the backups, not a save's
    // temporary file.
    void backupHoldsTheDataFiles()
    {
        TestWorkdir work(false);
        WriteAll(work, DataFiles());
        work.writeFile(QStringLiteral("saved/backups/history0.txt"), "numbered");
        work.writeFile(QStringLiteral("saved/notes.txt.trevamo-save-Ab12Cd"), "half");
        work.writeFile(QStringLiteral("trevamo.lock"), "4242\ntrevamo\nhere\n\n");

        const QString name = MakeDailyBackup(Root, Day, QTime(8, 15, 0));

        QCOMPARE(name, QStringLiteral("2026-12-09-081500"));
        QCOMPARE(SnapshotFiles(Root + u'/' + name), DataFiles());
        QCOMPARE(QDir(Root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{name});
    }

    void dueOncePerDay()
    {
        TestWorkdir work(false);
        WriteAll(work, DataFiles());
        QVERIFY(DailyBackupDue(Root, Day));
        QVERIFY(!MakeDailyBackup(Root, Day, QTime(23, 59, 59)).isEmpty());
        QVERIFY(!DailyBackupDue(Root, Day));
        QVERIFY(DailyBackupDue(Root, Day.addDays(1)));
        // A folder of another kind with the day in its name is no backup.
        QVERIFY(QDir().mkpath(Root + QStringLiteral("/2026-12-10 before the trip")));
        QVERIFY(DailyBackupDue(Root, Day.addDays(1)));
    }

    // Oldest first; two made in one second get a number, which sorts after the name without one.
    void listedInTheOrderTheyWereMade()
    {
        TestWorkdir work(false);
        WriteAll(work, DataFiles());
        QStringList made;
        for (const auto& [day, time] : {std::pair{Day.addDays(-1), QTime(22, 0)}, std::pair{Day, QTime(8, 0)}})
            made.append(MakeDailyBackup(Root, day, time));
        for (int i = 0; i < 10; ++i)
            made.append(MakeDailyBackup(Root, Day, QTime(9, 30)));
        QCOMPARE(made.mid(2, 3),
                 (QStringList{QStringLiteral("2026-12-09-093000"), QStringLiteral("2026-12-09-093000-2"),
                              QStringLiteral("2026-12-09-093000-3")}));
        QVERIFY(QDir().mkpath(Root + QStringLiteral("/photos")));
        QCOMPARE(ListDailyBackups(Root), made);
    }

    void prunedToTheNumberKept_data()
    {
        QTest::addColumn<int>("keep");
        QTest::addColumn<int>("left");
        QTest::newRow("keep 3 of 5") << 3 << 3;
        QTest::newRow("keep 1") << 1 << 1;
        QTest::newRow("keep more than there are") << 30 << 5;
        QTest::newRow("0 removes none") << 0 << 5;
    }

    void prunedToTheNumberKept()
    {
        QFETCH(int, keep);
        QFETCH(int, left);
        TestWorkdir work(false);
        WriteAll(work, DataFiles());
        QStringList made;
        for (int day = 0; day < 5; ++day)
            made.append(MakeDailyBackup(Root, Day.addDays(day), QTime(7, 0)));
        work.writeFile(Root + QStringLiteral("/README"), "mine");

        PruneDailyBackups(Root, keep);

        QCOMPARE(ListDailyBackups(Root), made.mid(made.size() - left));
        QVERIFY(work.exists(Root + QStringLiteral("/README")));
    }

    // A backup cut off before it was complete left only its temporary folder: it is never listed,
    // and the next backup removes it.
    void cutOffBackupIsNeverListed()
    {
        TestWorkdir work(false);
        WriteAll(work, DataFiles());
        Write(work, Root + QStringLiteral("/.2026-12-08-070000.trevamo-partial/ini.ini"), "half");
        Write(work, Root + QStringLiteral("/.photos/keep.jpg"), "mine");
        QCOMPARE(ListDailyBackups(Root), QStringList());
        QVERIFY(DailyBackupDue(Root, QDate(2026, 12, 8)));

        const QString name = MakeDailyBackup(Root, Day, QTime(7, 0));

        QCOMPARE(QDir(Root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral(".photos"), name}));
    }

    // Every file of the backup is put back whole; a data file the backup does not hold stays.
    void restorePutsTheFilesBack()
    {
        TestWorkdir work(false);
        WriteAll(work, DataFiles());
        const QString name = MakeDailyBackup(Root, Day, QTime(7, 0));
        work.writeFile(QStringLiteral("saved/history.txt"), Utf16Le(QStringLiteral("$0.2\r\n#66\r\n")));
        work.writeFile(QStringLiteral("saved/notes.txt"), "");
        work.writeFile(QStringLiteral("saved/plan.txt"), Utf16Le(QStringLiteral("$0.2\r\n")));
        QVERIFY(QFile::remove(QStringLiteral("ini.ini")));

        QString failed;
        QVERIFY(RestoreDailyBackup(Root, name, &failed));

        auto now = SnapshotFiles(work.path());
        QCOMPARE(now.take(QStringLiteral("/saved/plan.txt")), Utf16Le(QStringLiteral("$0.2\r\n")));
        for (auto it = now.begin(); it != now.end();)
            it = it.key().startsWith(u'/' + Root) ? now.erase(it) : std::next(it);
        QCOMPARE(now, DataFiles());
    }

    void restoreRefusesWhatIsNoBackup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("2026-12-10-070000");
        QTest::newRow("a way out of the folder") << QStringLiteral("../../..");
        QTest::newRow("another folder") << QStringLiteral("photos");
    }

    void restoreRefusesWhatIsNoBackup()
    {
        QFETCH(QString, name);
        TestWorkdir work(false);
        WriteAll(work, DataFiles());
        MakeDailyBackup(Root, Day, QTime(7, 0));
        Write(work, Root + QStringLiteral("/photos/saved/history.txt"), "not a backup");
        const auto before = SnapshotFiles(work.path());
        QString failed;
        QVERIFY(!RestoreDailyBackup(Root, name, &failed));
        QCOMPARE(SnapshotFiles(work.path()), before);
    }
};

QTEST_MAIN(TestDailyBackups)
#include "test_daily_backups.moc"
