/*
 * Walks the coach's tutorial. RaiseTutorialEvent and the window actions (adding exercises, adding
 * to the calendar, the plan link) move TutorialStep on only when the event is the one the current
 * step waits for. Each step sets the balloon text, the coach's face and the highlight colours of
 * the widget it points at, and puts back the colour it marked before. With the colour scheme off
 * no highlight is set and colours read -1. Pressing the plan link in step 5 ends the tutorial,
 * after which no action changes the balloon again.
 */
#include "app/tutorial_events.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/exercises.h"
#include "training/plan.h"
#include "training/window_fixture.h"

#include "lang/string_table.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The two halves of step 1's text around the profile name; step 3's pair below works the same way.
static const QString Tutorial1Start = u"Du heißt also "_s;
static const QString Tutorial1End =
    u". Der Name hört sich irgendwie lustig an, deine Eltern hatten damals wohl nicht viel "
    u"Zeit. Egal, trage nun bitte deine Trainingseinheiten ein.\n+ = neue Übung \n x = Löschen"_s;
static const QString Tutorial3Start = u"Du machst das ganz gut, zumindestens für jemanden der "_s;
static const QString Tutorial3End = u" heißt. Jetzt kommen wir zum Tagebucheintrag, hier kannst du notieren was du am "
                                    u"jewiligen Tag gemacht hast."_s;

// The reaction to an event of PlanLink: the tutorial check, then the edit mode switches.
static void PressPlanLink(AppState& s)
{
    OnPlanLink(s);
}

static int Front(WidgetId id)
{
    return GetWidgetInfo(id).frontColor;
}

static int Back(WidgetId id)
{
    return GetWidgetInfo(id).backColor;
}

