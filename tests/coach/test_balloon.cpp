#include "coach/coach.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/window_fixture.h"

#include "lang/string_table.h"

#include <QDir>
#include <QFontInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

static QLabel* Balloon()
{
    return qobject_cast<QLabel*>(NativeWidget(CoachSpeech));
}

static qreal BalloonPointSize()
{
    return QFontInfo(Balloon()->font()).pointSizeF();
}

// Whether the label shows all of its text: every line wraps inside its width, and the wrapped
// lines inside its height, as the label itself lays them out.
static bool ShowsAll(QLabel* label)
{
    return label->minimumSizeHint().width() <= label->width() &&
           label->heightForWidth(label->width()) <= label->height();
}

struct Said
{
    QString text;
    bool shownWhole;
    qreal pointSize;
};

// Every text the coach says: the greeting, the six tutorial texts and the daily verdicts with each
// greeting and scolding line, as the balloon showed it.
static QList<Said> CoachSays(AppState& s)
{
    QList<Said> said;
    auto heard = [&said] { said.append({Balloon()->text(), ShowsAll(Balloon()), BalloonPointSize()}); };
    s.TutorialActive = 1;
    ShowDailyAssessment(s);
    heard();
    for (const QString& event :
         {u"NameGiven"_s, u"ExerciseAdded"_s, u"CalendarAdded"_s, u"DiaryUsed"_s, u"PlanActivated"_s, u"PlanUsed"_s}) {
        TutorialEvent(s, event);
        heard();
    }
    s.TutorialActive = 0;
    const QString planned = u"Bankdrücken|3|10|\\Kniebeugen|3|12|\\Klimmzüge|3|8|"_s;
    const std::array<QString, 7> tomorrowOnly{planned};
    const std::array<QString, 7> freeTomorrow{QString(), planned, planned, planned};
    for (const auto& plan : {tomorrowOnly, freeTomorrow, std::array<QString, 7>{}}) {
        s.WeeklyPlan = plan;
        for (int daysSinceTraining : {0, 1, 2, 9, 40}) {
            s.Stats.daysSinceTraining = daysSinceTraining;
            for (quint32 seed = 0; seed < 40; ++seed) {
                SeedRandom(seed);
                ShowDailyAssessment(s);
                heard();
            }
        }
    }
    return said;
}

class TestBalloon : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(InitWidgetLayer());
        LoadStringTable(QString());
    }
    void cleanup()
    {
        DestroyWidgetLayer();
        LoadStringTable(QString());
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::newRow("built-in") << QString();
        const QDir shipped(SourceDir() + u"/languages"_s);
        for (const QString& name : shipped.entryList({u"*.txt"_s}, QDir::Files))
            QTest::newRow(qPrintable(name)) << u"languages/"_s + name;
    }
    void everyTextFits()
    {
        QFETCH(QString, languageFile);
        TestWorkdir dir;
        dir.copyShippedLanguages();
        LoadStringTable(languageFile);
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        s.TodayIndex = 6; // tomorrow is Monday, the planned day
        s.ProfileName = u"Maximilian"_s;
        for (const Said& said : CoachSays(s)) {
            QVERIFY2(said.shownWhole, qPrintable(said.text));
            QVERIFY(said.pointSize >= 6);
        }
    }

    void shortTextKeepsTheNormalSize()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        const qreal normal = BalloonPointSize();
        SetBalloonText(u"Hallo"_s);
        QCOMPARE(BalloonPointSize(), normal);
        SetBalloonText(GetText(u"Zurir", u"Tutorial6") + GetText(u"Zurir", u"Relax"));
        QVERIFY(BalloonPointSize() < normal);
        QVERIFY(ShowsAll(Balloon()));
        SetBalloonText(u"Hallo\n\rHi"_s);
        QCOMPARE(BalloonPointSize(), normal);
        QCOMPARE(Balloon()->text(), u"Hallo\nHi"_s);
        SetBalloonText(QString());
        QCOMPARE(Balloon()->text(), QString());
    }

    void overlongTextUsesTheSmallestSize()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        SetBalloonText(QStringList(200, GetText(u"Zurir", u"Relax")).join(QString()));
        QCOMPARE(BalloonPointSize(), 6.0);
    }
};

QTEST_MAIN(TestBalloon)
#include "test_balloon.moc"
