// Reading a history from CSV: each format and form from a small file written by hand, this program's
// own export read back exactly, rows not understood with their lines, files refused whole.
#include "base/today.h"
#include "storage/csv_import.h"
#include "storage/data_files.h"
#include "storage/history_csv.h"
#include "storage/import_sets.h"
#include "storage/import_values.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/progress.h"
#include "training/week_dates.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

// Registers the enums with Qt's type system so they can serve as QTest data columns, as
// ImportStatus does in filesRefused_data.
Q_DECLARE_METATYPE(ImportStatus)
Q_DECLARE_METATYPE(ImportRowFault)

namespace {

// Fixtures are read from the source tree, so the tests find them wherever the build folder is.
QString FixturePath(const QString& name)
{
    return SourceDir() + u"/tests/fixtures/"_s + name;
}

// The names are indexed by the fault's numeric value, so they must stay in the order of
// ImportRowFault's enumerators.
QString FaultName(ImportRowFault fault)
{
    static const char16_t* names[] = {u"too few columns", u"bad date",     u"future",
                                      u"no exercise",     u"not a number", u"unknown unit"};
    return QString::fromUtf16(names[int(fault)]);
}

// The days as lines: the date, then each item as a day stores it and the diary with its line
// breaks shown as "⏎"; then each row not understood.
QStringList Dump(const CsvImport& result)
{
    QStringList out;
    for (const ImportedDay& day : result.days) {
        out << day.date.toString(Qt::ISODate);
        for (const ImportedItem& item : day.items)
            out << u"  "_s + DayItemText(item);
        if (!day.diary.isEmpty())
            out << u"  diary: "_s + QString(day.diary).replace(u"\r\n"_s, u"⏎"_s);
    }
    for (const ImportRowProblem& p : result.problems)
        out << u"line %1: %2 %3 \"%4\""_s.arg(p.line).arg(FaultName(p.fault), p.column, p.text);
    return out;
}

// Reads from an in-memory buffer with default options, so the tests need no files.
CsvImport ReadBytes(const QByteArray& bytes, const ImportOptions& options = {})
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadCsvImport(buffer, options);
}

// The history with every day emptied and the imported days put on the dates they name.
std::vector<TrainingWeek> PlaceDays(const AppState& s, const std::vector<ImportedDay>& days, const QDate& today)
{
    // The copy keeps the number of weeks and everything outside the days, so only the days differ
    // from the original.
    std::vector<TrainingWeek> history = s.TrainingHistory;
    for (TrainingWeek& week : history) {
        for (TrainingDay& day : week.days)
            day = TrainingDay();
    }
    // One Monday per history week, in the same order as TrainingHistory, so a Monday's position in
    // this list is its week's index.
    const std::vector<QDate> mondays = WeekMondays(s, today);
    for (const ImportedDay& imported : days) {
        const auto week = std::find(mondays.begin(), mondays.end(), MondayOf(imported.date));
        if (week == mondays.end()) {
            // A day outside the history is skipped with a warning rather than failing here. The
            // byte comparison in CheckRoundTrip then reports the loss.
            qWarning("a day outside the history: %s", qPrintable(imported.date.toString(Qt::ISODate)));
            continue;
        }
        // DayIndexOf picks the slot within the week found from the Monday.
        TrainingDay& day = history[size_t(week - mondays.begin())].days[size_t(DayIndexOf(imported.date))];
        for (const ImportedItem& item : imported.items)
            day.exercises = AppendDayItem(day.exercises, DayItemText(item));
        // The diary is assigned, not appended: each imported date carries at most one diary.
        day.diary = imported.diary;
    }
    return history;
}

// Exports the history, reads the file back and puts its days on their dates: the export of that
// must be the same bytes.
void CheckRoundTrip(const AppState& original, const QDate& today)
{
    // The export is compared as bytes twice: once as the input here, and once against the export
    // of the rebuilt history.
    const QByteArray exported = HistoryCsv(original, today);
    const CsvImport imported = ReadBytes(exported);
    // A file this program exported must be recognised as its own format and give no problem rows
    // at all.
    QCOMPARE(imported.status, ImportStatus::Read);
    QCOMPARE(imported.format, ImportFormat::Own);
    QVERIFY2(imported.problems.empty(), qPrintable(Dump(imported).join(u'\n')));
    AppState again = original;
    // Only the history is replaced, so any difference in the second export comes from reading the
    // days back.
    again.TrainingHistory = PlaceDays(original, imported.days, today);
    QCOMPARE(HistoryCsv(again, today), exported);
}

