// A new user's first run on the real window: the tutorial walked by clicks and typing, and whether
// the finished tutorial is remembered at the next start.
#include "app/save_all.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QTest>
#include <QWidget>

class TutorialWalkTest : public QObject
{
    Q_OBJECT

    AppState s;

    void click(WidgetId id)
    {
        QTest::mouseClick(NativeWidget(id), Qt::LeftButton, {}, QPoint(5, 5));
        DispatchPending(s);
    }

    void focus(WidgetId id)
    {
        NativeWidget(id)->setFocus();
        DispatchPending(s);
    }

    QString balloon() const { return GetWidgetInfo(CoachSpeech).text; }
    QString zurir(const char16_t* key) const { return GetText(u"Zurir", key); }

    // From the start-up greeting to the end of the tutorial, every step by the user's own action.
    void walkTheTutorial()
    {
        QCOMPARE(s.TutorialActive, 1);
        QCOMPARE(balloon(), FillPlaceholders(zurir(u"Greeting"), BalloonLineBreak, QString()));

        click(ProfileLink); // edit
        QCOMPARE(s.TutorialStep, 0);
        QWidget* name = NativeWidget(ProfileNameField);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Kim"));
        DispatchPending(s);
        QCOMPARE(s.TutorialStep, 0);
        click(ProfileLink); // done: the name is given
        QCOMPARE(s.TutorialStep, 1);
        QCOMPARE(balloon(), FillPlaceholders(zurir(u"Tutorial1"), QStringLiteral("Kim"), BalloonLineBreak));

        click(CalendarAddButton); // out of order: nothing happens but the message of the empty catalogue
        QCOMPARE(s.TutorialStep, 1);

        click(ExerciseAddButton);
        QCOMPARE(s.TutorialStep, 2);
        QCOMPARE(balloon(), zurir(u"Tutorial2"));

        click(ExerciseDeleteButton); // the catalogue is empty again: the calendar add still counts
        QCOMPARE(s.TutorialStep, 2);
        click(CalendarAddButton);
        QCOMPARE(s.TutorialStep, 3);
        QCOMPARE(balloon(), FillPlaceholders(zurir(u"Tutorial3"), QStringLiteral("Kim"), QString()));

        click(PlanLink); // not this step's action: the plan mode goes on and off again
        click(PlanLink);
        QCOMPARE(s.TutorialStep, 3);
        QCOMPARE(s.PlanEditMode, 0);

        focus(DiaryEditor);
        QCOMPARE(s.TutorialStep, 3);
        QTest::keyClicks(NativeWidget(DiaryEditor), QStringLiteral("Legs"));
        DispatchPending(s);
        focus(NotesEditor);
        QCOMPARE(s.TutorialStep, 4);
        QCOMPARE(balloon(), zurir(u"Tutorial4"));

        click(PlanLink);
        QCOMPARE(s.TutorialStep, 5);
        QCOMPARE(s.PlanEditMode, 1);
        click(PlanLink);
        QCOMPARE(s.TutorialActive, 0);
        QCOMPARE(s.PlanEditMode, 0);
        QCOMPARE(balloon(), zurir(u"Tutorial6"));

        click(ExerciseAddButton); // the tutorial is over: nothing speaks any more
        QCOMPARE(s.TutorialActive, 0);
        QCOMPARE(balloon(), zurir(u"Tutorial6"));
        QCOMPARE(s.ProfileName, QStringLiteral("Kim"));
    }

  private Q_SLOTS:
    void init() { PinToday(QDate(2026, 12, 9)); }
    void cleanup() { PinToday(QDate()); }

    void finishedTutorialIsRememberedOnlyWithBackups_data()
    {
        QTest::addColumn<QByteArray>("backups");
        QTest::addColumn<int>("activeAtNextStart");
        QTest::newRow("backups every 85 saves") << QByteArray("85") << 0;
        QTest::newRow("backups off") << QByteArray("0") << 1;
    }

    void finishedTutorialIsRememberedOnlyWithBackups()
    {
        QFETCH(QByteArray, backups);
        QFETCH(int, activeAtNextStart);
        TestWorkdir work;
        work.stageFreshData();
        work.writeFile(QStringLiteral("ini.ini"),
                       "\xEF\xBB\xBF\r\nVersion = 0.2Beta\r\nLanguage = English\r\nColor = 1\r\n"
                       "Backups = " +
                           backups + "\r\n");
        QVERIFY(StartWindow(s));
        walkTheTutorial();
        click(SaveButton);
        QVERIFY(work.readFile(QStringLiteral("saved/history.txt")).contains(Utf16Le(QStringLiteral("\r\nLegs\r\n"))));
        StopWindow();

        QVERIFY(StartWindow(s));
        QCOMPARE(s.TutorialActive, activeAtNextStart);
        QCOMPARE(s.ProfileName, QStringLiteral("Kim"));
        // Without the tutorial the coach gives his daily verdict instead of the greeting.
        QCOMPARE(balloon() == FillPlaceholders(zurir(u"Greeting"), BalloonLineBreak, QString()),
                 activeAtNextStart == 1);
        StopWindow();
    }
};

QTEST_MAIN(TutorialWalkTest)
#include "test_tutorial_walk.moc"
