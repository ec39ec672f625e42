/*
 * Checks the coach's daily verdict. ComposeDailyAssessment builds a greeting, a sentence about the
 * last training and a sentence about tomorrow's plan from AppState, and sets CoachMood.
 * ShowDailyAssessment puts the verdict in the speech balloon and switches the face, SetCoachMood
 * maps mood names to pictures, and CountPlannedDays counts the filled plan days. The random
 * greeting and scolding lines are matched by reseeding the generator, so every text comparison
 * must call RandomLines right before the code under test. Tests that read the calendar pin today's
 * date, and cleanup unpins it.
 */
#include "base/today.h"
#include "coach/coach.h"
#include "coach/coach_view.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/stats.h"
#include "training/window_fixture.h"

#include "lang/string_table.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Separator that ComposeDailyAssessment puts after the greeting and before an order for tomorrow;
// the balloon shows it as a single "\n" (see dailyAssessmentOnScreen).
static const QString Break = u"\n\r"_s;
// Exercise entries with fields split by '|'; only the part before the first '|' appears in the
// verdict, e.g. "Squat" or "Run".
static const QString Squat = u"Squat|3|10|slow"_s;
static const QString Run = u"Run|-1|5|park"_s;

// Looks up each key in the "Zurir" section of the loaded string table, in the order given, so the
// list matches the one the coach picks from.
static QStringList Zurir(std::initializer_list<const char16_t*> keys)
{
    QStringList texts;
    for (const char16_t* key : keys)
        texts.append(GetText(u"Zurir", QStringView(key)));
    return texts;
}

// The greeting and the scolding line that ComposeDailyAssessment draws after SeedRandom(seed).
static std::pair<QString, QString> RandomLines(quint32 seed)
{
    SeedRandom(seed);
    const QString greeting = PickRandomLine(Zurir({u"Hi1", u"Hi2", u"Hi3", u"Hi4", u"Hi5"}));
    const QString scolding = PickRandomLine(Zurir({u"Balls1", u"Balls2", u"Balls3"}));
    // Both lines are drawn so the pair is ready whichever verdict needs it; the second seeding
    // makes the code under test start again from the same generator state.
    SeedRandom(seed);
    return {greeting, scolding};
}