// Builds text from 0 to 3 pieces, so an empty text is possible. The pieces hold quotes, commas,
// semicolons, tabs, umlauts, an emoji and outer blanks, all of which the CSV quoting must survive.
// In a diary, about one join in three is a CR LF instead of a space.
QString RandomText(QRandomGenerator& random, bool diary)
{
    static const QStringList pieces = {
        u"Kniebeugen"_s, u"Rudern, sitzend"_s, u"\"Kabel\""_s, u"Süd"_s, u" leading"_s, u"trailing "_s, u"a;b"_s,
        u"5,5"_s,        u"Übung"_s,           u"x"_s,         u"💪"_s,   u"tab\there"_s};
    QString text;
    const int n = random.bounded(4);
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += diary && random.bounded(3) == 0 ? u"\r\n"_s : u" "_s;
        text += pieces[random.bounded(int(pieces.size()))];
    }
    return text;
}

} // namespace

// Each test gets a fresh work folder. Cleanup also unpins today, so a date pinned by one test
// never decides the future check of the next.
class TestCsvImport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work_;

  private Q_SLOTS:
    void init() { work_ = std::make_unique<TestWorkdir>(false); }
    void cleanup()
    {
        work_.reset();
        PinToday(QDate());
    }

    // rows counts the data rows read, and restTimerRows counts the rows skipped as rest timers.
    // Both are checked next to the dumped days.
    void formats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("poundsAndMiles");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("restTimerRows");
        // With today a Wednesday, the own-weight file keeps Saturday 2025-09-06 and refuses Monday
        // 2025-09-08. Strong refuses Friday 2025-09-05, so only the own format accepts days later
        // in the current week.
        const QDate today(2025, 9, 3); // a Wednesday
        const int own = int(ImportFormat::Own), strong = int(ImportFormat::Strong);

        // The export as it is written today: quotes, commas and line breaks, a distance, a count of
        // 0, a day holding only a diary, and a Sunday of the current week after today.
        QTest::newRow("own export") << u"export/history.csv"_s << QDate(2026, 12, 9) << false << own
                                    << QStringList{u"2026-11-23"_s,
                                                   u"  Kniebeugen|3|10|langsam, tief"_s,
                                                   u"  Laufen|-1|5|Park \"Süd\""_s,
                                                   u"  diary: Gut geschlafen.⏎Beine schwer, aber \"ok\""_s,
                                                   u"2026-11-25"_s,
                                                   u"  Liegestütze|4|12|"_s,
                                                   u"2026-11-27"_s,
                                                   u"  diary: Ruhetag, krank"_s,
                                                   u"2026-12-08"_s,
                                                   u"  Kniebeugen|5|8|schwer"_s,
                                                   u"  Plank|0|60|Bauch"_s,
                                                   u"  Laufen|-1|12|Ufer, Brücke"_s,
                                                   u"2026-12-09"_s,
                                                   u"  diary: Nur gedacht"_s,
                                                   u"2026-12-13"_s,
                                                   u"  Klimmzüge|3|7|"_s,
                                                   u"  Rudern, sitzend|2|15|\"Kabel\""_s}
                                    << 11 << 0;
        // With the weight column: weights and decimal distances kept, a diary written with LF
        // alone, a count and an amount that are no whole numbers, a Saturday of this week kept, a
        // Monday of the next refused.
        QTest::newRow("own export with weights") << u"import/own-weight.csv"_s << today << false << own
                                                 << QStringList{u"2025-08-18"_s,
                                                                u"  Squat|5|5|low bar|100"_s,
                                                                u"  Run|-1|21.0975|half, marathon"_s,
                                                                u"  diary: Legs done.⏎Run after"_s,
                                                                u"2025-08-19"_s,
                                                                u"  Press|3|8||42.5"_s,
                                                                u"  Plank|0|60|Bauch"_s,
                                                                u"2025-09-06"_s,
                                                                u"  Run|-1|10|plan"_s,
                                                                u"line 8: not a number Count \"three\""_s,
                                                                u"line 9: not a number Amount \"5.5\""_s,
                                                                u"line 11: future Date \"2025-09-08\""_s}
                                                 << 9 << 0;
        // Sets of different repetitions, timed sets, the rest timer skipped, a workout note with a
        // quote and a line break on every row of the workout taken once, a set note, a decimal
        // distance, a workout after today.
        QTest::newRow("Strong")
            << u"import/strong.csv"_s << today << false << strong
            << QStringList{u"2025-08-25"_s,
                           u"  Bench Press (Barbell)|3|6|60×8, 65×6, 65×6|65"_s,
                           u"  Plank|2|0|60 s"_s,
                           u"  diary: Felt \"strong\"⏎slept well⏎Bench Press (Barbell): Pause on chest"_s,
                           u"2025-08-27"_s,
                           u"  Running|-1|5.5|1860 s"_s,
                           u"  Pull Up|2|10|"_s,
                           u"line 16: future Date \"2025-09-05\""_s}
            << 10 << 1;
        // The same file from an app set to pounds and miles.
        QTest::newRow("Strong in pounds and miles")
            << u"import/strong.csv"_s << today << true << strong
            << QStringList{u"2025-08-25"_s,
                           u"  Bench Press (Barbell)|3|6|27.22×8, 29.48×6, 29.48×6|29.48"_s,
                           u"  Plank|2|0|60 s"_s,
                           u"  diary: Felt \"strong\"⏎slept well⏎Bench Press (Barbell): Pause on chest"_s,
                           u"2025-08-27"_s,
                           u"  Running|-1|8.851|1860 s"_s,
                           u"  Pull Up|2|10|"_s,
                           u"line 16: future Date \"2025-09-05\""_s}
            << 10 << 1;
        // UTF-16LE, CR LF, semicolons; units per row (pounds, miles) with decimal commas, a semicolon
        // inside a quoted name and a quoted note, a unit not known.
        QTest::newRow("Strong, semicolons")
            << u"import/strong-semicolon.csv"_s << today << false << int(ImportFormat::StrongSemicolon)
            << QStringList{u"2019-05-08"_s,
                           u"  Squat|2|5|45.36×5, 46.49×5|46.49"_s,
                           u"  Cycling|-1|20.117|2400 s"_s,
                           u"  diary: Cycling: easy; windy"_s,
                           u"2019-05-10"_s,
                           u"  Leg Press; 45°|1|12||80"_s,
                           u"line 7: unknown unit Weight Unit \"stone\""_s}
            << 6 << 1;
        // Every field quoted; dates as "25 Aug 2025, 09:38"; set_index from 0 with a warm-up set; a
        // workout description with a comma and quotes; the item separator in a name; a row cut short.
        QTest::newRow("Hevy") << u"import/hevy.csv"_s << today << false << int(ImportFormat::Hevy)
                              << QStringList{u"2025-08-25"_s,
                                             u"  Squat (Barbell)|3|5|60×8, 100×5, 100×5|100"_s,
                                             u"  Treadmill|-1|3.25|1200 s"_s,
                                             u"  diary: Gym, then \"sauna\"⏎Squat (Barbell): Belt on"_s,
                                             u"2025-08-26"_s,
                                             u"  Deadlift / Conventional|1|3||140.5"_s,
                                             u"line 7: too few columns  \"9\""_s}
                              << 6 << 0;
        // Pounds and miles by their columns; a workout of today is taken.
        QTest::newRow("Hevy, imperial") << u"import/hevy-imperial.csv"_s << today << false << int(ImportFormat::Hevy)
                                        << QStringList{u"2025-09-03"_s, u"  Squat (Barbell)|3|5||102.06"_s,
                                                       u"  Running|-1|4.989|1500 s"_s}
                                        << 4 << 0;
        // UTF-16BE; a comment with a comma and quotes; a distance in metres and a time as h:mm:ss;
        // repetitions that are no number.
        QTest::newRow("FitNotes, kgs") << u"import/fitnotes-kgs.csv"_s << today << false << int(ImportFormat::FitNotes)
                                       << QStringList{u"2025-08-20"_s, u"  Flat Barbell Bench Press|3|5||80"_s,
                                                      u"  Rowing Machine|-1|2|485 s"_s,
                                                      u"  diary: Flat Barbell Bench Press: Spotter: Tom, \"good\""_s,
                                                      u"line 6: not a number Reps \"five\""_s}
                                       << 5 << 0;
        // The same conversions as the pounds-and-miles row: 60 pounds becomes 27.22 kg, rounded to
        // two places, and 5.5 miles becomes 8.851 km.
        QTest::newRow("FitNotes, lbs") << u"import/fitnotes-lbs.csv"_s << today << false << int(ImportFormat::FitNotes)
                                       << QStringList{u"2025-08-22"_s,
                                                      u"  Barbell Curl|3|10|22.68×12, 27.22×10, 27.22×10|27.22"_s}
                                       << 3 << 0;
        // Columns in another order and one the import does not know; miles; a time as m:ss.
        QTest::newRow("FitNotes, kg") << u"import/fitnotes-kg.csv"_s << today << false << int(ImportFormat::FitNotes)
                                      << QStringList{u"2025-08-23"_s, u"  Dips|2|8||10"_s,
                                                     u"  Treadmill Walk|-1|2.414|1800 s"_s}
                                      << 3 << 0;
        // A unit on every row; a set without any number; of equally common repetitions the first.
        QTest::newRow("FitNotes, weight unit")
            << u"import/fitnotes-unit.csv"_s << today << false << int(ImportFormat::FitNotes)
            << QStringList{u"2025-08-24"_s, u"  Overhead Press|3|6|40×6, 43.09×5, 0|43.09"_s} << 3 << 0;
    }

    // One fixture per row: the format must be detected from the file itself, and the dump must
    // match line by line, with the problem lines last.
    void formats()
    {
        QFETCH(QString, file);
        QFETCH(QDate, today);
        QFETCH(bool, poundsAndMiles);
        QFETCH(int, format);
        QFETCH(QStringList, expected);
        QFETCH(int, rows);
        QFETCH(int, restTimerRows);
        // Pinned before reading, because the future check compares each date with Today().
        PinToday(today);
        // The bool is the options' first member: it tells the reader to take units without their
        // own column as pounds and miles.
        const CsvImport result = ReadCsvImportFile(FixturePath(file), ImportOptions{poundsAndMiles});
        QCOMPARE(result.status, ImportStatus::Read);
        QCOMPARE(int(result.format), format);
        QCOMPARE(Dump(result), expected);
        QCOMPARE(result.rows, rows);
        QCOMPARE(result.restTimerRows, restTimerRows);
    }

    // Quotes, commas, line breaks, umlauts, "$3" and "+7" in the stored history: exported, read
    // back and put on the same dates, it exports to the same bytes.
    void ownExportReadsBackExactly()
    {
        // The stored history fixture becomes the work folder's history file, so it goes through
        // LoadHistoryFile as the program would read it.
        work_->writeFile(HistoryFileName, [] {
            QFile file(FixturePath(u"export/history.txt"_s));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        // Pinned to the date the export fixture is written for, so WeekMondays gives the same
        // weeks as in that file.
        PinToday(QDate(2026, 12, 9));
        AppState s;
        QVERIFY(LoadHistoryFile(s));
        CheckRoundTrip(s, Today());
    }

    // A fixed seed makes each round repeat exactly, so a failing history can be reproduced.
    void randomHistoriesReadBackExactly()
    {
        QRandomGenerator random(25);
        const QDate today(2026, 3, 4);
        PinToday(today);
        for (int round = 0; round < 40; ++round) {
            AppState s;
            // Between 1 and 12 weeks.
            s.TrainingHistory.resize(size_t(1 + random.bounded(12)));
            for (TrainingWeek& week : s.TrainingHistory) {
                for (TrainingDay& day : week.days) {
                    const int items = random.bounded(4);
                    for (int i = 0; i < items; ++i) {
                        // Counts run from -1 to 7 and amounts from -2 to 199, since the upper
                        // bound is exclusive. This covers distance items (-1) and counts of 0.
                        const int count = random.bounded(-1, 8);
                        const QString item = RandomText(random, false) + u'|' + QString::number(count) + u'|' +
                                             QString::number(random.bounded(-2, 200)) + u'|' +
                                             RandomText(random, false);
                        day.exercises = AppendDayItem(day.exercises, item);
                    }
                    if (random.bounded(3) == 0)
                        day.diary = RandomText(random, true);
                }
            }
            CheckRoundTrip(s, today);
            // Stops at the first failing round, so the log holds a single history to reproduce.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // line is the failedLine reported. It is 0 when the file has no line at all, including a
    // byte-order mark alone.
    void filesRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ImportStatus>("status");
        QTest::addColumn<int>("line");
        const QByteArray own = "Date,Weekday,Exercise,Count,Amount,Description,Diary\r\n";
        QTest::newRow("empty") << QByteArray() << ImportStatus::Empty << 0;
        QTest::newRow("a byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << ImportStatus::Empty << 0;
        QTest::newRow("a picture") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << ImportStatus::NotText
                                   << 1;
        QTest::newRow("Latin-1 on line 3")
            << own + "2025-08-01,Friday,Squat,3,5,,\r\n2025-08-02,Saturday,L\xE4ufe,3,5,,\r\n"
            << ImportStatus::NotText << 3;
        QTest::newRow("a header of another program")
            << QByteArray("Day,Workout,Sets\r\n2025-08-01,Legs,3\r\n") << ImportStatus::UnknownHeader << 1;
        QTest::newRow("a Hevy header without a weight column")
            << QByteArray(
                   "title,start_time,description,exercise_title,exercise_notes,reps,distance_km,duration_seconds\r\n")
            << ImportStatus::UnknownHeader << 1;
        // The history file is UTF-16LE. It is refused for its header, not as non-text, so the
        // encoding is detected before the header is checked.
        QTest::newRow("the history file itself")
            << Utf16Le(u"$0.2\r\n#61\r\n=Monday\r\nSquat|3|5|\r\n\r\n"_s) << ImportStatus::UnknownHeader << 1;
        QTest::newRow("a quote that never ends, after good rows")
            << own + "2025-08-01,Friday,Squat,3,5,,\r\n2025-08-02,Saturday,,,,,\"open\r\nand on\r\n"
            << ImportStatus::UnendedQuote << 3;
    }

    // A file refused is refused whole: no day of it is handed on.
    void filesRefused()
    {
        // Each refusal must carry its status and line, and hand on neither days nor row problems.
        QFETCH(QByteArray, bytes);
        QFETCH(ImportStatus, status);
        QFETCH(int, line);
        PinToday(QDate(2025, 9, 3));
        const CsvImport result = ReadBytes(bytes);
        QCOMPARE(result.status, status);
        QCOMPARE(result.failedLine, line);
        QVERIFY(result.days.empty());
        QVERIFY(result.problems.empty());
    }

    void missingFileCannotBeOpened()
    {
        // The relative name is resolved in the empty work folder, where no such file exists.
        QCOMPARE(ReadCsvImportFile(u"nothing-here.csv"_s).status, ImportStatus::CannotOpen);
    }

    // The header alone decides the format: the file counts as read, with zero rows and no days.
    void headerAloneGivesNothing()
    {
        const CsvImport result = ReadBytes("Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time\n");
        QCOMPARE(result.status, ImportStatus::Read);
        QCOMPARE(result.format, ImportFormat::FitNotes);
        QVERIFY(result.days.empty());
        QCOMPARE(result.rows, 0);
    }

    // Each case is the Strong header, a good row and a bad third line. The good day must survive
    // and the bad row must give exactly one problem line.
    void rowsNotUnderstood_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        const QByteArray strong =
            "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,Seconds,Notes,Workout Notes,RPE\n";
        const QByteArray good = "2025-08-01 10:00:00,W,1h,Row,1,20,10,0,0,,,\n";
        const QStringList goodDay = {u"2025-08-01"_s, u"  Row|1|10||20"_s};
        // Wraps one bad row and its expected problem into the bytes and dump for a row. Strong's
        // time of day is dropped from the date.
        auto row = [&](const QByteArray& bad, const QString& problem) {
            return QVariantList{strong + good + bad, QStringList(goodDay) << problem};
        };
        // Each problem names the header of the column at fault and quotes its text as found. A
        // too-short row instead has an empty column and its field count, 7 here.
        const QList<std::pair<const char*, QVariantList>> cases = {
            {"too few columns", row("2025-08-01 10:00:00,W,1h,Row,2,20,10\n", u"line 3: too few columns  \"7\""_s)},
            {"a date that is none",
             row("yesterday,W,1h,Row,2,20,10,0,0,,,\n", u"line 3: bad date Date \"yesterday\""_s)},
            {"a date that does not exist",
             row("2025-02-30 10:00:00,W,1h,Row,2,20,10,0,0,,,\n", u"line 3: bad date Date \"2025-02-30 10:00:00\""_s)},
            {"tomorrow", row("2025-09-04 06:00:00,W,1h,Row,2,20,10,0,0,,,\n", u"line 3: future Date \"2025-09-04\""_s)},
            {"no exercise name",
             row("2025-08-01 10:00:00,W,1h, ,2,20,10,0,0,,,\n", u"line 3: no exercise Exercise Name \" \""_s)},
            {"a weight with its unit",
             row("2025-08-01 10:00:00,W,1h,Row,2,20kg,10,0,0,,,\n", u"line 3: not a number Weight \"20kg\""_s)},
            {"thousands separated", row("2025-08-01 10:00:00,W,1h,Row,2,\"1,000.5\",10,0,0,,,\n",
                                        u"line 3: not a number Weight \"1,000.5\""_s)},
            {"half a repetition",
             row("2025-08-01 10:00:00,W,1h,Row,2,20,8.5,0,0,,,\n", u"line 3: not a number Reps \"8.5\""_s)},
            {"a negative distance",
             row("2025-08-01 10:00:00,W,1h,Row,2,0,0,-3,0,,,\n", u"line 3: not a number Distance \"-3\""_s)},
            {"seconds as words",
             row("2025-08-01 10:00:00,W,1h,Row,2,0,0,0,long,,,\n", u"line 3: not a number Seconds \"long\""_s)},
            {"a number beyond any set", row("2025-08-01 10:00:00,W,1h,Row,2,20,99999999999,0,0,,,\n",
                                            u"line 3: not a number Reps \"99999999999\""_s)},
        };
        for (const auto& [name, values] : cases)
            QTest::newRow(name) << values[0].toByteArray() << values[1].toStringList();
        QTest::newRow("a quoted line break moves the line")
            << strong + "2025-08-01 10:00:00,W,1h,Row,1,20,10,0,0,\"two\nlines\",,\n2025-08-01,W,1h,Row,2,x,10,0,0,,,\n"
            << QStringList{u"2025-08-01"_s, u"  Row|1|10||20"_s, u"  diary: Row: two⏎lines"_s,
                           u"line 4: not a number Weight \"x\""_s};
        QTest::newRow("a unit not known")
            << QByteArray("Date,Exercise,Category,Weight,Weight Unit,Reps,Distance,Distance Unit,Time\n"
                          "2025-08-01,Row,Back,20,kg,10,,,\n2025-08-01,Row,Back,20,kg,10,3,leagues,\n")
            << QStringList{u"2025-08-01"_s, u"  Row|1|10||20"_s, u"line 3: unknown unit Distance Unit \"leagues\""_s};
    }

    // The row at fault adds nothing, not even its notes; the rows around it are read as ever.
    void rowsNotUnderstood()
    {
        // Each expected dump also shows that the bad row added nothing: no item, no diary line.
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        PinToday(QDate(2025, 9, 3));
        const CsvImport result = ReadBytes(bytes);
        QCOMPARE(result.status, ImportStatus::Read);
        QCOMPARE(Dump(result), expected);
        // The per-fault counts add up to the listed problems. This holds here because every case
        // stays under the list's bound.
        QCOMPARE(std::accumulate(result.faultCounts.begin(), result.faultCounts.end(), int64_t(0)),
                 int64_t(result.problems.size()));
    }

    // A file of nothing but bad rows lists the first of them and counts them all.
    void problemListIsBounded()
    {
        // 1500 rows that all fail on the Weight column.
        PinToday(QDate(2025, 9, 3));
        QByteArray bytes = "Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time\n";
        for (int i = 0; i < 1500; ++i)
            bytes += "2025-08-01,Row,Back,heavy,10,,,\n";
        const CsvImport result = ReadBytes(bytes);
        QCOMPARE(result.status, ImportStatus::Read);
        QCOMPARE(result.problems.size(), size_t(MaxListedProblems));
        QCOMPARE(result.problems.back().line, MaxListedProblems + 1);
        QCOMPARE(result.faultCounts[size_t(ImportRowFault::BadNumber)], 1500);
        QVERIFY(result.days.empty());
    }

    // 20000 rows spread over August 1 to 9 merge into 9 days. The callback returns false if
    // progress ever goes backwards, passes the total, or names a total other than the file size.
    // That would cancel the run and fail the Read check.
    void progressAndCancel()
    {
        PinToday(QDate(2025, 9, 3));
        QByteArray bytes = "Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time\n";
        for (int i = 0; i < 20000; ++i)
            bytes += "2025-08-0" + QByteArray::number(1 + i % 9) + ",Row,Back,20,10,,,\n";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        qint64 last = 0;
        int calls = 0;
        const CsvImport all = ReadCsvImport(buffer, {}, [&](qint64 done, qint64 total) {
            ++calls;
            const bool ok = done >= last && done <= total && total == bytes.size();
            last = done;
            return ok;
        });
        QCOMPARE(all.status, ImportStatus::Read);
        // Several calls are expected across the 20000 rows, not a single one at the end.
        QVERIFY(calls >= 4);
        QCOMPARE(all.days.size(), size_t(9));

        // The same buffer is read again from its start. A callback that refuses at once must end
        // with Cancelled and no days.
        buffer.seek(0);
        const CsvImport cancelled = ReadCsvImport(buffer, {}, [](qint64, qint64) { return false; });
        QCOMPARE(cancelled.status, ImportStatus::Cancelled);
        QVERIFY(cancelled.days.empty());
    }

    // An item reads as name|count|repetitions|description|weight. Count is the number of sets, or
    // -1 for a distance, where the third field becomes the kilometres.
    void setsBecomeOneItem_data()
    {
        QTest::addColumn<QList<QVariantList>>("sets"); // kilograms, reps, kilometres, seconds
        QTest::addColumn<QString>("item");
        using Sets = QList<QVariantList>;
        QTest::newRow("alike") << Sets{{80.0, 5, 0.0, 0}, {80.0, 5, 0.0, 0}} << u"Lift|2|5||80"_s;
        // Repetitions are the most common value, and the first of equal ones: 8 and 6 give 8, and
        // 12, 10, 10 give 10. The weight is the heaviest set.
        QTest::newRow("different repetitions")
            << Sets{{60.0, 8, 0.0, 0}, {65.0, 6, 0.0, 0}} << u"Lift|2|8|60×8, 65×6|65"_s;
        QTest::newRow("the most common repetitions") << Sets{{50.0, 12, 0.0, 0}, {60.0, 10, 0.0, 0}, {60.0, 10, 0.0, 0}}
                                                     << u"Lift|3|10|50×12, 60×10, 60×10|60"_s;
        // Without loads the description lists repetitions alone and the weight field stays empty.
        QTest::newRow("without a load") << Sets{{0.0, 12, 0.0, 0}, {0.0, 10, 0.0, 0}} << u"Lift|2|12|12, 10"_s;
        QTest::newRow("loads without repetitions")
            << Sets{{24.0, 0, 0.0, 0}, {32.0, 0, 0.0, 0}} << u"Lift|2|0|24 kg, 32 kg|32"_s;
        QTest::newRow("timed, alike") << Sets{{0.0, 0, 0.0, 45}, {0.0, 0, 0.0, 45}} << u"Lift|2|0|45 s"_s;
        QTest::newRow("timed, different") << Sets{{0.0, 0, 0.0, 45}, {0.0, 0, 0.0, 60}} << u"Lift|2|0|45 s, 60 s"_s;
        QTest::newRow("a distance") << Sets{{0.0, 0, 10.0, 3000}} << u"Lift|-1|10|3000 s"_s;
        // Distances add up, so three sets of 0.4 km give 1.2. Each set keeps its distance and time
        // in the description.
        QTest::newRow("intervals") << Sets{{0.0, 0, 0.4, 90}, {0.0, 0, 0.4, 88}, {0.0, 0, 0.4, 91}}
                                   << u"Lift|-1|1.2|0.4 km 90 s, 0.4 km 88 s, 0.4 km 91 s"_s;
        QTest::newRow("a loaded carry") << Sets{{32.0, 0, 0.05, 0}} << u"Lift|-1|0.05||32"_s;
        // Negative loads compare as numbers, so -10 is the heaviest.
        QTest::newRow("assisted: the least help is the heaviest")
            << Sets{{-20.0, 8, 0.0, 0}, {-10.0, 6, 0.0, 0}} << u"Lift|2|8|-20×8, -10×6|-10"_s;
        // 32 sets of 20 to 51 kg: the description lists MaxListedSets of them and then "…", while
        // the count stays 32 and the weight is 51.
        Sets many;
        for (int i = 0; i < 32; ++i)
            many.append(QVariantList{20.0 + i, 1, 0.0, 0});
        QStringList listed;
        for (int i = 0; i < SetGroup::MaxListedSets; ++i)
            listed << QString::number(20 + i) + u"×1"_s;
        QTest::newRow("many sets") << many << u"Lift|32|1|"_s + listed.join(u", "_s) + u", …|51"_s;
    }

    void setsBecomeOneItem()
    {
        QFETCH(QList<QVariantList>, sets);
        QFETCH(QString, item);
        SetGroup group(u"Lift"_s);
        // The columns become an ImportedSet in order: kilograms, repetitions, kilometres, seconds.
        for (const QVariantList& s : sets)
            group.add(ImportedSet{s[0].toDouble(), s[1].toLongLong(), s[2].toDouble(), s[3].toLongLong()});
        QCOMPARE(DayItemText(group.item()), item);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        // A lone decimal comma is accepted, but a comma with a point, an exponent, hex, a
        // non-ASCII digit or a unit is refused. 2000000000 is refused too, though it fits an int.
        QTest::addColumn<QString>("read"); // "" absent, "-" refused, else the value
        const QList<std::pair<const char16_t*, const char16_t*>> cases = {
            {u"5", u"5"},         {u"5.5", u"5.5"},      {u"5,5", u"5.5"},   {u" 7 ", u"7"}, {u"+3", u"3"},
            {u"-2.25", u"-2.25"}, {u".5", u"0.5"},       {u"5.", u"5"},      {u"", u""},     {u"  ", u""},
            {u"abc", u"-"},       {u"1.2.3", u"-"},      {u"1,000.5", u"-"}, {u"1e3", u"-"}, {u"12kg", u"-"},
            {u"٣", u"-"},         {u"2000000000", u"-"}, {u"-", u"-"},       {u"0x10", u"-"}};
        for (const auto& [text, read] : cases)
            QTest::newRow(qPrintable(QString::fromUtf16(text))) << QString::fromUtf16(text) << QString::fromUtf16(read);
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        const std::optional<ImportNumber> n = ReadImportNumber(text);
        // Maps the three outcomes to one string: no value means refused, present false means an
        // empty field, anything else is the value with up to 6 decimals.
        const QString got = !n ? u"-"_s : !n->present ? QString() : DecimalText(n->value, 6);
        QCOMPARE(got, read);
    }

    void datesAndTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // A time after the date, with a space or a T and a Z, is ignored. Only day-month-year with
        // English month names, Sept included, is taken besides ISO.
        QTest::newRow("ISO") << u"2025-08-25"_s << QDate(2025, 8, 25);
        QTest::newRow("ISO with a time") << u"2025-08-25 09:38:12"_s << QDate(2025, 8, 25);
        QTest::newRow("ISO with T") << u"2025-08-25T23:59:59Z"_s << QDate(2025, 8, 25);
        QTest::newRow("day month year") << u"25 Aug 2025, 09:38"_s << QDate(2025, 8, 25);
        QTest::newRow("a full month name") << u"1 September 2025"_s << QDate(2025, 9, 1);
        QTest::newRow("Sept") << u"3 Sept 2025 07:00"_s << QDate(2025, 9, 3);
        QTest::newRow("a leap day") << u"29 Feb 2024"_s << QDate(2024, 2, 29);
        // Dates that do not exist, months not known, month-first order, years before 1900 and
        // trailing text all give no date.
        QTest::newRow("no leap day") << u"29 Feb 2025"_s << QDate();
        QTest::newRow("a month not known") << u"25 Aux 2025"_s << QDate();
        QTest::newRow("month first") << u"08/25/2025"_s << QDate();
        QTest::newRow("before 1900") << u"1899-12-31"_s << QDate();
        QTest::newRow("text after the date") << u"2025-08-25x"_s << QDate();
    }

    void datesAndTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // A refused date is compared as a null QDate.
        QCOMPARE(ReadImportDate(text).value_or(QDate()), date);
    }

    void durations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds"); // -1 refused, -2 absent
        // Fractions round to whole seconds (90.6 gives 91, 30.5 gives 31). "8:05" is 8 × 60 + 5 =
        // 485, and "1:02:03" is 3600 + 120 + 3 = 3723.
        QTest::newRow("seconds") << u"90"_s << 90;
        QTest::newRow("decimal seconds") << u"90.6"_s << 91;
        QTest::newRow("minutes and seconds") << u"8:05"_s << 485;
        QTest::newRow("hours") << u"1:02:03"_s << 3723;
        QTest::newRow("with a fraction") << u"0:00:30.5"_s << 31;
        QTest::newRow("empty") << u""_s << -2;
        QTest::newRow("negative") << u"-5"_s << -1;
        // Seconds past 59 after a colon are refused, as are negative values.
        QTest::newRow("sixty seconds in a minute") << u"1:75"_s << -1;
        QTest::newRow("words") << u"long"_s << -1;
    }

    void durations()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        const std::optional<ImportNumber> n = ReadImportSeconds(text);
        QCOMPARE(!n ? -1 : !n->present ? -2 : int(n->value), seconds);
    }
};

QTEST_MAIN(TestCsvImport)
#include "test_csv_import.moc"
