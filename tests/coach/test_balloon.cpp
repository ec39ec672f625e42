/*
 * Checks that the coach's speech balloon shows every text whole. SetBalloonText shrinks the font
 * for long texts, never below 7 points, cuts what still doesn't fit with an ellipsis and keeps the
 * full text in the tooltip. The words also stay inside the outline of the balloon picture.
 * LetTheCoachSayEverything runs a callback after each text the coach can say, which CoachSays uses
 * to record text, fit and size. Each shipped language file is tried, and cleanup reloads the
 * built-in table so later tests don't inherit one.
 */
#include "coach/coach.h"
#include "coach/coach_says.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/window_fixture.h"

#include "lang/string_table.h"

#include <QDir>
#include <QFontInfo>
#include <QImage>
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
    // The minimum size hint catches a single word too wide to wrap; heightForWidth catches wrapped
    // lines that run past the bottom.
    return label->minimumSizeHint().width() <= label->width() &&
           label->heightForWidth(label->width()) <= label->height();
}

struct Said
{
    QString text;
    bool shownWhole;
    qreal pointSize;
};

static QList<Said> CoachSays(AppState& s)
{
    QList<Said> said;
    // The callback runs once per text, so each entry is a snapshot of the balloon right after that
    // text was set.
    LetTheCoachSayEverything(s, [&said] { said.append({Balloon()->text(), ShowsAll(Balloon()), BalloonPointSize()}); });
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
        // One extra row for each *.txt file in the source tree's languages folder, named after the
        // file.
        for (const QString& name : shipped.entryList({u"*.txt"_s}, QDir::Files))
            QTest::newRow(qPrintable(name)) << u"languages/"_s + name;
    }
    void everyTextFits()
    {
        QFETCH(QString, languageFile);
        TestWorkdir dir;
        dir.copyShippedLanguages();
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        LoadStringTable(languageFile); // the coach's words come from it, the window was built without
        for (const Said& said : CoachSays(s)) {
            QVERIFY2(said.shownWhole, qPrintable(said.text));
            QVERIFY(said.pointSize >= 7);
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
        // Two long texts together don't fit at the normal size, so the font must shrink and still
        // show everything.
        SetBalloonText(GetText(u"Zurir", u"Tutorial6") + GetText(u"Zurir", u"Relax"));
        QVERIFY(BalloonPointSize() < normal);
        QVERIFY(ShowsAll(Balloon()));
        SetBalloonText(u"Hallo\n\rHi"_s);
        QCOMPARE(BalloonPointSize(), normal);
        // The "\n\r" pair becomes a single newline, and a short text gets the normal size back.
        QCOMPARE(Balloon()->text(), u"Hallo\nHi"_s);
        SetBalloonText(QString());
        QCOMPARE(Balloon()->text(), QString());
    }

    void overlongTextIsCutShortAtTheSmallestReadableSize()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        // 200 copies, so even the smallest allowed size can't hold it and it must be cut.
        const QString overlong = QStringList(200, GetText(u"Zurir", u"Relax")).join(QString());
        const qreal normal = BalloonPointSize();
        SetBalloonText(overlong);
        QVERIFY(BalloonPointSize() >= 7);
        QVERIFY(BalloonPointSize() < normal);
        QVERIFY(ShowsAll(Balloon()));
        QVERIFY(Balloon()->text().endsWith(u'\u2026'));
        QCOMPARE(Balloon()->toolTip(), overlong);
        SetBalloonText(u"Hallo"_s);
        QCOMPARE(Balloon()->toolTip(), QString());
    }

    // The words stand inside the balloon's outline, as the picture draws it, with 4 pixels to spare
    // on every side, and centred between its left and right side.
    void wordsKeepOffTheOutline()
    {
        TestWorkdir dir;
        AppState s;
        QVERIFY(BuildTrainingWindow(s));
        const QRect inside = InsideOutline(*s.BalloonImage).translated(NativeWidget(BalloonPicture)->pos());
        // Pins the area computed from the picture, in window coordinates, before every text is
        // checked against it.
        QCOMPARE(inside, QRect(118, 13, 195, 107));
        LetTheCoachSayEverything(s,
                                 [&] { QVERIFY2(WordsStandInside(Balloon(), inside), qPrintable(Balloon()->text())); });
    }
};

QTEST_MAIN(TestBalloon)
#include "test_balloon.moc"
