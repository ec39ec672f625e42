// The eight numbers under the coach, as start-up shows them for a history file on a given date.
#include "app/widget_ids.h"
#include "base/today.h"
#include "support/test_support.h"
#include "ui/widgets.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One stored week: its start (day of the year of its Monday) and its seven exercise lines.
struct StoredWeek
{
    int start;
    QStringList days;
};

// The history file as the program writes it: the header, then 22 lines per week.
QByteArray HistoryFile(const QList<StoredWeek>& weeks)
{
    static const char16_t* const keys[] = {u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                                           u"Friday", u"Saturday", u"Sunday"};
    QString text = u"$0.2\r\n"_s;
    for (const StoredWeek& week : weeks) {
        text += u'#' + QString::number(week.start) + u"\r\n"_s;
        for (int day = 0; day < 7; ++day) {
            text += u'=' + QString::fromUtf16(keys[day]) + u"\r\n"_s;
            text += (day < week.days.size() ? week.days[day] : QString()) + u"\r\n"_s;
            text += u"\r\n"_s; // no diary
        }
    }
    return Utf16Le(text);
}

// Weeks before Monday 7 December 2026 (day 341), which is the week of every date below unless said.
// Week 327: Monday and Thursday, three items: light. 3 sets, 10 repetitions, 5 empty days.
const StoredWeek Light{327, {u"Squat|3|10|slow\\Run|-1|5|park"_s, QString(), QString(), u"Plank|0|60|"_s}};
// Week 334: every day one item of 2 x 5: extreme. 7 items, 14 sets, 35 repetitions, no empty day.
const StoredWeek Extreme{334, QStringList(7, u"A|2|5|"_s)};
// Week 341: Monday, Wednesday and Thursday: intensive; a day of blanks is empty. 4 items, 7 sets,
// 4 + 6 - 2 = 8 repetitions (a negative amount is summed as it stands), 4 empty days.
const StoredWeek Intensive{341, {u"B|1|4|"_s, u"   "_s, u"C|2|6|\\D|-1|3|"_s, u"E|4|-2|"_s}};
// Week 320: six training days, one with a count of 0 and one with a missing count: extreme all the
// same. 6 items, 5 sets, 5 repetitions, 1 empty day.
const StoredWeek SixDays{320,
                         {u"F|1|1|"_s, u"F|1|1|"_s, u"F|1|1|"_s, u"F|1|1|"_s, u"F|1|1|"_s, u"G|0|9|"_s, QString()}};
// Week 313: one day whose count is missing (0): light, an item, no sets.
const StoredWeek OneDay{313, {QString(), QString(), QString(), QString(), QString(), QString(), u"H||7|"_s}};

} // namespace

class TestStatsValues : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() { PinToday(QDate()); }

    void eightValuesAfterStartUp_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QByteArray>("history");
        // weeks, with training, intensive, extreme, exercises, repetitions, sets, rest days
        QTest::addColumn<QList<int>>("values");

        // A history file shorter than 178 bytes holds one fresh week: every value is 0 but the weeks.
        // Rest days count only days already past, so a fresh week has none, whatever the weekday.
        const QByteArray fresh = Utf16Le(u"$0.2\r\n"_s);
        QTest::newRow("fresh week on a Monday") << QDate(2026, 12, 7) << fresh << QList<int>{1, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("fresh week on a Wednesday") << QDate(2026, 12, 9) << fresh << QList<int>{1, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("fresh week on a Sunday") << QDate(2026, 12, 13) << fresh << QList<int>{1, 0, 0, 0, 0, 0, 0, 0};
        // 177 bytes are still too few: the weeks in them are not read.
        QByteArray short177 = HistoryFile({Extreme}).left(177);
        QTest::newRow("177 bytes") << QDate(2026, 12, 9) << short177 << QList<int>{1, 0, 0, 0, 0, 0, 0, 0};

        const QByteArray three = HistoryFile({Light, Extreme, Intensive});
        // 3 + 7 + 4 items, 10 + 35 + 8 repetitions, 3 + 14 + 7 sets, 5 + 0 + 4 empty days, less the
        // empty days from today on: Friday to Sunday on a Wednesday (Thursday holds an item), Sunday
        // on a Sunday.
        QTest::newRow("three weeks, on a Wednesday")
            << QDate(2026, 12, 9) << three << QList<int>{3, 1, 1, 1, 14, 53, 24, 9 - 3};
        QTest::newRow("three weeks, on a Sunday")
            << QDate(2026, 12, 13) << three << QList<int>{3, 1, 1, 1, 14, 53, 24, 9 - 1};
        // Two weeks later two empty weeks are appended: 14 more empty days, and they are not classified.
        QTest::newRow("three weeks and two caught up")
            << QDate(2026, 12, 23) << three << QList<int>{5, 1, 1, 1, 14, 53, 24, 9 + 14 - 5};

        const QByteArray edges = HistoryFile({OneDay, SixDays, {327, {}}, {334, QStringList(5, u"X|1|2|"_s)}});
        // One day: light; six days: extreme; an empty week: none; five days: intensive.
        // Items 1 + 6 + 0 + 5, repetitions 0 + 5 + 0 + 10, sets 0 + 5 + 0 + 5, empty 6 + 1 + 7 + 2,
        // and the week of today (341) is appended: 7 more empty days.
        QTest::newRow("one, six, none and five days")
            << QDate(2026, 12, 10) << edges << QList<int>{5, 1, 1, 1, 12, 15, 10, 16 + 7 - 4};
    }

    void eightValuesAfterStartUp()
    {
        QFETCH(QDate, today);
        QFETCH(QByteArray, history);
        QFETCH(QList<int>, values);
        TestWorkdir work;
        work.stageFreshData();
        work.writeFile(u"saved/history.txt"_s, history);
        PinToday(today);
        AppState s;
        QVERIFY(StartWindow(s));
        QList<int> shown;
        for (WidgetId id : {AllWeeksValue, WithTrainingValue, IntensiveValue, ExtremeValue, AllExercisesValue,
                            RepsValue, RoundsValue, RestDaysValue}) {
            bool number = false;
            shown.append(GetWidgetText(id).toInt(&number));
            QVERIFY2(number, qPrintable(GetWidgetText(id)));
        }
        StopWindow();
        QCOMPARE(shown, values);
    }
};

QTEST_MAIN(TestStatsValues)
#include "test_stats_values.moc"
