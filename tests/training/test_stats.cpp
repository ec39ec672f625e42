/*
 * Checks the training statistics in AppState::Stats. AccumulateDayStats adds one day's exercise
 * text to the totals and day counters, and ClassifyWeek files a week by its number of training
 * days. CatchUpWeeks appends empty weeks up to the week of today, RestDays counts the empty days
 * already past, and FillReview writes the six days before the selected one into the review
 * widgets. LoadWeek replays the history load for one week, so these functions run in the load's
 * order.
 */
#include "base/today.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/stats.h"
#include "training/window_fixture.h"

#include "lang/string_table.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Reads one stored week into s the way the history load does.
static void LoadWeek(AppState& s, int weekStart, const QStringList& days)
{
    AddWeek(s, weekStart);
    // Reset before the seven days so that ClassifyWeek sees only this week's training days.
    s.Stats.trainingDaysThisWeek = 0;
    for (int day = 0; day < 7; ++day) {
        // Days past the end of the list are stored as empty text and count as empty days.
        const QString text = day < days.size() ? days[day] : QString();
        SetDayExercises(s, WeekCount(s) - 1, day, text);
        AccumulateDayStats(s, text);
    }
    ClassifyWeek(s);
}

static QStringList ReviewTitles()
{
    QStringList titles;
    for (WidgetId id : {ReviewTitle1, ReviewTitle2, ReviewTitle3, ReviewTitle4, ReviewTitle5, ReviewTitle6})
        titles.append(ShownText(id));
    return titles;
}

static QList<QStringList> ReviewRows()
{
    QList<QStringList> rows;
    for (WidgetId id : {ReviewList1, ReviewList2, ReviewList3, ReviewList4, ReviewList5, ReviewList6})
        rows.append(Rows(id));
    return rows;
}