class TestAssessment : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InitWidgetLayer());
        // An empty name loads the built-in table, whose German texts the expected strings below
        // spell out.
        LoadStringTable(QString());
    }
    void cleanup()
    {
        DestroyWidgetLayer();
        // Unpins the date so a later test that doesn't pin one sees the real day.
        PinToday(QDate());
    }

    void trainedTodayWithFullPlan()
    {
        TestWorkdir dir;
        // Wednesday gives CurrentDayIndex 2 (Monday is 0), so tomorrow is plan index 3.
        PinToday(QDate(2026, 3, 4)); // Wednesday
        AppState s;
        s.TutorialActive = 0;
        s.TodayIndex = CurrentDayIndex();
        AddWeek(s, CurrentWeekStart());
        // One call per weekday from Monday; only Wednesday, today, gets an exercise, so the stats
        // say the user trained today.
        for (int day = 0; day < 7; ++day)
            AccumulateDayStats(s, day == 2 ? Squat : QString());
        // Tomorrow's entry joins two exercises with a backslash, which the verdict lists as
        // "Squat, Run"; four of seven days are filled.
        s.WeeklyPlan = {Squat, Run, QString(), Squat + u'\\' + Run, Run, QString(), QString()};
        // Starts from another mood so the check below proves that the verdict set smile.
        s.CoachMood = u"negative"_s;
        // Each seed draws other random lines; the text around them must stay the same.
        for (quint32 seed : {1u, 2u, 3u, 4u}) {
            const auto [greeting, scolding] = RandomLines(seed);
            QCOMPARE(ComposeDailyAssessment(s),
                     greeting + Break + u"Gut, du hast heute schon trainiert!"_s + Break +
                         u"Du musst morgen folgende Übungen machen: Squat, Run. Keine Ausreden!"_s);
            QCOMPARE(s.CoachMood, u"smile"_s);
        }
    }

    void longAgoWithSmallPlan()
    {
        TestWorkdir dir;
        PinToday(QDate(2026, 3, 6)); // Friday
        AppState s;
        s.TutorialActive = 0;
        s.TodayIndex = CurrentDayIndex();
        AddWeek(s, CurrentWeekStart());
        for (int day = 0; day < 7; ++day)
            AccumulateDayStats(s, day == 0 ? Squat : QString());
        // Training only on Monday in a fully accumulated week gives 6, counted from the week's
        // last day (index 6). Friday is index 4, two days before that end, so training lies 4 days
        // back and the verdict says "3 Tage", counting only the days in between.
        QCOMPARE(s.Stats.daysSinceTraining, 6);
        // Two filled days and an empty Saturday (index 5): tomorrow is free and the plan counts as
        // small, so the verdict adds the reproach and the mood turns negative.
        s.WeeklyPlan = {Squat, QString(), Run, QString(), QString(), QString(), QString()};
        for (quint32 seed : {5u, 6u, 7u, 8u}) {
            const auto [greeting, scolding] = RandomLines(seed);
            QCOMPARE(ComposeDailyAssessment(s),
                     greeting + Break + u"Du hast 3 Tage nicht mehr trainiert! "_s + scolding +
                         u"Du hast morgen noch nichts vor. "_s +
                         u"Kein Wunder, in deinem Trainingsplan steht ja auch kaum etwas. "_s);
            QCOMPARE(s.CoachMood, u"negative"_s);
        }
    }

    // "{scolding}" in the expected text stands for the scolding line drawn.
    void verdict_data()
    {
        // today becomes TodayIndex; daysSinceTraining goes straight into Stats. With today at 2
        // the days back are daysSinceTraining minus 4: 4 is today, 1 (negative) is also today, 5
        // yesterday, 6 two days, 7 three days and 25 gives 21.
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("daysSinceTraining");
        QTest::addColumn<QStringList>("plan");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("mood");
        // Monday, Friday and Sunday filled, Thursday empty: enough for the relaxed answer about a
        // free tomorrow.
        const QStringList threeDays{Squat, QString(), QString(), QString(), Run, QString(), Squat};
        const QString relax =
            u"Du hast morgen noch nichts vor. Entspann einfach mal einen Tag, denn die Muskeln wachsen in den Pausen! "_s;
        QTest::newRow("trained today") << 2 << 4 << threeDays << u"Gut, du hast heute schon trainiert!"_s + relax
                                       << u"smile"_s;
        QTest::newRow("trained later this week")
            << 2 << 1 << threeDays << u"Gut, du hast heute schon trainiert!"_s + relax << u"smile"_s;
        QTest::newRow("yesterday") << 2 << 5 << threeDays << u"Du hast gestern trainiert! "_s + relax << u"smile"_s;
        QTest::newRow("two days") << 2 << 6 << threeDays << u"Du hast zuletzt vor 2 Tagen trainiert. "_s + relax
                                  << u"smile"_s;
        // From three days back the sentence names one day less (7 gives 3 days back, shown as 2)
        // and the scolding line follows with no space.
        QTest::newRow("three days") << 2 << 7 << threeDays
                                    << u"Du hast 2 Tage nicht mehr trainiert! {scolding}"_s + relax << u"negative"_s;
        QTest::newRow("twenty days") << 2 << 25 << threeDays
                                     << u"Du hast 20 Tage nicht mehr trainiert! {scolding}"_s + relax << u"negative"_s;
        // One filled day with tomorrow free: the small-plan reproach replaces the relax line, and
        // the mood goes negative even though training was only two days ago.
        QTest::newRow("tomorrow free, small plan")
            << 2 << 6 << QStringList{Squat, QString(), QString(), QString(), QString(), QString(), QString()}
            << u"Du hast zuletzt vor 2 Tagen trainiert. Du hast morgen noch nichts vor. Kein Wunder, in deinem Trainingsplan steht ja auch kaum etwas. "_s
            << u"negative"_s;
        // A planned tomorrow comes after a line break, unlike the free-tomorrow sentences, which
        // follow on the same line.
        QTest::newRow("tomorrow planned, three days")
            << 2 << 6 << QStringList{Squat, QString(), QString(), Squat + u'\\' + Run, Run, QString(), QString()}
            << u"Du hast zuletzt vor 2 Tagen trainiert. \n\rDu musst morgen folgende Übungen machen: Squat, Run. Keine Ausreden!"_s
            << u"neutral"_s;
        // With tomorrow planned but only one filled day, the few-days reproach is appended right
        // after "Keine Ausreden!".
        QTest::newRow("tomorrow planned, small plan")
            << 2 << 6 << QStringList{QString(), QString(), QString(), Run, QString(), QString(), QString()}
            << u"Du hast zuletzt vor 2 Tagen trainiert. \n\rDu musst morgen folgende Übungen machen: Run. Keine Ausreden!Und du hast in deinem Traingsplan nur wenige Tage belegt!"_s
            << u"negative"_s;
        // Entries of spaces only count as empty, so only two days are filled and Thursday is free.
        QTest::newRow("blanks plan nothing")
            << 2 << 6 << QStringList{u"  "_s, u" "_s, Squat, u"   "_s, u"  "_s, Run, u" "_s}
            << u"Du hast zuletzt vor 2 Tagen trainiert. Du hast morgen noch nichts vor. Kein Wunder, in deinem Trainingsplan steht ja auch kaum etwas. "_s
            << u"negative"_s;
        // On Sunday (index 6) tomorrow wraps to Monday, index 0; the few-days reproach follows,
        // yet the mood is neutral, unlike the negative row above where training was two days back.
        QTest::newRow("Sunday looks at Monday")
            << 6 << 0 << QStringList{Squat, QString(), QString(), QString(), QString(), QString(), Run}
            << u"Gut, du hast heute schon trainiert!\n\rDu musst morgen folgende Übungen machen: Squat. Keine Ausreden!Und du hast in deinem Traingsplan nur wenige Tage belegt!"_s
            << u"neutral"_s;
    }
    void verdict()
    {
        QFETCH(int, today);
        QFETCH(int, daysSinceTraining);
        QFETCH(QStringList, plan);
        QFETCH(QString, expected);
        QFETCH(QString, mood);
        AppState s;
        s.TutorialActive = 0;
        s.TodayIndex = today;
        // Stats are set directly rather than accumulated from a calendar, so no date needs
        // pinning.
        s.Stats.daysSinceTraining = daysSinceTraining;
        // Each row's plan has seven entries, copied over the plan from Monday on.
        std::copy(plan.begin(), plan.end(), s.WeeklyPlan.begin());
        // A mood no row expects, so every row proves the verdict replaced it.
        s.CoachMood = u"arrogant"_s;
        const auto [greeting, scolding] = RandomLines(11);
        // The placeholder is swapped for the drawn scolding line; rows without it are left as they
        // are.
        QCOMPARE(ComposeDailyAssessment(s), greeting + Break + expected.replace(u"{scolding}"_s, scolding));
        QCOMPARE(s.CoachMood, mood);
    }

    // The verdict in the balloon, line breaks and all, and the face of its mood.
    void dailyAssessmentOnScreen()
    {
        TestWorkdir dir;
        AppState s;
        // Builds the window so the balloon, the coach picture and the profile link exist.
        QVERIFY(BuildTrainingWindow(s));
        // With the tutorial off the verdict is shown instead of the tutorial greeting.
        s.TutorialActive = 0;
        s.TodayIndex = 2;
        // Today 2 and 7 give three days back: "2 Tage" with a scolding, and a negative face.
        s.Stats.daysSinceTraining = 7;
        // Starts from smile so the picture check shows the switch made by the verdict.
        SetCoachMood(s, u"smile"_s);
        const auto [greeting, scolding] = RandomLines(3);
        ShowDailyAssessment(s);
        QCOMPARE(ShownText(CoachSpeech), greeting + u"\n"_s + u"Du hast 2 Tage nicht mehr trainiert! "_s + scolding +
                                             u"Du hast morgen noch nichts vor. Kein Wunder, in deinem Trainingsplan "
                                             u"steht ja auch kaum etwas. "_s);
        QCOMPARE(PictureImage(CoachPicture), s.CoachNegativeImage);
        // With the tutorial off the profile link is not marked and keeps -1.
        QCOMPARE(GetWidgetInfo(ProfileLink).frontColor, -1);
    }

    void countPlannedDays()
    {
        AppState s;
        // A fresh state has no filled day.
        QCOMPARE(CountPlannedDays(s), 0);
        // Empty entries and entries of spaces only don't count; the tab entry and " x " do, so
        // Squat, the tab, Run and " x " make 4.
        s.WeeklyPlan = {Squat, u"  "_s, u"\t"_s, QString(), Run, u" x "_s, QString()};
        QCOMPARE(CountPlannedDays(s), 4);
    }

    void tutorialGreeting_data()
    {
        QTest::addColumn<int>("colorScheme");
        QTest::newRow("colour scheme on") << 1;
        QTest::newRow("colour scheme off") << 0;
    }
    void tutorialGreeting()
    {
        QFETCH(int, colorScheme);
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ColorSchemeOn = colorScheme;
        // TutorialActive is left as built, so the greeting comes instead of a verdict even after
        // 30 days without training.
        s.Stats.daysSinceTraining = 30;
        SetCoachMood(s, u"neutral"_s);
        ShowDailyAssessment(s);
        const QString greeting = GetText(u"Zurir", u"Greeting");
        // Checking the placeholder first makes the comparison below prove that it is replaced by a
        // line break.
        QVERIFY(greeting.startsWith(u"Hallo {replace} Mein Name ist Zurir"_s));
        QCOMPARE(ShownText(CoachSpeech), QString(greeting).replace(u"{replace}"_s, u"\n"_s));
        QCOMPARE(PictureImage(CoachPicture), s.CoachNeutralImage);
        // The profile link is marked only with the colour scheme on; off, it keeps -1.
        QCOMPARE(GetWidgetInfo(ProfileLink).frontColor, colorScheme == 1 ? AppState::MarkColor : -1);
    }

    void moods_data()
    {
        QTest::addColumn<QString>("mood");
        QTest::addColumn<QString>("shown"); // "" = unchanged
        QTest::newRow("smile") << u"smile"_s << u"smile"_s;
        QTest::newRow("smile2") << u"smile2"_s << u"smile2"_s;
        QTest::newRow("arrogant") << u"arrogant"_s << u"arrogant"_s;
        QTest::newRow("neutral") << u"neutral"_s << u"neutral"_s;
        QTest::newRow("negative") << u"negative"_s << u"negative"_s;
        // Names match case-sensitively, so "Smile" is ignored like an unknown or empty name.
        QTest::newRow("capital letter") << u"Smile"_s << QString();
        QTest::newRow("unknown") << u"happy"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void moods()
    {
        QFETCH(QString, mood);
        QFETCH(QString, shown);
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        // A known starting face, so an ignored name leaves the negative picture.
        SetCoachMood(s, u"negative"_s);
        SetCoachMood(s, mood);
        // The empty key stands for "unchanged" and maps to the starting negative picture.
        const std::map<QString, ImageHandle> images{
            {u"smile"_s, s.CoachSmileImage},       {u"smile2"_s, s.CoachSmile2Image},
            {u"arrogant"_s, s.CoachArrogantImage}, {u"neutral"_s, s.CoachNeutralImage},
            {u"negative"_s, s.CoachNegativeImage}, {QString(), s.CoachNegativeImage},
        };
        QCOMPARE(PictureImage(CoachPicture), images.at(shown));
    }
};

QTEST_MAIN(TestAssessment)
#include "test_assessment.moc"
