// The progress page's data: weekly values over fixture histories, the bars, and the personal records.
#include "base/today.h"
#include "storage/data_files.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/personal_records.h"
#include "training/progress.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Series = std::vector<double>;
// Lets Series be the type of a QTest data column.
Q_DECLARE_METATYPE(Series)

static AppState LoadRecordsFixture()
{
    // The workdir lives only inside this function; the history is loaded into the returned
    // AppState before it goes.
    TestWorkdir work;
    QFile fixture(SourceDir() + u"/tests/fixtures/storage/history_records.txt"_s);
    if (fixture.open(QIODevice::ReadOnly))
        work.writeFile(HistoryFileName, fixture.readAll());
    // Today is pinned before loading, so the current week appended to the two fixture weeks is
    // always the same one.
    PinToday(QDate(2026, 12, 9));
    AppState s;
    LoadHistoryFile(s);
    return s;
}

class TestProgress : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { PinToday(QDate()); }

    // tests/fixtures/export/history.txt: three weeks ending in the week of Wednesday 9 December 2026;
    // leading blanks, a day of blanks only, a diary-only day, distance and zero-count items, "$3" and "+7".
    void weeklyValues_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<Series>("expected");
        // Measures go through the int column and are cast back to ProgressMeasure in weeklyValues.
        const int days = int(ProgressMeasure::TrainingDays), sets = int(ProgressMeasure::Sets);
        const int reps = int(ProgressMeasure::Repetitions), km = int(ProgressMeasure::Kilometres);
        // One value per loaded week, in history order; the middle week has no training in every
        // row.
        QTest::newRow("training days") << days << QString() << Series{2, 0, 2};
        QTest::newRow("sets, distance and zero counts left out") << sets << QString() << Series{7, 0, 10};
        QTest::newRow("repetitions are sets times amount") << reps << QString() << Series{78, 0, 91};
        QTest::newRow("kilometres of distance items") << km << QString() << Series{5, 0, 12};
        QTest::newRow("days of one exercise") << days << u"Kniebeugen"_s << Series{1, 0, 1};
        QTest::newRow("sets of one exercise") << sets << u"Kniebeugen"_s << Series{3, 0, 5};
        QTest::newRow("name behind leading blanks") << days << u"Liegestütze"_s << Series{1, 0, 0};
        QTest::newRow("name with a comma") << reps << u"Rudern, sitzend"_s << Series{0, 0, 30};
        QTest::newRow("kilometres of one run") << km << u"Laufen"_s << Series{5, 0, 12};
        // A set exercise adds no kilometres even though it has amounts.
        QTest::newRow("no kilometres in a set exercise") << km << u"Kniebeugen"_s << Series{0, 0, 0};
        // "Knie" does not match "Kniebeugen", so exercise names must match whole.
        QTest::newRow("a name is matched whole") << days << u"Knie"_s << Series{0, 0, 0};
        // The fixture has no weights, so volume is zero in every week.
        QTest::newRow("no weights, no volume") << int(ProgressMeasure::Volume) << QString() << Series{0, 0, 0};
    }

    void weeklyValues()
    {
        QFETCH(int, measure);
        QFETCH(QString, exercise);
        QFETCH(Series, expected);
        TestWorkdir work;
        QFile fixture(SourceDir() + u"/tests/fixtures/export/history.txt"_s);
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        work.writeFile(HistoryFileName, fixture.readAll());
        PinToday(QDate(2026, 12, 9));
        AppState s;
        QVERIFY(LoadHistoryFile(s));
        // Three weeks must be loaded, because every expected Series has three values.
        QCOMPARE(WeekCount(s), 3);
        QCOMPARE(WeeklyProgress(s.TrainingHistory, ProgressMeasure(measure), exercise), expected);
    }

    // tests/fixtures/storage/history_records.txt: two weeks from Monday 23 November 2026 with weights
    // and decimal distances, then the current week (9 December 2026) appended empty. Worked by hand.
    void weightsAndDecimals_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<Series>("expected");
        // The last week is the empty current week, so every measure ends with 0 there.
        QTest::newRow("decimal kilometres") << int(ProgressMeasure::Kilometres) << QString() << Series{15.75, 10.25, 0};
        // Each week's volume is the sum of sets × repetitions × kg over its items; Bench's 1440
        // and 1500 are parts of the two totals.
        QTest::newRow("volume: sets x repetitions x kg")
            << int(ProgressMeasure::Volume) << QString() << Series{1500 + 2250 + 115 + 1440, 2280 + 1500, 0};
        QTest::newRow("volume of one exercise") << int(ProgressMeasure::Volume) << u"Bench"_s << Series{1440, 1500, 0};
        // The heaviest weight is the week's maximum, not a sum.
        QTest::newRow("heaviest weight of the week")
            << int(ProgressMeasure::HeaviestWeight) << QString() << Series{115, 95, 0};
        // Pull-ups have no weight but still count repetitions: 3 sets × 12 gives 36.
        QTest::newRow("repetitions of sets without weights")
            << int(ProgressMeasure::Repetitions) << u"Pull-up"_s << Series{0, 36, 0};
    }

    void weightsAndDecimals()
    {
        QFETCH(int, measure);
        QFETCH(QString, exercise);
        QFETCH(Series, expected);
        AppState s = LoadRecordsFixture();
        QCOMPARE(WeeklyProgress(s.TrainingHistory, ProgressMeasure(measure), exercise), expected);
    }

    void personalRecords()
    {
        const AppState s = LoadRecordsFixture();
        const QDate today = Today();
        const auto record = [](const char16_t* exercise, RecordKind kind, double value, const QDate& date) {
            return PersonalRecord{QString::fromUtf16(exercise), kind, value, date};
        };
        using K = RecordKind;
        const std::vector<PersonalRecord> all = {
            record(u"Squat", K::MostRepetitions, 8, {2026, 12, 1}),
            record(u"Squat", K::MostSets, 5, {2026, 11, 25}),
            record(u"Squat", K::HeaviestWeight, 115, {2026, 11, 27}),
            record(u"Squat", K::OneRepMax, 95 * (1 + 8 / 30.0), {2026, 12, 1}),
            // 10.25 km again on 3 December: the first day keeps the record.
            record(u"Run", K::LongestDistance, 10.25, {2026, 11, 27}),
            record(u"Bench", K::MostRepetitions, 8, {2026, 11, 25}),
            record(u"Bench", K::MostSets, 4, {2026, 12, 1}),
            record(u"Bench", K::HeaviestWeight, 62.5, {2026, 12, 1}),
            record(u"Bench", K::OneRepMax, 60 * (1 + 8 / 30.0), {2026, 11, 25}),
            record(u"Pull-up", K::MostRepetitions, 12, {2026, 12, 5}),
            record(u"Pull-up", K::MostSets, 3, {2026, 12, 5}),
        };
        // The whole list is compared, so the records' order and their dates both matter.
        QCOMPARE(PersonalRecords(s, QString(), today), all);
        // Elements 5 to 8 are exactly the four Bench records.
        QCOMPARE(PersonalRecords(s, u"Bench"_s, today), std::vector<PersonalRecord>(all.begin() + 5, all.begin() + 9));
        QVERIFY(PersonalRecords(s, u"Rowing"_s, today).empty());
    }

    void oneRepMaximum_data()
    {
        QTest::addColumn<double>("weight");
        QTest::addColumn<int>("repetitions");
        QTest::addColumn<double>("estimate");
        // The formula would give 140 × 31/30 ≈ 144.67, so a single repetition is returned
        // unchanged.
        QTest::newRow("a single repetition is its own") << 140.0 << 1 << 140.0;
        QTest::newRow("five at 100 kg") << 100.0 << 5 << 100 * (1 + 5 / 30.0);
        // 60 × (1 + 10/30) = 80.
        QTest::newRow("ten at 60 kg") << 60.0 << 10 << 80.0;
        QTest::newRow("no repetitions") << 100.0 << 0 << 0.0;
        QTest::newRow("no weight") << 0.0 << 5 << 0.0;
    }
    void oneRepMaximum()
    {
        QFETCH(double, weight);
        QFETCH(int, repetitions);
        QTEST(EstimatedOneRepMax(weight, repetitions), "estimate");
    }

    void weeksGroupIntoBars_data()
    {
        QTest::addColumn<int>("weekCount");
        QTest::addColumn<int>("maxBars");
        QTest::addColumn<int>("weeksPerBar");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("oldestBarWeeks");
        // Worked: 101 weeks with room for 100 bars take 2 weeks per bar, giving 51 bars, and the
        // oldest holds 101 − 50 × 2 = 1 week. 520 / 13 is exactly 40 full bars, while 10000 = 96 ×
        // 104 + 16 leaves 16 weeks in the oldest bar. With no room, 13 weeks per bar still yields
        // one bar of 10 weeks.
        QTest::newRow("one week") << 1 << 100 << 1 << 1 << 1;
        QTest::newRow("room for every week") << 100 << 100 << 1 << 100 << 1;
        QTest::newRow("one week too many") << 101 << 100 << 2 << 51 << 1;
        QTest::newRow("ten years") << 520 << 119 << 13 << 40 << 13;
        QTest::newRow("ten years and a week") << 521 << 119 << 13 << 41 << 1;
        QTest::newRow("10,000 weeks") << 10000 << 119 << 104 << 97 << 16;
        QTest::newRow("no room at all") << 10 << 0 << 13 << 1 << 10;
    }

    void weeksGroupIntoBars()
    {
        QFETCH(int, weekCount);
        QFETCH(int, maxBars);
        QFETCH(int, weeksPerBar);
        QFETCH(int, bars);
        QFETCH(int, oldestBarWeeks);
        Series perWeek(static_cast<size_t>(weekCount));
        for (int w = 0; w < weekCount; ++w)
            perWeek[size_t(w)] = w % 8; // 0 ... 7
        QCOMPARE(WeeksPerBar(weekCount, maxBars), weeksPerBar);
        const std::vector<ProgressBar> grouped = GroupWeeks(perWeek, maxBars);
        QCOMPARE(int(grouped.size()), bars);
        // The front bar is the oldest and takes the leftover weeks.
        QCOMPARE(grouped.front().weeks, oldestBarWeeks);
        // The bars cover every week once, in order, and each holds the average of its weeks, or for
        // a measure of the heaviest their highest value.
        const std::vector<ProgressBar> highest = GroupWeeks(perWeek, maxBars, true);
        QCOMPARE(highest.size(), grouped.size());
        int next = 0;
        for (size_t b = 0; b < grouped.size(); ++b) {
            const ProgressBar& bar = grouped[b];
            QCOMPARE(bar.firstWeek, next);
            QCOMPARE(highest[b].firstWeek, next);
            double sum = 0;
            double top = 0;
            for (int w = bar.firstWeek; w < bar.firstWeek + bar.weeks; ++w) {
                sum += perWeek[size_t(w)];
                top = std::max(top, perWeek[size_t(w)]);
            }
            // The expected average is computed as sum / weeks, the same way, so an exact
            // comparison is used.
            QCOMPARE(bar.perWeek, sum / bar.weeks);
            QCOMPARE(highest[b].perWeek, top);
            next += bar.weeks;
        }
        // Covering every week once means the bar sizes add up to weekCount.
        QCOMPARE(next, weekCount);
    }
};

QTEST_MAIN(TestProgress)
#include "test_progress.moc"
