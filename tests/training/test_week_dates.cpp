// The dates of the stored weeks: counted back from the newest week's Monday through the weekStart
// values (gaps and turns of the year included), the weeks appended after a break of any length when
// ini.ini knows the newest week's date, and weeks put before the first.
#include "base/today.h"
#include "storage/config.h"
#include "storage/data_files.h"
#include "storage/history_csv.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/week_dates.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using Dates = QList<QDate>;

AppState History(const QList<int>& weekStarts, const QDate& newestMonday = {})
{
    AppState s;
    for (int start : weekStarts)
        AddWeek(s, start);
    s.NewestMonday = newestMonday;
    return s;
}

Dates Mondays(const AppState& s, const QDate& today)
{
    const std::vector<QDate> mondays = WeekMondays(s, today);
    return Dates(mondays.begin(), mondays.end());
}

// The history file of weeks that each hold one squat on Monday.
QByteArray HistoryFile(const QList<int>& weekStarts)
{
    QString text = u"$0.2\r\n"_s;
    for (int start : weekStarts) {
        text += u'#' + QString::number(start) + u"\r\n"_s;
        for (const QString& key : AppState::DayKeys)
            text += u'=' + key + u"\r\n"_s + (key == u"Monday"_s ? u"Squat|3|5||100"_s : QString()) + u"\r\n\r\n"_s;
    }
    return Utf16Le(text);
}

} // namespace

