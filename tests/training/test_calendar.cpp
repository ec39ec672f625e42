/*
 * Tests for the training calendar. They cover how the pinned date becomes a day index and a week
 * start, and how CatchUpWeeks appends empty weeks up to today, including across year ends and
 * against nonsense stored numbers. They also cover bounds on day access, plan edit mode, diary
 * line ends, removing items from a day, and calendar row text. Tests that touch widgets build the
 * training window inside a TestWorkdir, so message boxes are recorded rather than shown. The other
 * tests work on a bare AppState.
 */
#include "base/today.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/window_fixture.h"

#include "lang/string_table.h"

#include <QTest>
#include <climits>

using IntList = QList<int>;

// Collects the weekStart of each stored week in history order, so a test can compare the whole
// history against one expected list.
static QList<int> WeekStarts(const AppState& s)
{
    QList<int> starts;
    for (const TrainingWeek& week : s.TrainingHistory)
        starts.append(week.weekStart);
    return starts;
}

// count week starts a week apart from first, those past the end of a year of yearDays numbered in the next year.
static IntList WeeksFrom(int first, int count, int yearDays)
{
    IntList starts;
    for (int i = 0; i < count; ++i) {
        // Example: first 10, yearDays 365, i 51 gives 367, which is stored as 2 because it lies in
        // the next year.
        const int start = first + 7 * i;
        starts.append(start > yearDays ? start - yearDays : start);
    }
    return starts;
}