class TestTutorial : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InitWidgetLayer());
        LoadStringTable(QString());
    }
    void cleanup() { DestroyWidgetLayer(); }

    void sixStepsInOrder_data()
    {
        QTest::addColumn<int>("colorScheme");
        QTest::newRow("colour scheme on") << 1;
        QTest::newRow("colour scheme off") << 0;
    }
    void sixStepsInOrder()
    {
        QFETCH(int, colorScheme);
        const bool on = colorScheme == 1;
        // Expected colour of a marked widget: the given colour with the scheme on, -1 with it off.
        auto marked = [on](int color) { return on ? color : -1; };
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ColorSchemeOn = colorScheme;
        s.ProfileName = u"Kim"_s;
        AddWeek(s, 61);
        // A selected day for AddSelectedExerciseToDay to add to.
        s.SelectedDay = 2;

        // Profile editing has ended.
        RaiseTutorialEvent(s, TutorialEventId::NameGiven);
        QCOMPARE(s.TutorialStep, 1);
        QCOMPARE(ShownText(CoachSpeech), Tutorial1Start + u"Kim"_s + Tutorial1End);
        QCOMPARE(PictureImage(CoachPicture), s.CoachArrogantImage);
        QCOMPARE(Front(ExerciseTitleLabel), marked(AppState::MarkColor));

        // Adding to the calendar is not this step's action.
        AddSelectedExerciseToDay(s);
        QCOMPARE(s.TutorialStep, 1);
        QCOMPARE(ShownText(CoachSpeech), Tutorial1Start + u"Kim"_s + Tutorial1End);

        AddNewExercise(s);
        QCOMPARE(s.TutorialStep, 2);
        QCOMPARE(ShownText(CoachSpeech), GetText(u"Zurir", u"Tutorial2"));
        QCOMPARE(PictureImage(CoachPicture), s.CoachSmile2Image);
        QCOMPARE(Back(CalendarPanel), marked(AppState::MarkBackColor));
        // Moving on puts the step-1 mark back to the normal text colour.
        QCOMPARE(Front(ExerciseTitleLabel), marked(AppState::NormalTextColor));

        // With the catalogue empty the addition fails, and the step is still done.
        DeleteSelectedExercise(s);
        dir.clearMessages();
        AddSelectedExerciseToDay(s);
        // Exactly one message, the failed addition's, since earlier ones were cleared.
        QCOMPARE(dir.messages().size(), 1);
        QCOMPARE(s.TutorialStep, 3);
        QCOMPARE(ShownText(CoachSpeech), Tutorial3Start + u"Kim"_s + Tutorial3End);
        QCOMPARE(PictureImage(CoachPicture), s.CoachArrogantImage);
        QCOMPARE(Back(CalendarPanel), marked(AppState::PanelColor));
        QCOMPARE(Back(DiaryEditor), marked(AppState::MarkBackColor));

        // Switching the plan mode on and off is not this step's action either.
        PressPlanLink(s);
        PressPlanLink(s);
        QCOMPARE(s.TutorialStep, 3);
        // Two presses leave both the step and the tutorial as they were.
        QCOMPARE(s.TutorialActive, 1);

        // The diary editor reported an event with text in it.
        RaiseTutorialEvent(s, TutorialEventId::DiaryUsed);
        QCOMPARE(s.TutorialStep, 4);
        QCOMPARE(ShownText(CoachSpeech), GetText(u"Zurir", u"Tutorial4"));
        QCOMPARE(PictureImage(CoachPicture), s.CoachNeutralImage);
        QCOMPARE(Back(DiaryEditor), marked(AppState::FieldColor));
        QCOMPARE(Front(PlanLink), marked(AppState::MarkColor));

        PressPlanLink(s);
        QCOMPARE(s.TutorialStep, 5);
        // The press that finishes step 4 also does its usual job and turns the plan edit mode on.
        QCOMPARE(s.PlanEditMode, 1);
        QCOMPARE(ShownText(CoachSpeech), GetText(u"Zurir", u"Tutorial5"));
        QCOMPARE(PictureImage(CoachPicture), s.CoachNeutralImage);
        QCOMPARE(Back(CalendarPanel), marked(AppState::MarkBackColor));

        PressPlanLink(s);
        QCOMPARE(s.TutorialActive, 0);
        // Ending the tutorial doesn't move the step number past 5; the press also turns edit mode
        // back off.
        QCOMPARE(s.TutorialStep, 5);
        QCOMPARE(s.PlanEditMode, 0);
        QCOMPARE(ShownText(CoachSpeech), GetText(u"Zurir", u"Tutorial6"));
        QCOMPARE(PictureImage(CoachPicture), s.CoachArrogantImage);
        QCOMPARE(Back(CalendarPanel), marked(AppState::PanelColor));
        QCOMPARE(Front(PlanLink), marked(AppState::NormalTextColor));

        // The tutorial is over: nothing speaks any more.
        AddNewExercise(s);
        PressPlanLink(s);
        PressPlanLink(s);
        // The balloon still shows the last tutorial text, so none of the three actions spoke.
        QCOMPARE(ShownText(CoachSpeech), GetText(u"Zurir", u"Tutorial6"));
        QCOMPARE(s.TutorialActive, 0);
    }

    void emptyNameLeavesPlaceholder()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.ProfileName.clear();
        RaiseTutorialEvent(s, TutorialEventId::NameGiven);
        QCOMPARE(ShownText(CoachSpeech), Tutorial1Start + u"{replace}"_s + Tutorial1End);
        // Jumps straight to the step that waits for CalendarAdded, skipping steps 1 and 2.
        s.TutorialStep = int(TutorialStepId::AddToCalendar);
        RaiseTutorialEvent(s, TutorialEventId::CalendarAdded);
        QCOMPARE(ShownText(CoachSpeech), Tutorial3Start + u"{replace}"_s + Tutorial3End);
    }

    // An event that the current step does not wait for changes nothing.
    void eventOfAnotherStepDoesNothing()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        SetBalloonText(u"before"_s);
        // Starts at 1, so id 0 is not raised; every other id up to TutorialStepCount - 1 is raised
        // at step 0.
        for (int event = 1; event < TutorialStepCount; ++event)
            RaiseTutorialEvent(s, TutorialEventId(event));
        QCOMPARE(s.TutorialStep, 0);
        QCOMPARE(s.TutorialActive, 1);
        QCOMPARE(ShownText(CoachSpeech), u"before"_s);
        // The smile face is the one shown at the start.
        QCOMPARE(PictureImage(CoachPicture), s.CoachSmileImage);
        QCOMPARE(Front(ExerciseTitleLabel), -1);
    }
};

QTEST_MAIN(TestTutorial)
#include "test_tutorial.moc"
