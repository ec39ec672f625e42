/*
 * Tests for the weekly training plan. Plan items are stored as name|count|amount|description and
 * joined by a backslash within one day. The tests cover a plan row's text, a day's exercise names,
 * today's plan list, the plan edit mode and adding a planned item to today's day in the history.
 * The window tests build the training window in a TestWorkdir, set AppState fields and weeks by
 * hand, then check the state and the widgets after each action.
 */
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/plan.h"
#include "training/window_fixture.h"

#include "lang/string_table.h"

#include <QTest>

// A set item (count 3) and a distance item (count -1), reused as plan and history contents.
static const QString Squat = QStringLiteral("Squat|3|10|slow");
static const QString Run = QStringLiteral("Run|-1|5|park");

class TestPlan : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InitWidgetLayer());
        LoadStringTable(QString());
    }
    void cleanup() { DestroyWidgetLayer(); }

    // Unlike ExerciseLabel, count 0 keeps the "0 - 60" set form, and the fields are copied as text
    // without parsing, so " 4x" and "05" stay as they are.
    void planRowText_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("row");
        QTest::newRow("sets") << Squat << QStringLiteral("Squat: 3 - 10 | slow");
        QTest::newRow("distance") << Run << QStringLiteral("Run: 5 km | park");
        QTest::newRow("count 0") << QStringLiteral("Plank|0|60|") << QStringLiteral("Plank: 0 - 60 | ");
        QTest::newRow("fields unchanged") << QStringLiteral("Row| 4x|05|a") << QStringLiteral("Row:  4x - 05 | a");
    }
    void planRowText()
    {
        QFETCH(QString, item);
        QTEST(PlanRowText(item), "row");
    }

    void planDayNames_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("names");
        // Names are joined with ", " in plan order; only day 3 is set, so day 4 and the
        // nonexistent day 7 give an empty string.
        QTest::newRow("two items") << Squat + u'\\' + Run << 3 << QStringLiteral("Squat, Run");
        QTest::newRow("one item") << Squat << 3 << QStringLiteral("Squat");
        QTest::newRow("empty") << QString() << 3 << QString();
        QTest::newRow("another day") << Squat << 4 << QString();
        QTest::newRow("no such day") << Squat << 7 << QString();
    }
    void planDayNames()
    {
        QFETCH(QString, plan);
        QFETCH(int, day);
        AppState s;
        SetPlanDay(s, 3, plan);
        QTEST(PlanDayNames(s, day), "names");
    }

    void showTodayPlan()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        // Each backslash-separated item becomes one row, and an empty plan clears the list.
        ShowTodayPlan(s, Squat + u'\\' + Run);
        QCOMPARE(Rows(TodayPlanList),
                 (QStringList{QStringLiteral("Squat: 3 - 10 | slow"), QStringLiteral("Run: 5 km | park")}));
        ShowTodayPlan(s, QString());
        QCOMPARE(ItemCount(TodayPlanList), 0);
    }

    void editModeOnAndOff_data()
    {
        QTest::addColumn<int>("colorScheme");
        QTest::newRow("colour scheme on") << 1;
        QTest::newRow("colour scheme off") << 0;
    }
    void editModeOnAndOff()
    {
        QFETCH(int, colorScheme);
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        // The colour scheme decides the link colour: MarkColor or NormalTextColor when on, and -1
        // when off.
        s.ColorSchemeOn = colorScheme;
        s.TutorialActive = 0;
        s.TodayIndex = 1;
        AddWeek(s, 10);
        s.SelectedDay = 1;
        // Friday (day 4) has Run in the history but Squat in the plan, so the calendar shows which
        // of the two is displayed.
        s.TrainingHistory[0].days[4].exercises = Run;
        s.TrainingHistory[0].days[4].diary = QStringLiteral("Friday\r\nrain");
        s.WeeklyPlan[4] = Squat;
        // These widgets must be disabled while the plan is edited and enabled again afterwards.
        const WidgetId blocked[] = {TabBar, DiaryEditor, ProfileLink, SaveButton, WeekCombo};

        TogglePlanEditMode(s);
        QCOMPARE(s.PlanEditMode, 1);
        for (WidgetId id : blocked)
            QVERIFY(GetWidgetInfo(id).disabled);
        QCOMPARE(GetWidgetInfo(PlanLink).frontColor, colorScheme == 1 ? AppState::MarkColor : -1);
        // Choosing Friday in the day list while the plan is edited:
        s.SelectedDay = 4;
        ShowDay(s, s.SelectedWeek, s.SelectedDay);
        // In edit mode the calendar shows the plan for the chosen weekday, one item as three
        // lines.
        QCOMPARE(Rows(CalendarList), QStringList{QStringLiteral("Squat\n3 - 10\nslow")});
        // The plan for today's weekday (TodayIndex 1) changes while editing; leaving edit mode
        // must show Run in today's plan list.
        s.WeeklyPlan[1] = Run;

        TogglePlanEditMode(s);
        QCOMPARE(s.PlanEditMode, 0);
        for (WidgetId id : blocked)
            QVERIFY(!GetWidgetInfo(id).disabled);
        QCOMPARE(GetWidgetInfo(PlanLink).frontColor, colorScheme == 1 ? AppState::NormalTextColor : -1);
        // After edit mode the calendar shows Friday's history again, and the diary keeps its \r\n
        // line break.
        QCOMPARE(Rows(CalendarList), QStringList{QStringLiteral("Run\n5 km\npark")});
        QCOMPARE(GetWidgetText(DiaryEditor), QStringLiteral("Friday\r\nrain"));
        QCOMPARE(Rows(TodayPlanList), QStringList{QStringLiteral("Run: 5 km | park")});
        QCOMPARE(PictureImage(SaveButton), s.SaveImage);
    }

    void planLinkCaption()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.TutorialActive = 0;
        AddWeek(s, 10);
        TogglePlanEditMode(s);
        // The caption switches between the German edit-mode and plan texts with each toggle.
        QCOMPARE(ShownText(PlanLink), QStringLiteral("Bearbeitungsmodus beenden"));
        TogglePlanEditMode(s);
        QCOMPARE(ShownText(PlanLink), QStringLiteral("Trainingsplan:"));
    }

    void doubleClickAddsToToday_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        // Row 1 of the plan is Run, and an empty day gets just that item.
        QTest::newRow("second row, empty day") << QString() << 1 << Run;
        // An existing item gets the new one appended after a backslash.
        QTest::newRow("second row after an item") << Squat << 1 << Squat + u'\\' + Run;
        QTest::newRow("first row") << QString() << 0 << Squat;
    }
    void doubleClickAddsToToday()
    {
        QFETCH(QString, before);
        QFETCH(int, row);
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.TodayIndex = 3;
        // Three weeks starting on days 1, 8 and 15; the checks expect today's day in the newest
        // week, index 2.
        for (int start : {1, 8, 15})
            AddWeek(s, start);
        s.TrainingHistory[2].days[3].exercises = before;
        s.TrainingHistory[2].days[3].diary = QStringLiteral("today");
        s.WeeklyPlan[3] = Squat + u'\\' + Run;
        // The calendar shows an older week and another day.
        s.SelectedWeek = 0;
        s.SelectedDay = 1;
        FillWeekCombo(s);
        SetState(DayList, 1);
        ShowTodayPlan(s, s.WeeklyPlan[3]);
        ClickRow(TodayPlanList, row);
        AddPlannedExerciseToToday(s);
        QTEST(s.TrainingHistory[2].days[3].exercises, "after");
        QCOMPARE(s.SelectedWeek, 2);
        QCOMPARE(s.SelectedDay, 3);
        QCOMPARE(GetState(WeekCombo), 2);
        QCOMPARE(GetState(DayList), 3);
        QCOMPARE(GetWidgetText(DiaryEditor), QStringLiteral("today"));
        // The calendar list must have one row per item of today's entry.
        QCOMPARE(ItemCount(CalendarList), int(DayItems(s.TrainingHistory[2].days[3].exercises).size()));
        // Only the newest week's day 3 may change.
        for (int i = 0; i < 3; ++i) {
            if (i != 2)
                QCOMPARE(s.TrainingHistory[i].days[3].exercises, QString());
        }
    }

    void doubleClickWithoutRow()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.TodayIndex = 3;
        AddWeek(s, 1);
        s.WeeklyPlan[3] = Squat;
        ShowTodayPlan(s, s.WeeklyPlan[3]);
        // No row was clicked, so nothing is added to today's day.
        AddPlannedExerciseToToday(s);
        QCOMPARE(s.TrainingHistory[0].days[3].exercises, QString());
    }

    // A row that today's plan does not have adds nothing and leaves the selection.
    void plannedRowMustExist_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("none") << -1;
        QTest::newRow("past the last") << 2;
    }
    void plannedRowMustExist()
    {
        QFETCH(int, row);
        // No window is built, so AddPlannedItemToToday is checked only through its result and
        // AppState.
        AppState s;
        s.TodayIndex = 3;
        AddWeek(s, 1);
        AddWeek(s, 8);
        s.SelectedWeek = 0;
        s.SelectedDay = 1;
        s.WeeklyPlan[3] = Squat + u'\\' + Run;
        // Row -1 and row 2 are outside the two planned items, so the call returns false and leaves
        // the day and the selection unchanged.
        QVERIFY(!AddPlannedItemToToday(s, row));
        QCOMPARE(s.TrainingHistory[1].days[3].exercises, QString());
        QCOMPARE(s.SelectedWeek, 0);
        QCOMPARE(s.SelectedDay, 1);
        // A valid row appends Run to today's day in the newest week, index 1, and selects that
        // day.
        QVERIFY(AddPlannedItemToToday(s, 1));
        QCOMPARE(s.TrainingHistory[1].days[3].exercises, Run);
        QCOMPARE(s.SelectedWeek, 1);
        QCOMPARE(s.SelectedDay, 3);
    }
};

QTEST_MAIN(TestPlan)
#include "test_plan.moc"