class TestCalendar : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // Runs once for the whole class, so the widget layer is started and the built-in texts are
    // loaded before any test. Those built-in texts give the German words and the "," decimal
    // separator that later tests expect.
    void initTestCase()
    {
        QVERIFY(InitWidgetLayer());
        LoadStringTable(QString());
    }
    void cleanup()
    {
        // Runs after every test. Each test starts without widgets and without a pinned date, so a
        // date pinned in one test cannot leak into the next.
        DestroyWidgetLayer();
        PinToday(QDate());
    }

    void currentDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("dayIndex");
        QTest::addColumn<int>("weekStart");
        QTest::newRow("Monday 2 March 2026") << QDate(2026, 3, 2) << 0 << 61;
        QTest::newRow("Sunday 8 March 2026") << QDate(2026, 3, 8) << 6 << 61;
        // The Monday of this week falls in the old year (28 December 2026). The week start is then
        // counted back from 1 January, giving 1 - 4 = -3.
        QTest::newRow("Friday 1 January 2027") << QDate(2027, 1, 1) << 4 << -3;
        // In the leap year 2024, Monday 30 December is day 365, so a week start can reach 365.
        QTest::newRow("Tuesday 31 December 2024") << QDate(2024, 12, 31) << 1 << 365;
    }
    void currentDay()
    {
        QFETCH(QDate, today);
        PinToday(today);
        AppState s;
        QTEST(CurrentDayIndex(), "dayIndex");
        QTEST(CurrentWeekStart(), "weekStart");
    }

    void catchUp_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("newest");
        QTest::addColumn<IntList>("appended");
        // Monday 1 May 2023 is day 121.
        QTest::newRow("three weeks") << QDate(2023, 5, 1) << 100 << IntList{107, 114, 121};
        QTest::newRow("two weeks, later in the week") << QDate(2023, 5, 4) << 107 << IntList{114, 121};
        QTest::newRow("current week") << QDate(2023, 5, 7) << 121 << IntList{};
        // A stored week later than the current one is left alone and nothing is appended.
        QTest::newRow("clock set back a week") << QDate(2023, 5, 1) << 128 << IntList{};
        // Monday 21 December 2026 is day 355; Monday 11 January 2027 is day 11.
        QTest::newRow("turn of the year") << QDate(2027, 1, 13) << 355 << IntList{362, 4, 11};
        // On 1 January 2027 the current week start is -3. After 355 the next Monday is numbered
        // 362 in the old year's counting, and it counts as that same week.
        QTest::newRow("turn, Monday in the old year") << QDate(2027, 1, 1) << 355 << IntList{362};
        // Monday 25 December 2028 is day 360 of a leap year; 1 January 2029 is a Monday.
        QTest::newRow("turn after a leap year") << QDate(2029, 1, 8) << 360 << IntList{1, 8};
        // Monday 7 April 2025 is day 97; Monday 9 February 2026 is day 40: 44 weeks, 40 of them in 2026.
        QTest::newRow("long break across the turn") << QDate(2026, 2, 11) << 97 << WeeksFrom(104, 44, 365);
        // Monday 3 January 2022 is day 3; Monday 2 January 2023 is day 2, one below it.
        QTest::newRow("52 weeks across the turn") << QDate(2023, 1, 2) << 3 << WeeksFrom(10, 52, 365);
        // A newest start far outside any year is not caught up week by week. Only the current week
        // (day 121, Monday 1 May 2023) is appended.
        QTest::newRow("garbage far below") << QDate(2023, 5, 3) << -2000000000 << IntList{121};
        QTest::newRow("garbage far above") << QDate(2023, 5, 3) << 2000000000 << IntList{121};
        // The extreme int values check that the week arithmetic does not overflow into a long run
        // of appended weeks.
        QTest::newRow("lowest number") << QDate(2023, 5, 3) << INT_MIN << IntList{121};
        QTest::newRow("highest number") << QDate(2023, 5, 3) << INT_MAX << IntList{121};
    }
    void catchUp()
    {
        QFETCH(QDate, today);
        QFETCH(int, newest);
        QFETCH(IntList, appended);
        PinToday(today);
        AppState s;
        // AddWeek stores the given start as the single existing week; the fetched appended list
        // must follow it exactly.
        AddWeek(s, newest);
        // Nonzero counters show that CatchUpWeeks adds 7 per appended week instead of overwriting
        // the counters.
        s.Stats.emptyDays = 5;
        s.Stats.daysSinceTraining = 3;
        CatchUpWeeks(s);
        QCOMPARE(WeekStarts(s), IntList{newest} + appended);
        QCOMPARE(WeekCount(s), int(s.TrainingHistory.size()));
        QCOMPARE(s.Stats.emptyDays, 5 + 7 * int(appended.size()));
        QCOMPARE(s.Stats.daysSinceTraining, 3 + 7 * int(appended.size()));
        // Weeks added by catching up carry no exercises and no diary on any of their seven days.
        for (const TrainingWeek& week : s.TrainingHistory)
            for (const TrainingDay& day : week.days)
                QVERIFY(day.exercises.isEmpty() && day.diary.isEmpty());
    }

    // Started every day across a turn of the year, the load adds one week per new Monday, and the
    // newest week is always the one holding today.
    void catchUpEveryDayAcrossTheTurn_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::newRow("from December") << QDate(2026, 12, 21);
        QTest::newRow("from the week of New Year") << QDate(2027, 1, 1);
        QTest::newRow("into a leap year") << QDate(2027, 12, 1);
    }
    void catchUpEveryDayAcrossTheTurn()
    {
        QFETCH(QDate, first);
        PinToday(first);
        AppState s;
        // Seeds the history with the week holding the first pinned day, so the number of weeks
        // grows only with each Monday reached.
        AddWeek(s, CurrentWeekStart());
        int mondays = 0;
        for (QDate day = first.addDays(1); day <= first.addDays(60); day = day.addDays(1)) {
            PinToday(day);
            // Each Monday passed in the walk must have added exactly one week; other days add
            // none.
            if (day.dayOfWeek() == 1)
                ++mondays;
            CatchUpWeeks(s);
            QCOMPARE(WeekCount(s), 1 + mondays);
            const QDate monday = day.addDays(1 - day.dayOfWeek());
            const int newest = s.TrainingHistory.back().weekStart;
            // Either numbering is accepted: the Monday's day of year in its own year, or the
            // current week start counted from the new year (for example -3), because a week
            // spanning New Year can be stored either way.
            QVERIFY2(newest == monday.dayOfYear() || newest == CurrentWeekStart(),
                     qPrintable(day.toString(Qt::ISODate) + QStringLiteral(": ") + QString::number(newest)));
        }
    }

    // With no history at all, one week is added at the current start (-3 on 1 January 2027). The
    // counters stay 0 because no missed weeks are counted.
    void catchUpOnEmptyHistory()
    {
        PinToday(QDate(2027, 1, 1));
        AppState s;
        CatchUpWeeks(s);
        QCOMPARE(WeekStarts(s), IntList{-3});
        QCOMPARE(WeekCount(s), 1);
        QCOMPARE(s.Stats.emptyDays, 0);
        QCOMPARE(s.Stats.daysSinceTraining, 0);
    }

    void dayAccessStaysInside()
    {
        AppState s;
        // With no weeks stored, even week 0 day 0 is outside. Getters return an empty string, and
        // setters and removal change nothing without failing.
        for (const auto& [week, day] : {std::pair{0, 0}, {-1, 0}, {0, -1}, {0, 7}}) {
            QCOMPARE(GetDayExercises(s, week, day), QString());
            QCOMPARE(GetDayDiary(s, week, day), QString());
            SetDayExercises(s, week, day, QStringLiteral("A|1|1|"));
            SetDayDiary(s, week, day, QStringLiteral("x"));
            RemoveDayItem(s, week, day, 0);
        }
        AddWeek(s, 10);
        // With one week stored, every index outside week 0 and days 0 to 6 is ignored, including
        // the int extremes.
        for (const auto& [week, day] : {std::pair{1, 0}, {-1, 3}, {0, -1}, {0, 7}, {INT_MIN, INT_MAX}}) {
            SetDayExercises(s, week, day, QStringLiteral("A|1|1|"));
            SetDayDiary(s, week, day, QStringLiteral("x"));
            QCOMPARE(GetDayExercises(s, week, day), QString());
            QCOMPARE(GetDayDiary(s, week, day), QString());
        }
        for (const TrainingDay& day : s.TrainingHistory[0].days)
            QVERIFY(day.exercises.isEmpty() && day.diary.isEmpty());
        // Day 6 (Sunday) is the last valid day of a week and takes writes.
        SetDayExercises(s, 0, 6, QStringLiteral("A|1|1|"));
        SetDayDiary(s, 0, 6, QStringLiteral("x"));
        QCOMPARE(GetDayExercises(s, 0, 6), QStringLiteral("A|1|1|"));
        QCOMPARE(GetDayDiary(s, 0, 6), QStringLiteral("x"));
    }

    void planEditModeReadsAndWritesThePlan()
    {
        AppState s;
        AddWeek(s, 10);
        s.WeeklyPlan[2] = QStringLiteral("Squat|3|10|slow");
        s.PlanEditMode = 1;
        s.SelectedDay = 4;
        // In plan edit mode, exercises are read from WeeklyPlan by day alone. The week index is
        // ignored, so week 99 reads the same plan day.
        QCOMPARE(GetDayExercises(s, 0, 2), QStringLiteral("Squat|3|10|slow"));
        QCOMPARE(GetDayExercises(s, 99, 2), QStringLiteral("Squat|3|10|slow"));
        SetDayExercises(s, 0, 4, QStringLiteral("Run|-1|5|park"));
        QCOMPARE(s.WeeklyPlan[4], QStringLiteral("Run|-1|5|park"));
        // A write in plan edit mode goes to the plan and leaves the history day untouched.
        QCOMPARE(s.TrainingHistory[0].days[4].exercises, QString());
        // The diary always belongs to the history.
        SetDayDiary(s, 0, 4, QStringLiteral("tired"));
        QCOMPARE(s.TrainingHistory[0].days[4].diary, QStringLiteral("tired"));
    }

    void diaryLineBreaks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
        // Every lone LF or CR is stored as CR LF, and a CR LF already present is kept as one line
        // end.
        QTest::newRow("lone LF") << QStringLiteral("a\nb\n") << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("lone CR") << QStringLiteral("\ra\rb") << QStringLiteral("\r\na\r\nb");
        // LF followed by CR is two lone breaks, not one pair, so it becomes two CR LF.
        QTest::newRow("LF CR") << QStringLiteral("a\n\rb") << QStringLiteral("a\r\n\r\nb");
        QTest::newRow("CR LF LF") << QStringLiteral("a\r\n\nb") << QStringLiteral("a\r\n\r\nb");
        // A NUL typed into the diary is dropped from the stored text.
        QTest::newRow("NUL") << QStringView(u"a\0b", 3).toString() << QStringLiteral("ab");
    }
    void diaryLineBreaks()
    {
        QFETCH(QString, typed);
        AppState s;
        AddWeek(s, 10);
        SetDayDiary(s, 0, 3, typed);
        QTEST(GetDayDiary(s, 0, 3), "stored");
    }

    void removeDayItem_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("left");
        const QString one = QStringLiteral("Squat|3|10|slow");
        // Items in a day are separated by a backslash, and each item is "name|count|amount|note".
        const QString abc = QStringLiteral("A|1|1|\\B|2|2|\\C|3|3|");
        QTest::newRow("only item") << one << 0 << QString();
        // A day holding a single item is cleared whatever position is given.
        QTest::newRow("only item, any position") << one << 3 << QString();
        QTest::newRow("first of three") << abc << 0 << QStringLiteral("B|2|2|\\C|3|3|");
        QTest::newRow("middle of three") << abc << 1 << QStringLiteral("A|1|1|\\C|3|3|");
        QTest::newRow("last of three") << abc << 2 << QStringLiteral("A|1|1|\\B|2|2|");
        // With more than one item, a position outside 0 to count-1 leaves the day unchanged.
        QTest::newRow("past the last") << abc << 3 << abc;
        QTest::newRow("negative") << abc << -1 << abc;
        // A trailing separator counts as an empty last item. Removing position 1 removes that
        // empty item along with its separator.
        QTest::newRow("empty last item") << QStringLiteral("A|1|1|\\") << 1 << QStringLiteral("A|1|1|");
    }
    void removeDayItem()
    {
        QFETCH(QString, day);
        QFETCH(int, position);
        AppState s;
        AddWeek(s, 10);
        s.TrainingHistory[0].days[5].exercises = day;
        RemoveDayItem(s, 0, 5, position);
        QTEST(s.TrainingHistory[0].days[5].exercises, "left");
    }

    void calendarRowText_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("row");
        // A row is three lines: the name, then "count - amount", then the note.
        QTest::newRow("sets") << QStringLiteral("Squat|3|10|slow") << QStringLiteral("Squat\n3 - 10\nslow");
        // A count of -1 marks a distance, shown as the amount with " km" instead of sets.
        QTest::newRow("distance") << QStringLiteral("Run|-1|5|park") << QStringLiteral("Run\n5 km\npark");
        QTest::newRow("count 0") << QStringLiteral("Plank|0|5|") << QStringLiteral("Plank\n0 - 5\n");
        // Count and amount are shown as stored, not parsed as numbers or reformatted.
        QTest::newRow("fields as they stand")
            << QStringLiteral("Row|12abc|007|x") << QStringLiteral("Row\n12abc - 007\nx");
        // A name with no separators still gets the " - " line and an empty note line.
        QTest::newRow("name only") << QStringLiteral("Solo") << QStringLiteral("Solo\n - \n");
        // Decimals with the interface language's separator (the built-in texts: ","), a weight after the numbers.
        QTest::newRow("decimal distance") << QStringLiteral("Run|-1|5.5|") << QStringLiteral("Run\n5,5 km\n");
        // A numeric fifth field is shown after the numbers as ", 102,5 kg", using the language's
        // separator.
        QTest::newRow("weight") << QStringLiteral("Squat|3|5|tief|102.5")
                                << QStringLiteral("Squat\n3 - 5, 102,5 kg\ntief");
        QTest::newRow("a fifth field that is no weight")
            << QStringLiteral("Squat|3|5|tief|schwer") << QStringLiteral("Squat\n3 - 5\ntief");
    }
    void calendarRowText()
    {
        QFETCH(QString, item);
        QTEST(CalendarRowText(item), "row");
    }

    void showDay()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        AddWeek(s, 10);
        // Blanks around the whole day string are ignored, so this day shows exactly its two items.
        s.TrainingHistory[0].days[1].exercises = QStringLiteral(" Squat|3|10|slow\\Run|-1|5|park ");
        // A day of blanks shows no rows at all, not one empty row.
        s.TrainingHistory[0].days[2].exercises = QStringLiteral("   ");
        s.WeeklyPlan[1] = QStringLiteral("Plank|0|5|");
        ShowDay(s, 0, 1);
        QCOMPARE(Rows(CalendarList),
                 (QStringList{QStringLiteral("Squat\n3 - 10\nslow"), QStringLiteral("Run\n5 km\npark")}));
        ShowDay(s, 0, 2);
        QCOMPARE(Rows(CalendarList), QStringList{});
        s.PlanEditMode = 1;
        ShowDay(s, 0, 1);
        // In plan edit mode the list shows the plan day instead of the history day.
        QCOMPARE(Rows(CalendarList), QStringList{QStringLiteral("Plank\n0 - 5\n")});
        s.PlanEditMode = 0;
        // Week 1 does not exist here, so the list is emptied.
        ShowDay(s, 1, 1);
        QCOMPARE(Rows(CalendarList), QStringList{});
    }

    void fillWeekCombo()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        // The week starts 5, 12 and 19 are read as days of the pinned year 2026, giving the
        // Mondays shown in the combo.
        PinToday(QDate(2026, 1, 21));
        for (int start : {5, 12, 19})
            AddWeek(s, start);
        s.SelectedWeek = 1;
        FillWeekCombo(s);
        // Each week with its Monday, so that a date is found without counting weeks.
        QCOMPARE(Rows(WeekCombo), (QStringList{QStringLiteral(" 1. Woche \u2013 05.01.2026"),
                                               QStringLiteral(" 2. Woche \u2013 12.01.2026"),
                                               QStringLiteral(" 3. Woche \u2013 19.01.2026")}));
        // The combo selection follows SelectedWeek.
        QCOMPARE(GetState(WeekCombo), 1);
        ShowDay(s, 1, 2);
        // Day 2 of the week starting on day 12 is day 14, shown as 14.01.2026.
        QCOMPARE(ShownText(DayDateLabel), QStringLiteral("14.01.2026"));
        // The plan has no dates.
        s.PlanEditMode = 1;
        ShowDay(s, 1, 2);
        QCOMPARE(ShownText(DayDateLabel), QString());
        PinToday(QDate());
    }

    void addSelectedExercise_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("row");
        QTest::newRow("sets, empty day") << QString() << 3 << QStringLiteral("Press|3|12|Bench")
                                         << QStringLiteral("Press\n3 - 12\nBench");
        QTest::newRow("count 0") << QString() << 0 << QStringLiteral("Press|0|12|Bench")
                                 << QStringLiteral("Press\n0 - 12\nBench");
        QTest::newRow("distance after an item")
            << QStringLiteral("Squat|3|10|slow") << -1 << QStringLiteral("Squat|3|10|slow\\Press|-1|12|Bench")
            << QStringLiteral("Press\n12 km\nBench");
        QTest::newRow("day of blanks") << QStringLiteral("  ") << 3 << QStringLiteral("Press|3|12|Bench")
                                       << QStringLiteral("Press\n3 - 12\nBench");
    }
    void addSelectedExercise()
    {
        QFETCH(QString, before);
        QFETCH(int, count);
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.TutorialActive = 0;
        AddWeek(s, 10);
        AddWeek(s, 17);
        s.SelectedWeek = 1;
        s.SelectedDay = 3;
        s.TrainingHistory[1].days[3].exercises = before;
        // The combo row is used as an index into ExerciseCatalogue. Row 1 picks "Press", whose
        // count is the fetched one.
        s.ExerciseCatalogue = {{QStringLiteral("Sit"), 1, 1, QString()},
                               {QStringLiteral("Press"), count, 12, QStringLiteral("Bench")}};
        AddItem(ExerciseCombo, -1, QStringLiteral("Sit"));
        AddItem(ExerciseCombo, -1, QStringLiteral("Press"));
        // The item added is the one chosen in ExerciseCombo, not taken from a parameter.
        SetState(ExerciseCombo, 1);
        ShowDay(s, 1, 3);
        const QStringList rowsBefore = Rows(CalendarList);
        AddSelectedExerciseToDay(s);
        // The new item is appended after a backslash when the day already holds items. A day of
        // only blanks is replaced by the new item.
        QTEST(s.TrainingHistory[1].days[3].exercises, "after");
        QFETCH(QString, row);
        QCOMPARE(Rows(CalendarList), rowsBefore + QStringList{row});
        // The calendar shows the stored day the same way.
        ShowDay(s, 1, 3);
        QCOMPARE(Rows(CalendarList), rowsBefore + QStringList{row});
        // After adding, the add button shows s.AddImage again.
        QCOMPARE(PictureImage(CalendarAddButton), s.AddImage);
        QVERIFY(dir.messages().isEmpty());
    }

    void addWithEmptyCatalogue()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.TutorialActive = 0;
        AddWeek(s, 10);
        AddSelectedExerciseToDay(s);
        // With an empty catalogue, adding shows one error box and leaves both the day and the list
        // empty.
        QCOMPARE(dir.messages().size(), 1);
        QCOMPARE(dir.messages()[0].title, QStringLiteral("Fehler"));
        QCOMPARE(dir.messages()[0].text, QStringLiteral("Es ist keine Trainigseinheit vorhanden!"));
        QCOMPARE(ItemCount(CalendarList), 0);
        for (const TrainingDay& day : s.TrainingHistory[0].days)
            QVERIFY(day.exercises.isEmpty());
    }

    void addInPlanEditMode()
    {
        AppState s;
        AddWeek(s, 10);
        s.PlanEditMode = 1;
        s.SelectedDay = 4;
        s.WeeklyPlan[4] = QStringLiteral("Squat|3|10|slow");
        s.ExerciseCatalogue = {{QStringLiteral("Run"), -1, 5, QStringLiteral("park")}};
        // AddExerciseToDay returns the item text it stored.
        QCOMPARE(AddExerciseToDay(s, 0), QStringLiteral("Run|-1|5|park"));
        // In plan edit mode it appends to the plan day of SelectedDay with the same backslash
        // separator, leaving the history alone.
        QCOMPARE(s.WeeklyPlan[4], QStringLiteral("Squat|3|10|slow\\Run|-1|5|park"));
        QCOMPARE(s.TrainingHistory[0].days[4].exercises, QString());
    }

    // Without the chosen exercise or the selected day nothing is added anywhere.
    void addNeedsExerciseAndDay_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("day");
        QTest::newRow("no exercise chosen") << -1 << 0 << 2;
        // The catalogue holds one exercise, so index 1 is past the last; likewise week 1 is past
        // the one stored week.
        QTest::newRow("exercise past the last") << 1 << 0 << 2;
        QTest::newRow("week past the last") << 0 << 1 << 2;
        QTest::newRow("no week") << 0 << -1 << 2;
        QTest::newRow("day past Sunday") << 0 << 0 << 7;
    }
    void addNeedsExerciseAndDay()
    {
        QFETCH(int, exercise);
        AppState s;
        AddWeek(s, 10);
        QFETCH(int, week);
        QFETCH(int, day);
        s.SelectedWeek = week;
        s.SelectedDay = day;
        s.ExerciseCatalogue = {{QStringLiteral("Run"), -1, 5, QStringLiteral("park")}};
        const std::vector<TrainingWeek> before = s.TrainingHistory;
        // An empty return marks "nothing added". Both the history and all seven plan days must
        // stay as they were.
        QCOMPARE(AddExerciseToDay(s, exercise), QString());
        QCOMPARE(s.TrainingHistory, before);
        QCOMPARE(s.WeeklyPlan, (std::array<QString, 7>{}));
    }

    void removeSelectedRow()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        AddWeek(s, 10);
        s.SelectedDay = 2;
        s.TrainingHistory[0].days[2].exercises = QStringLiteral("A|1|1|\\B|2|2|\\C|3|3|");
        ShowDay(s, 0, 2);
        // Selects the middle row as a user click would; the selection is what RemoveSelectedDayRow
        // removes.
        ClickRow(CalendarList, 1);
        QCOMPARE(GetState(CalendarList), 1);
        RemoveSelectedDayRow(s);
        // The stored day and the visible list both lose item B, and the delete button picture is
        // restored.
        QCOMPARE(s.TrainingHistory[0].days[2].exercises, QStringLiteral("A|1|1|\\C|3|3|"));
        QCOMPARE(Rows(CalendarList), (QStringList{QStringLiteral("A\n1 - 1\n"), QStringLiteral("C\n3 - 3\n")}));
        QCOMPARE(PictureImage(CalendarDeleteButton), s.DeleteImage);
        QVERIFY(dir.messages().isEmpty());
    }

    void removeWithoutSelection()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        AddWeek(s, 10);
        s.TrainingHistory[0].days[0].exercises = QStringLiteral("A|1|1|");
        ShowDay(s, 0, 0);
        // With no row selected, one error box is shown and the day keeps its item.
        RemoveSelectedDayRow(s);
        QCOMPARE(dir.messages().size(), 1);
        QCOMPARE(dir.messages()[0].text, QStringLiteral("Es muss eine Trainingseinheit ausgewählt sein!"));
        QCOMPARE(s.TrainingHistory[0].days[0].exercises, QStringLiteral("A|1|1|"));
        QCOMPARE(ItemCount(CalendarList), 1);
    }
};

// QTEST_MAIN creates the application object and runs each private slot of TestCalendar as a test,
// with its _data rows.
QTEST_MAIN(TestCalendar)
#include "test_calendar.moc"
