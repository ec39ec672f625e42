// Putting imported days into the history and the catalogue: weeks found and added by their Mondays,
// names matched to the catalogue, items already there skipped, diaries appended, and this program's
// own export read back into an empty folder giving the same export.
#include "base/today.h"
#include "storage/csv_import.h"
#include "storage/data_files.h"
#include "storage/history_csv.h"
#include "storage/history_import.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/exercise_item.h"
#include "training/week_dates.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

CsvImport ReadBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadCsvImport(buffer);
}

const QByteArray OwnHeader = "Date,Weekday,Exercise,Count,Amount,Description,Diary\r\n";

// A history of weeks weeks whose newest one holds today, as start-up leaves it.
AppState HistoryOf(int weeks)
{
    AppState s;
    const QDate today = Today();
    for (int week = 0; week < weeks; ++week)
        AddWeek(s, WeekStartOf(MondayOf(today).addDays(7 * (week - weeks + 1))));
    s.SelectedWeek = weeks - 1;
    return s;
}

// The days of the history as lines: the date, then the day's exercises text and diary.
QStringList Days(const AppState& s)
{
    QStringList out;
    const std::vector<QDate> mondays = WeekMondays(s, Today());
    for (size_t w = 0; w < mondays.size(); ++w) {
        for (int d = 0; d < 7; ++d) {
            const TrainingDay& day = s.TrainingHistory[w].days[size_t(d)];
            if (day.exercises.isEmpty() && day.diary.isEmpty())
                continue;
            out << mondays[w].addDays(d).toString(Qt::ISODate) + u": "_s + day.exercises +
                       (day.diary.isEmpty() ? QString() : u" / "_s + QString(day.diary).replace(u"\r\n"_s, u"⏎"_s));
        }
    }
    return out;
}

QStringList Names(const AppState& s)
{
    QStringList names;
    for (const ExerciseEntry& e : s.ExerciseCatalogue)
        names << ExerciseItemText(e);
    return names;
}

