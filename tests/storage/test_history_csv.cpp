// The history as CSV: the bytes of a fixture history, and where the file may and may not be written.
#include "base/today.h"
#include "storage/data_files.h"
#include "storage/history_csv.h"
#include "support/test_support.h"
#include "training/calendar.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Reads a fixture from tests/fixtures/export under SourceDir(); a file that cannot be opened comes
// back as an empty array instead of failing.
static QByteArray Fixture(const QString& name)
{
    QFile file(SourceDir() + u"/tests/fixtures/export/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TestHistoryCsv : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Pins an invalid QDate after every test function, so a day pinned by one test is not left for
    // the next.
    void cleanup() { PinToday(QDate()); }

    // Quotes, commas and line breaks in names, descriptions and diaries; umlauts; a diary-only day,
    // a day of blanks with a diary, an empty week; "$3" and "+7" written as plain numbers.
    void fixtureHistoryAsCsv()
    {
        TestWorkdir work;
        // The fixture history goes into the work folder under HistoryFileName, where
        // LoadHistoryFile then reads it.
        work.writeFile(HistoryFileName, Fixture(u"history.txt"_s));
        // HistoryCsv is given Today() below, so the day is pinned to keep the expected bytes
        // fixed.
        PinToday(QDate(2026, 12, 9));
        AppState s;
        QVERIFY(LoadHistoryFile(s));
        const QByteArray expected = Fixture(u"history.csv"_s);
        // A missing history.csv fixture would come back empty; this check names that cause instead
        // of leaving a byte mismatch.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(HistoryCsv(s, Today()), expected);
    }

    void emptyHistoryIsTheHeaderAlone()
    {
        AppState s;
        // Two default weeks hold no exercises and no diaries, so no day row follows the CRLF-ended
        // header.
        s.TrainingHistory.resize(2);
        QCOMPARE(HistoryCsv(s, QDate(2026, 12, 9)),
                 QByteArray("Date,Weekday,Exercise,Count,Amount,Description,Diary,Weight\r\n"));
    }

    // Decimal amounts and weights with ".", whatever the interface language; no weight, no number.
    void weightsAndDecimals()
    {
        AppState s;
        AddWeek(s, 341); // 7 December 2026
        // Items are split by a backslash and their fields by '|': name, count, amount, description
        // and an optional weight. "Zug|2|6|x|schwer" keeps an empty Weight column because "schwer"
        // is no number, and a missing fifth field also leaves it empty.
        s.TrainingHistory[0].days[0].exercises = u"Kniebeugen|3|5|tief|100\\Laufen|-1|5.5|locker\\Halbmarathon|-1|21.1|"
                                                 u"\\Bankdrücken|3|8||62.25\\Zug|2|6|x|schwer"_s;
        // Each item becomes one row with its Monday's ISO date and English weekday; Diary stays
        // empty as the day has none, and ü is written as its two UTF-8 bytes.
        QCOMPARE(HistoryCsv(s, QDate(2026, 12, 9)),
                 QByteArray("Date,Weekday,Exercise,Count,Amount,Description,Diary,Weight\r\n"
                            "2026-12-07,Monday,Kniebeugen,3,5,tief,,100\r\n"
                            "2026-12-07,Monday,Laufen,-1,5.5,locker,,\r\n"
                            "2026-12-07,Monday,Halbmarathon,-1,21.1,,,\r\n"
                            "2026-12-07,Monday,Bankdr\xC3\xBC"
                            "cken,3,8,,,62.25\r\n"
                            "2026-12-07,Monday,Zug,2,6,x,,\r\n"));
    }

    void whereTheFileGoes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("result");
        const int written = int(CsvWriteResult::Written), refused = int(CsvWriteResult::ProgramFile);
        const int failed = int(CsvWriteResult::Failed);
        QTest::newRow("a new file") << u"out.csv"_s << written;
        QTest::newRow("over an existing file") << u"old.csv"_s << written;
        QTest::newRow("the history") << u"saved/history.txt"_s << refused;
        // Expected to be refused like the plain path, so ".." and "." must not get a path past the
        // check.
        QTest::newRow("the history by a detour") << u"media/../saved/./history.txt"_s << refused;
        // Not only existing program files are refused: any new file inside saved is too.
        QTest::newRow("a new file among the data") << u"saved/new.csv"_s << refused;
        QTest::newRow("a backup") << u"saved/backups/history0.txt"_s << refused;
        QTest::newRow("the settings") << u"ini.ini"_s << refused;
        QTest::newRow("the counter file") << u"tmp.txt"_s << refused;
        QTest::newRow("a language file") << u"languages/English.txt"_s << refused;
        QTest::newRow("a missing folder") << u"missing/out.csv"_s << failed;
        QTest::newRow("a folder") << u"exports"_s << failed;
        QTest::newRow("no name") << QString() << failed;
    }

    void whereTheFileGoes()
    {
        QFETCH(QString, target);
        QFETCH(int, result);
        TestWorkdir work;
        const QByteArray old = "old content\r\n";
        // Each program file and old.csv start with the same known bytes, so any overwrite shows in
        // the checks below.
        for (const QString& existing : {u"old.csv"_s, HistoryFileName, u"saved/backups/history0.txt"_s, u"ini.ini"_s,
                                        u"tmp.txt"_s, u"languages/English.txt"_s})
            work.writeFile(existing, old);
        // The "a folder" row names this existing folder, which must fail rather than be written
        // into.
        QVERIFY(QDir(work.path()).mkdir(u"exports"_s));
        const QStringList before = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QByteArray bytes = "Date\r\n\"a,b\"\r\n";

        QCOMPARE(int(WriteCsvFile(target, bytes)), result);

        if (result == int(CsvWriteResult::Written)) {
            QCOMPARE(work.readFile(target), bytes);
            return;
        }
        // Nothing written anywhere, and the files that were there are untouched.
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // saved holds only the seeded history as a file; backups is a folder, and QDir::Files
        // leaves it out of the count.
        QVERIFY(!work.exists(u"saved/new.csv"_s));
        QCOMPARE(QDir(work.path() + u"/saved"_s).entryList(QDir::Files).size(), 1);
        QCOMPARE(QDir(work.path() + u"/exports"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
        QCOMPARE(work.readFile(HistoryFileName), old);
        QCOMPARE(work.readFile(u"ini.ini"_s), old);
    }
};

QTEST_MAIN(TestHistoryCsv)
#include "test_history_csv.moc"
