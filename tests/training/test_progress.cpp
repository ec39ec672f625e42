// The progress chart's data: weekly values over a fixture history, the weeks' Mondays, the bars.
#include "base/today.h"
#include "storage/data_files.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/progress.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Series = std::vector<int64_t>;
Q_DECLARE_METATYPE(Series)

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
        const int days = int(ProgressMeasure::TrainingDays), sets = int(ProgressMeasure::Sets);
        const int reps = int(ProgressMeasure::Repetitions), km = int(ProgressMeasure::Kilometres);
        QTest::newRow("training days") << days << QString() << Series{2, 0, 2};
        QTest::newRow("sets, distance and zero counts left out") << sets << QString() << Series{7, 0, 10};
        QTest::newRow("repetitions are sets times amount") << reps << QString() << Series{78, 0, 91};
        QTest::newRow("kilometres of distance items") << km << QString() << Series{5, 0, 12};
        QTest::newRow("days of one exercise") << days << u"Kniebeugen"_s << Series{1, 0, 1};
        QTest::newRow("sets of one exercise") << sets << u"Kniebeugen"_s << Series{3, 0, 5};
        QTest::newRow("name behind leading blanks") << days << u"Liegestütze"_s << Series{1, 0, 0};
        QTest::newRow("name with a comma") << reps << u"Rudern, sitzend"_s << Series{0, 0, 30};
        QTest::newRow("kilometres of one run") << km << u"Laufen"_s << Series{5, 0, 12};
        QTest::newRow("no kilometres in a set exercise") << km << u"Kniebeugen"_s << Series{0, 0, 0};
        QTest::newRow("a name is matched whole") << days << u"Knie"_s << Series{0, 0, 0};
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
        QCOMPARE(WeekCount(s), 3);
        QCOMPARE(WeeklyProgress(s.TrainingHistory, ProgressMeasure(measure), exercise), expected);
    }

    void mondaysCountBackFromThisWeek_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("weekCount");
        QTest::addColumn<int>("week");
        QTest::addColumn<QDate>("monday");
        QTest::newRow("newest week, on a Wednesday") << QDate(2026, 12, 9) << 3 << 2 << QDate(2026, 12, 7);
        QTest::newRow("newest week, on its Monday") << QDate(2026, 12, 7) << 3 << 2 << QDate(2026, 12, 7);
        QTest::newRow("newest week, on its Sunday") << QDate(2026, 12, 13) << 3 << 2 << QDate(2026, 12, 7);
        QTest::newRow("oldest of three") << QDate(2026, 12, 9) << 3 << 0 << QDate(2026, 11, 23);
        QTest::newRow("across the turn of the year") << QDate(2027, 1, 6) << 3 << 0 << QDate(2026, 12, 21);
        QTest::newRow("10,000 weeks back") << QDate(2026, 12, 9) << 10001 << 0 << QDate(2026, 12, 7).addDays(-70000);
    }

    void mondaysCountBackFromThisWeek()
    {
        QFETCH(QDate, today);
        QFETCH(int, weekCount);
        QFETCH(int, week);
        QFETCH(QDate, monday);
        QCOMPARE(WeekMonday(today, weekCount, week), monday);
    }

    void weeksGroupIntoBars_data()
    {
        QTest::addColumn<int>("weekCount");
        QTest::addColumn<int>("maxBars");
        QTest::addColumn<int>("weeksPerBar");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("oldestBarWeeks");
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
        QCOMPARE(grouped.front().weeks, oldestBarWeeks);
        // The bars cover every week once, in order, and each holds the average of its weeks.
        int next = 0;
        for (const ProgressBar& bar : grouped) {
            QCOMPARE(bar.firstWeek, next);
            double sum = 0;
            for (int w = bar.firstWeek; w < bar.firstWeek + bar.weeks; ++w)
                sum += double(perWeek[size_t(w)]);
            QCOMPARE(bar.perWeek, sum / bar.weeks);
            next += bar.weeks;
        }
        QCOMPARE(next, weekCount);
    }
};

QTEST_MAIN(TestProgress)
#include "test_progress.moc"