class TestStats : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InitWidgetLayer());
        // The expected titles below, such as Montag and Leer, are what this string table yields.
        LoadStringTable(QString());
    }
    void cleanup()
    {
        DestroyWidgetLayer();
        // Passes a null date, so that a date pinned by one test does not carry into the next.
        PinToday(QDate());
    }

    void accumulateDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("exercises");
        QTest::addColumn<int>("sets");
        QTest::addColumn<int>("reps");
        QTest::addColumn<int>("empty");
        // Run's -1 and its 5 add to neither sets nor repetitions: sets take Squat's 3, and
        // repetitions take its amount of 10.
        QTest::newRow("sets and a distance") << u"Squat|3|10|slow\\Run|-1|5|park"_s << 2 << 3 << 10 << 0;
        // An item with a count of 0 still counts as an exercise, but its amount of 60 is not
        // added.
        QTest::newRow("count 0") << u"Plank|0|60|"_s << 1 << 0 << 0 << 0;
        QTest::newRow("empty") << QString() << 0 << 0 << 0 << 1;
        QTest::newRow("blanks") << u"   "_s << 0 << 0 << 0 << 1;
        // The bare name and the nameless item with count 2 both count as exercises.
        QTest::newRow("missing fields") << u"Squat\\|2"_s << 2 << 2 << 0 << 0;
        // 32-bit sums wrap around.
        QTest::newRow("huge numbers") << u"A|2147483647|2147483647|\\B|2|3|"_s << 2 << int(0x80000001u)
                                      << int(0x80000002u) << 0;
    }
    void accumulateDay()
    {
        QFETCH(QString, text);
        QFETCH(int, empty);
        AppState s;
        // Starting at 4 shows both outcomes: an empty day raises it to 5, and a day with an item
        // resets it to 0.
        s.Stats.daysSinceTraining = 4;
        AccumulateDayStats(s, text);
        QTEST(s.Stats.exerciseTotal, "exercises");
        QTEST(s.Stats.setsTotal, "sets");
        QTEST(s.Stats.repsTotal, "reps");
        QCOMPARE(s.Stats.emptyDays, empty);
        // Each day with an item adds 1 to the current week's training days.
        QCOMPARE(s.Stats.trainingDaysThisWeek, 1 - empty);
        QCOMPARE(s.Stats.daysSinceTraining, empty ? 5 : 0);
    }

    void classifyWeek_data()
    {
        QTest::addColumn<int>("trainingDays");
        QTest::addColumn<QList<int>>("counters"); // with training, intensive, extreme
        // 0 days counts nowhere, 1 to 2 as with training, 3 to 5 as intensive, and 6 to 7 as
        // extreme; each week lands in one counter at most.
        QTest::newRow("none") << 0 << QList<int>{0, 0, 0};
        QTest::newRow("Monday and Thursday") << 2 << QList<int>{1, 0, 0};
        QTest::newRow("one") << 1 << QList<int>{1, 0, 0};
        QTest::newRow("three") << 3 << QList<int>{0, 1, 0};
        QTest::newRow("five") << 5 << QList<int>{0, 1, 0};
        QTest::newRow("six") << 6 << QList<int>{0, 0, 1};
        QTest::newRow("all seven") << 7 << QList<int>{0, 0, 1};
    }
    void classifyWeek()
    {
        QFETCH(int, trainingDays);
        AppState s;
        QStringList days;
        for (int day = 0; day < 7; ++day)
            days.append(day < trainingDays ? u"A|1|1|"_s : QString());
        LoadWeek(s, 10, days);
        QTEST((QList<int>{s.Stats.weeksWithTraining, s.Stats.weeksIntensive, s.Stats.weeksExtreme}), "counters");
    }

    void daysSinceTrainingThroughCaughtUpWeek()
    {
        // Monday 1 May 2023 is day 121.
        PinToday(QDate(2023, 5, 3));
        AppState s;
        LoadWeek(s, 107, {u"A|1|1|"_s});
        LoadWeek(s, 114, {QString(), QString(), u"Run|-1|5|"_s});
        // Today lies in week 121, one week past the stored ones, so one empty week is appended.
        CatchUpWeeks(s);
        QCOMPARE(WeekCount(s), 3);
        // Thursday to Sunday after Wednesday's run in week 114, then all 7 days of the appended
        // week, which adds empty days but is not classified.
        QCOMPARE(s.Stats.daysSinceTraining, 4 + 7);
        QCOMPARE(s.Stats.emptyDays, 6 + 6 + 7);
        QCOMPARE(s.Stats.weeksWithTraining, 2);
    }

    // A week in progress, on each weekday: a new user's first week (no history file, no day counted)
    // has no rest days, never a negative number; a stored week counts only the days already past,
    // also when its Sunday was trained ahead (the calendar allows it).
    void restDaysOfAFreshWeek_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("restDays");
        // Each weekday of the week of Monday 1 May 2023 expects as many rest days as there are
        // days before it.
        for (int day = 0; day < 7; ++day)
            QTest::addRow("%s", qPrintable(AppState::DayKeys[size_t(day)])) << QDate(2023, 5, 1).addDays(day) << day;
    }
    void restDaysOfAFreshWeek()
    {
        QFETCH(QDate, today);
        PinToday(today);
        AppState fresh;
        AddWeek(fresh, CurrentWeekStart());
        QCOMPARE(RestDays(fresh), 0);
        AppState stored;
        // An empty stored week has seven empty days, but only those before today count as rest
        // days.
        LoadWeek(stored, CurrentWeekStart(), {});
        QTEST(RestDays(stored), "restDays");
        AppState trainedAhead;
        LoadWeek(trainedAhead, CurrentWeekStart(), {{}, {}, {}, {}, {}, {}, u"Run|-1|5|"_s});
        // Sunday's run never lies before today, so it changes nothing.
        QTEST(RestDays(trainedAhead), "restDays");
    }

    // Trained on Monday of last week and on Tuesday of this one, seen on Thursday: 6 rest days last
    // week, Wednesday this week.
    void restDaysCountThePastOnly()
    {
        PinToday(QDate(2023, 5, 4));
        AppState s;
        LoadWeek(s, 114, {u"A|1|1|"_s});
        LoadWeek(s, 121, {QString(), u"A|1|1|"_s});
        QCOMPARE(s.Stats.emptyDays, 6 + 6);
        // Empty days count all six of this week's, while RestDays keeps only the empty days before
        // Thursday, Monday and Wednesday.
        QCOMPARE(RestDays(s), 6 + 2);
    }

    void reviewOnWednesday()
    {
        TestWorkdir dir;
        PinToday(QDate(2026, 3, 4));
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        LoadWeek(s, 54,
                 {QString(), QString(), QString(), u"Thu|1|1|"_s, u"Fri|1|1|\\Fri2|-1|3|"_s, QString(), u"Sun|2|2|"_s});
        LoadWeek(s, 61, {u"Squat|3|10|slow\\Run|-1|5|park"_s, QString(), u"Today|1|1|"_s});
        s.SelectedWeek = 1;
        s.SelectedDay = 2;
        // The six days before Wednesday, newest first and reaching into week 54; an empty day
        // keeps its title, and a distance item is listed by name like the rest.
        FillReview(s);
        QCOMPARE(ReviewTitles(),
                 (QStringList{u"Dienstag"_s, u"Montag"_s, u"Sonntag"_s, u"Samstag"_s, u"Freitag"_s, u"Donnerstag"_s}));
        QCOMPARE(ReviewRows(),
                 (QList<QStringList>{{}, {u"Squat"_s, u"Run"_s}, {u"Sun"_s}, {}, {u"Fri"_s, u"Fri2"_s}, {u"Thu"_s}}));
    }

    void reviewOnMondayWithOneWeek()
    {
        TestWorkdir dir;
        PinToday(QDate(2026, 3, 2));
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        LoadWeek(s, 61, {u"Squat|3|10|slow"_s});
        s.SelectedDay = 0;
        FillReview(s);
        // The six days before this Monday lie before the only stored week, so each is titled Leer.
        QCOMPARE(ReviewTitles(), QStringList(6, u"Leer"_s));
        QCOMPARE(ReviewRows(), QList<QStringList>(6));
    }

    // The date moved on while the program ran: the selected day is still the start's, today is later.
    void reviewAfterTheDateChanged()
    {
        TestWorkdir dir;
        PinToday(QDate(2026, 3, 5)); // Thursday
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        LoadWeek(s, 61, {u"Mon|1|1|"_s});
        s.SelectedDay = 1;
        // The review runs back from the selected Tuesday, not from today, and only Monday lies in
        // the stored history.
        FillReview(s);
        QCOMPARE(ReviewTitles(), (QStringList{u"Montag"_s, u"Leer"_s, u"Leer"_s, u"Leer"_s, u"Leer"_s, u"Leer"_s}));
        QCOMPARE(ReviewRows()[0], QStringList{u"Mon"_s});
    }

    void reviewWithoutHistory()
    {
        TestWorkdir dir;
        PinToday(QDate(2026, 3, 5));
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.SelectedDay = 3;
        FillReview(s);
        QCOMPARE(ReviewTitles(), QStringList(6, u"Leer"_s));
    }
};

QTEST_MAIN(TestStats)
#include "test_stats.moc"