QString RandomText(QRandomGenerator& random, bool diary)
{
    static const QStringList pieces = {u"Kniebeugen"_s, u"Rudern, sitzend"_s, u"\"Kabel\""_s, u"Süd"_s,
                                       u" leading"_s,   u"trailing "_s,       u"a;b"_s,       u"5,5"_s,
                                       u"übung"_s,      u"Übung"_s,           u"x"_s,         u"💪"_s};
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

class TestHistoryImport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work_;

  private Q_SLOTS:
    void init()
    {
        work_ = std::make_unique<TestWorkdir>(false);
        PinToday(QDate(2026, 3, 4)); // a Wednesday
    }
    void cleanup()
    {
        work_.reset();
        PinToday(QDate());
    }

    // Export, import into an empty folder, export again: the same bytes, whatever the history
    // holds (weights, decimal distances, names that differ only in letter case: the file's
    // spelling stays).
    void ownExportRoundTrip()
    {
        QRandomGenerator random(2501);
        for (int round = 0; round < 30; ++round) {
            AppState original = HistoryOf(1 + random.bounded(70));
            for (TrainingWeek& week : original.TrainingHistory) {
                for (TrainingDay& day : week.days) {
                    if (random.bounded(3) != 0)
                        continue;
                    const int items = random.bounded(4);
                    for (int i = 0; i < items; ++i) {
                        const int count = random.bounded(-1, 8);
                        day.exercises =
                            AppendDayItem(day.exercises, RandomText(random, false) + u'|' + QString::number(count) +
                                                             u'|' + QString::number(random.bounded(-2, 200)) + u'|' +
                                                             RandomText(random, false));
                    }
                    if (random.bounded(3) == 0)
                        day.diary = RandomText(random, true);
                }
            }
            const QByteArray exported = HistoryCsv(original, Today());
            QVERIFY(exported.startsWith("Date,Weekday,Exercise,Count,Amount,Description,Diary,Weight\r\n"));
            const CsvImport imported = ReadBytes(exported);
            QCOMPARE(imported.status, ImportStatus::Read);
            QVERIFY(imported.problems.empty());

            AppState empty = HistoryOf(1);
            ApplyImport(empty, imported.days);
            QCOMPARE(HistoryCsv(empty, Today()), exported);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The second import of a file finds everything there: it adds nothing and says so.
    void twiceImportedIsOnce()
    {
        AppState s = HistoryOf(3);
        s.ExerciseCatalogue.push_back({u"Squat"_s, 5, 5, u"low bar"_s});
        const CsvImport file =
            ReadBytes(OwnHeader + "2026-02-16,Monday,Squat,5,5,,\r\n2026-02-16,Monday,Squat,5,5,again,\r\n"
                                  "2026-02-16,Monday,Row,3,12,,\"Felt good\r\nslept well\"\r\n"
                                  "2026-03-03,Tuesday,,,,,Rest\r\n");
        const ImportSummary first = ApplyImport(s, file.days);
        QCOMPARE(first.items, 3);
        QCOMPARE(first.diaries, 2);
        QCOMPARE(first.days, 2);
        QCOMPARE(first.newExercises, QStringList{u"Row"_s});
        const AppState once = s;

        const ImportSummary second = ApplyImport(s, file.days);
        QCOMPARE(second.items, 0);
        QCOMPARE(second.diaries, 0);
        QCOMPARE(second.days, 0);
        QCOMPARE(second.duplicates, 3);
        QVERIFY(second.newExercises.isEmpty());
        QCOMPARE(s.TrainingHistory, once.TrainingHistory);
        QCOMPARE(s.ExerciseCatalogue, once.ExerciseCatalogue);
    }

    // An item is there already when its name (ignoring case and blanks around it) and its numbers
    // are; the description does not count. Each item the day held matches one imported item.
    void duplicatesAreSkipped_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("duplicates");
        QTest::newRow("same name and numbers")
            << u"Squat|3|5|slow"_s << QByteArray("Squat,3,5,fast,") << u"Squat|3|5|slow"_s << 1;
        QTest::newRow("letter case and blanks")
            << u"Squat|3|5|"_s << QByteArray("\" squat \",3,5,,") << u"Squat|3|5|"_s << 1;
        QTest::newRow("another count") << u"Squat|3|5|"_s << QByteArray("Squat,4,5,,") << u"Squat|3|5|\\Squat|4|5|"_s
                                       << 0;
        QTest::newRow("twice in the file, once on the day")
            << u"Squat|3|5|"_s << QByteArray("Squat,3,5,,\r\n2026-03-02,Monday,Squat,3,5,,")
            << u"Squat|3|5|\\Squat|3|5|"_s << 1;
        QTest::newRow("a distance with decimals")
            << u"Run|-1|5.5|"_s << QByteArray("Run,-1,5.5,park,\r\n2026-03-02,Monday,Run,-1,5,,")
            << u"Run|-1|5.5|\\Run|-1|5|"_s << 1;
        QTest::newRow("a day of blanks") << u"  "_s << QByteArray("Squat,3,5,,") << u"Squat|3|5|"_s << 0;
    }

    void duplicatesAreSkipped()
    {
        QFETCH(QString, day);
        QFETCH(QByteArray, rows);
        QFETCH(QString, after);
        QFETCH(int, duplicates);
        AppState s = HistoryOf(1);
        s.ExerciseCatalogue.push_back({u"Squat"_s, 3, 5, QString()});
        s.TrainingHistory[0].days[0].exercises = day;
        const ImportSummary summary = ApplyImport(s, ReadBytes(OwnHeader + "2026-03-02,Monday," + rows + "\r\n").days);
        QCOMPARE(s.TrainingHistory[0].days[0].exercises, after);
        QCOMPARE(summary.duplicates, duplicates);
    }

    // Names the catalogue holds take its spelling; others are added once, with the numbers of their
    // first item, in the order first met, and keep the file's spelling in the days.
    void catalogueMatching()
    {
        AppState s = HistoryOf(2);
        s.ExerciseCatalogue.push_back({u"Bench Press"_s, 3, 8, u"flat"_s});
        const CsvImport file = ReadBytes(
            "Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time\n"
            "2026-02-23,  bench PRESS ,Chest,60,8,,,\n2026-02-23,Dips,Chest,0,10,,,\n2026-02-23,Dips,Chest,0,10,,,\n"
            "2026-02-24,dips,Chest,0,12,,,\n2026-02-24,Running,Cardio,,,5.5,km,\n");
        QCOMPARE(file.status, ImportStatus::Read);
        const ImportSummary summary = ApplyImport(s, file.days);
        QCOMPARE(summary.newExercises, (QStringList{u"Dips"_s, u"Running"_s}));
        QCOMPARE(Names(s), (QStringList{u"Bench Press|3|8|flat"_s, u"Dips|2|10|"_s, u"Running|-1|5.5|"_s}));
        QCOMPARE(Days(s), (QStringList{u"2026-02-23: Bench Press|1|8||60\\Dips|2|10|"_s,
                                       u"2026-02-24: dips|1|12|\\Running|-1|5.5|"_s}));
    }

    // A diary text goes after the day's own on a line of its own, and only when the diary does not
    // hold it yet; a diary is never replaced.
    void diariesAreAppended_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("added");
        QTest::newRow("an empty diary") << QString() << u"Legs⏎heavy"_s << 1;
        QTest::newRow("a diary of its own") << u"Mine"_s << u"Mine⏎Legs⏎heavy"_s << 1;
        QTest::newRow("ending in a line break") << u"Mine\r\n"_s << u"Mine⏎Legs⏎heavy"_s << 1;
        QTest::newRow("holding the text") << u"Mine\r\nLegs\r\nheavy\r\nmore"_s << u"Mine⏎Legs⏎heavy⏎more"_s << 0;
    }

    void diariesAreAppended()
    {
        QFETCH(QString, diary);
        QFETCH(QString, after);
        QFETCH(int, added);
        AppState s = HistoryOf(1);
        s.TrainingHistory[0].days[1].diary = diary;
        const ImportSummary summary =
            ApplyImport(s, ReadBytes(OwnHeader + "2026-03-03,Tuesday,,,,,\"Legs\nheavy\"\r\n").days);
        QCOMPARE(QString(s.TrainingHistory[0].days[1].diary).replace(u"\r\n"_s, u"⏎"_s), after);
        QCOMPARE(summary.diaries, added);
    }

    // Days before the first stored week extend the history backwards week by week, across the turn
    // of a year; the weeks keep their Mondays through saving and loading, and the selected week and
    // the diary editor's week stay the weeks they were.
    void datesBeforeTheFirstWeek()
    {
        PinToday(QDate(2026, 1, 14)); // a Wednesday; this week's Monday is 12 January
        AppState s = HistoryOf(2);    // Mondays 5 and 12 January 2026
        s.TrainingHistory[1].days[2].exercises = u"Row|3|10|"_s;
        s.DiaryWeek = 1;
        s.DiaryDay = 2;
        const CsvImport file =
            ReadBytes(OwnHeader + "2025-12-23,Tuesday,Squat,3,5,,\r\n2026-01-01,Thursday,,,,,New year\r\n");
        const ImportSummary summary = ApplyImport(s, file.days);
        QCOMPARE(summary.weeksAdded, 2);
        QCOMPARE(summary.first, QDate(2025, 12, 23));
        QCOMPARE(summary.last, QDate(2026, 1, 1));
        QCOMPARE(WeekCount(s), 4);
        QCOMPARE(s.TrainingHistory[0].weekStart, 356); // 22 December 2025
        QCOMPARE(s.TrainingHistory[1].weekStart, 363); // 29 December 2025
        QCOMPARE(s.SelectedWeek, 3);
        QCOMPARE(s.DiaryWeek, 3);
        const QStringList expected = {u"2025-12-23: Squat|3|5|"_s, u"2026-01-01:  / New year"_s,
                                      u"2026-01-14: Row|3|10|"_s};
        QCOMPARE(Days(s), expected);

        QVERIFY(WriteHistoryFile(HistoryFileName, s.TrainingHistory, s.DayKeys));
        AppState loaded;
        QVERIFY(LoadHistoryFile(loaded));
        QCOMPARE(loaded.TrainingHistory, s.TrainingHistory);
        QCOMPARE(Days(loaded), expected);
    }

    // Weeks missing between two stored weeks, or after the newest, are added up to the day; the
    // weeks after a gap keep their place as the selected one and the diary's.
    void gapsAndLaterWeeks()
    {
        PinToday(QDate(2025, 7, 20));
        AppState s;
        AddWeek(s, WeekStartOf(QDate(2025, 6, 2)));
        AddWeek(s, WeekStartOf(QDate(2025, 6, 30)));
        s.NewestMonday = QDate(2025, 6, 30);
        s.TrainingHistory[1].days[0].exercises = u"Row|3|10|"_s;
        s.SelectedWeek = 1;
        s.DiaryWeek = 1;
        const CsvImport file = ReadBytes(OwnHeader + "2025-06-18,Wednesday,Squat,3,5,,\r\n"
                                                     "2025-07-20,Sunday,Run,-1,5.25,,\r\n");
        const ImportSummary summary = ApplyImport(s, file.days);
        QCOMPARE(summary.weeksAdded, 5);
        QCOMPARE(WeekMondays(s, Today()),
                 (std::vector<QDate>{QDate(2025, 6, 2), QDate(2025, 6, 9), QDate(2025, 6, 16), QDate(2025, 6, 23),
                                     QDate(2025, 6, 30), QDate(2025, 7, 7), QDate(2025, 7, 14)}));
        QCOMPARE(s.NewestMonday, QDate(2025, 7, 14));
        QCOMPARE(s.SelectedWeek, 4);
        QCOMPARE(s.DiaryWeek, 4);
        QCOMPARE(Days(s),
                 (QStringList{u"2025-06-18: Squat|3|5|"_s, u"2025-06-30: Row|3|10|"_s, u"2025-07-20: Run|-1|5.25|"_s}));
    }

    // The preview is what the import then does, and changes nothing itself.
    void previewChangesNothing()
    {
        AppState s = HistoryOf(2);
        const CsvImport file = ReadBytes(OwnHeader + "2025-12-01,Monday,Squat,3,5,,Cold\r\n");
        const AppState before = s;
        const ImportSummary preview = PreviewImport(s, file.days);
        QCOMPARE(s.TrainingHistory, before.TrainingHistory);
        QCOMPARE(s.ExerciseCatalogue, before.ExerciseCatalogue);
        QCOMPARE(ApplyImport(s, file.days), preview);
        QCOMPARE(preview.weeksAdded, 12);
    }
};

QTEST_MAIN(TestHistoryImport)
#include "test_history_import.moc"