class TestWeekDates : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { PinToday(QDate()); }

    void mondays_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<int>>("weekStarts");
        QTest::addColumn<QDate>("newestMonday");
        QTest::addColumn<Dates>("mondays");
        const QDate none;
        QTest::newRow("this week and two before, on a Wednesday")
            << QDate(2026, 12, 9) << QList<int>{327, 334, 341} << none
            << Dates{{2026, 11, 23}, {2026, 11, 30}, {2026, 12, 7}};
        QTest::newRow("on the newest week's Sunday")
            << QDate(2026, 12, 13) << QList<int>{334, 341} << none << Dates{{2026, 11, 30}, {2026, 12, 7}};
        QTest::newRow("across the turn of the year, each Monday's own day")
            << QDate(2027, 1, 6) << QList<int>{355, 362, 4} << none
            << Dates{{2026, 12, 21}, {2026, 12, 28}, {2027, 1, 4}};
        QTest::newRow("across the turn of the year, counted on past the year's end")
            << QDate(2027, 1, 6) << QList<int>{355, 362, 369} << none
            << Dates{{2026, 12, 21}, {2026, 12, 28}, {2027, 1, 4}};
        QTest::newRow("a newest week begun in the old year (0 or below)")
            << QDate(2027, 1, 1) << QList<int>{355, -3} << none << Dates{{2026, 12, 21}, {2026, 12, 28}};
        QTest::newRow("a gap of two weeks keeps its length")
            << QDate(2026, 4, 8) << QList<int>{61, 68, 89, 96} << none
            << Dates{{2026, 3, 2}, {2026, 3, 9}, {2026, 3, 30}, {2026, 4, 6}};
        QTest::newRow("a gap across the turn of the year") << QDate(2026, 1, 14) << QList<int>{328, 335, 12} << none
                                                           << Dates{{2025, 11, 24}, {2025, 12, 1}, {2026, 1, 12}};
        QTest::newRow("a gap of 52 weeks")
            << QDate(2026, 3, 4) << QList<int>{62, 61} << none << Dates{{2025, 3, 3}, {2026, 3, 2}};
        QTest::newRow("a week start that names no Monday is the week before")
            << QDate(2026, 12, 9) << QList<int>{1000, 341} << none << Dates{{2026, 11, 30}, {2026, 12, 7}};
        QTest::newRow("the newest week's date from ini.ini")
            << QDate(2026, 12, 13) << QList<int>{146, 153} << QDate(2025, 6, 2) << Dates{{2025, 5, 26}, {2025, 6, 2}};
        QTest::newRow("a date that is not the newest week's is not used")
            << QDate(2026, 12, 9) << QList<int>{334, 341} << QDate(2025, 6, 2) << Dates{{2026, 11, 30}, {2026, 12, 7}};
        QTest::newRow("a newest week after this one (clock set back)")
            << QDate(2026, 12, 9) << QList<int>{341, 348} << none << Dates{{2026, 12, 7}, {2026, 12, 14}};
        // As the history load left it after a year's break without the date: the appended weeks
        // counted on by plain numbers; the newest is this week, the stored training keeps its year.
        QTest::newRow("appended by plain numbers after a long break")
            << QDate(2026, 12, 13) << QList<int>{146, 153, 160, 342} << none
            << Dates{{2025, 5, 26}, {2025, 6, 2}, {2025, 6, 9}, {2026, 12, 7}};
        QTest::newRow("no week") << QDate(2026, 12, 9) << QList<int>{} << none << Dates{};
    }

    void mondays()
    {
        QFETCH(QDate, today);
        QFETCH(QList<int>, weekStarts);
        QFETCH(QDate, newestMonday);
        QFETCH(Dates, mondays);
        QCOMPARE(Mondays(History(weekStarts, newestMonday), today), mondays);
    }

    void tenThousandWeeksBack()
    {
        const QDate today(2026, 12, 9);
        AppState s;
        QDate monday = QDate(2026, 12, 7).addDays(-7 * 10000);
        for (int week = 0; week <= 10000; ++week, monday = monday.addDays(7))
            AddWeek(s, WeekStartOf(monday));
        const std::vector<QDate> mondays = WeekMondays(s, today);
        QCOMPARE(mondays.back(), QDate(2026, 12, 7));
        QCOMPARE(mondays.front(), QDate(2026, 12, 7).addDays(-70000));
        for (size_t week = 1; week < mondays.size(); ++week)
            QCOMPARE(mondays[week - 1].daysTo(mondays[week]), 7);
    }

    // Trained from 16 December 2024, back 70 weeks later (two New Years on): with the newest week's
    // date in ini.ini exactly the 70 weeks are appended and every week keeps its date; without it the
    // week starts alone count about a year less.
    void breakOfSeventyWeeks_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("appended");
        QTest::addColumn<QDate>("firstMonday");
        QTest::newRow("with the date") << QByteArray("NewestWeek = 2024-12-16\r\n") << 70 << QDate(2024, 12, 9);
        QTest::newRow("without it") << QByteArray("Backups = 85\r\n") << 18 << QDate(2024, 12, 9);
        QTest::newRow("a date that is no Monday")
            << QByteArray("NewestWeek = 2024-12-17\r\n") << 18 << QDate(2024, 12, 9);
        QTest::newRow("not a date") << QByteArray("NewestWeek = soon\r\n") << 18 << QDate(2024, 12, 9);
    }

    void breakOfSeventyWeeks()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, appended);
        QFETCH(QDate, firstMonday);
        TestWorkdir work;
        PinToday(QDate(2026, 4, 22)); // a Wednesday; 16 December 2024 + 70 weeks is 20 April 2026
        work.writeFile(ConfigFileName, ini);
        work.writeFile(HistoryFileName, HistoryFile({344, 351})); // 9 and 16 December 2024
        AppState s;
        QVERIFY(ReadConfigFile(s, ConfigFileName));
        QCOMPARE(LoadHistoryFile(s), 1);
        QCOMPARE(WeekCount(s), 2 + appended);
        QCOMPARE(s.Stats.emptyDays, 2 * 6 + 7 * appended);
        const std::vector<QDate> mondays = WeekMondays(s, Today());
        QCOMPARE(mondays.back(), QDate(2026, 4, 20));
        QCOMPARE(mondays.front(), firstMonday);
        QCOMPARE(mondays[1], QDate(2024, 12, 16));
        QVERIFY(HistoryCsv(s, Today()).contains("\r\n2024-12-16,Monday,Squat,3,5,,,100\r\n"));
        QCOMPARE(s.NewestMonday, QDate(2026, 4, 20));
    }

    // At every save ini.ini records the newest week's Monday: after a break of years the next start
    // dates the history from it.
    void theSaveRecordsTheNewestWeek()
    {
        TestWorkdir work;
        PinToday(QDate(2025, 6, 4));
        work.writeFile(HistoryFileName, HistoryFile({146, 153})); // 26 May and 2 June 2025
        AppState s;
        QCOMPARE(LoadHistoryFile(s), 1);
        QVERIFY(SaveHistoryFile(s, false));
        SaveConfig(s);
        QVERIFY(work.readFile(ConfigFileName).endsWith("Backups = 85\r\nNewestWeek = 2025-06-02\r\n"));

        PinToday(QDate(2026, 12, 13));
        AppState later;
        QVERIFY(ReadConfigFile(later, ConfigFileName));
        QCOMPARE(LoadHistoryFile(later), 1);
        QCOMPARE(WeekCount(later), 2 + 79);
        QCOMPARE(WeekMondays(later, Today()).front(), QDate(2025, 5, 26));
        QVERIFY(HistoryCsv(later, Today()).contains("\r\n2025-06-02,Monday,Squat,3,5,,,100\r\n"));
    }

    void weeksBeforeTheFirst()
    {
        PinToday(QDate(2026, 1, 7));
        AppState s = History({363, 5}); // 29 December 2025, 5 January 2026
        s.SelectedWeek = 1;
        s.DiaryWeek = 0;
        AddWeeksBefore(s, 3, Today());
        QCOMPARE(Mondays(s, Today()),
                 (Dates{{2025, 12, 8}, {2025, 12, 15}, {2025, 12, 22}, {2025, 12, 29}, {2026, 1, 5}}));
        QCOMPARE(s.TrainingHistory[0].weekStart, 342);
        QCOMPARE(s.SelectedWeek, 4);
        QCOMPARE(s.DiaryWeek, 3);
        AddWeeksBefore(s, 0, Today());
        QCOMPARE(WeekCount(s), 5);

        AppState empty;
        AddWeeksBefore(empty, 2, Today());
        QCOMPARE(Mondays(empty, Today()), (Dates{{2025, 12, 29}, {2026, 1, 5}}));
        QCOMPARE(empty.SelectedWeek, 1);
    }
};

QTEST_MAIN(TestWeekDates)
#include "test_week_dates.moc"
