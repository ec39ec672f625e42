// The progress page on a real display: its tab shows it where the other pages lie, with the link
// colours of the scheme, and its export goes through the real save dialogue; a run of 5.5 km and a
// squat of 3 x 5 at 100 kg typed into the form are saved, come back after a restart, are exported
// and charted.
#include "storage/data_files.h"
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QColor>
#include <QDir>
#include <QTest>

namespace {

// The darkest pixel of an area: the ink of a link's text on its bar.
QColor Ink(const QImage& screen, const QRect& area)
{
    QColor darkest(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < darkest.red() + darkest.green() + darkest.blue())
                darkest = c;
        }
    }
    return darkest;
}

bool IsBlack(const QColor& c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

bool IsBlue(const QColor& c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() > 160;
}

} // namespace

class ProgressDisplayTest : public QObject
{
    Q_OBJECT

    QImage screenOf(const QString& window, QPoint& origin) const
    {
        origin = display_.geometry(window).topLeft();
        return display_.grab();
    }

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    void pageShowsWithItsLinkColours_data()
    {
        QTest::addColumn<bool>("schemeOn");
        QTest::newRow("colour scheme on") << true;
        QTest::newRow("colour scheme off") << false;
    }

    void pageShowsWithItsLinkColours()
    {
        QFETCH(bool, schemeOn);
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        if (!schemeOn)
            work.writeFile(QStringLiteral("ini.ini"),
                           "\xEF\xBB\xBF\r\nVersion = 0.2Beta\r\nLanguage = English\r\nColor = 0\r\nBackups = 85\r\n");
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        QPoint origin;
        const QColor startPage = screenOf(window, origin).pixelColor(origin + places::ChartInside);

        display_.click(window, places::ProgressLink.x(), places::ProgressLink.y());
        // The page lies where the start page was: its chart's background replaces the profile's.
        QVERIFY(
            WaitUntil([&] { return screenOf(window, origin).pixelColor(origin + places::ChartInside) != startPage; }));
        display_.moveTo(window, 5, 505); // the pointer away from the links, which it would colour
        QVERIFY(WaitUntil([&] {
            const QImage screen = screenOf(window, origin);
            const QColor progress = Ink(screen, places::ProgressLinkText.translated(origin));
            const QColor info = Ink(screen, places::InfoLinkText.translated(origin));
            // The shown page's link is black and the others blue: the scheme's colours, or without
            // it the platform's text and link colours.
            return IsBlack(progress) && IsBlue(info);
        }));
        const QColor chart = screenOf(window, origin).pixelColor(origin + places::ChartInside);
        if (schemeOn)
            QCOMPARE(chart, QColor(253, 253, 253));
        display_.clickCloseBox(window);
        QVERIFY(program.waitForExit());
        QCOMPARE(program.exitCode(), 0);
    }

    void decimalsAndWeightsFromFormToChart()
    {
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        {
            RunningProgram program(display_, work.path());
            const QString window = program.waitForMainWindow();
            QVERIFY(!window.isEmpty());
            const auto fill = [&](QPoint field, const QString& text) {
                display_.click(window, field.x(), field.y());
                display_.key(window, QStringLiteral("ctrl+a"));
                display_.type(window, text);
            };
            // A new exercise is a distance of 0 km; the form takes "5.5" as it stands.
            display_.click(window, places::ExerciseAddButton.x(), places::ExerciseAddButton.y());
            fill(places::ExerciseNameField, QStringLiteral("Run"));
            fill(places::ExerciseAmountField, QStringLiteral("5.5"));
            display_.click(window, places::CalendarAddButton.x(), places::CalendarAddButton.y());
            display_.click(window, places::ExerciseAddButton.x(), places::ExerciseAddButton.y());
            fill(places::ExerciseNameField, QStringLiteral("Squat"));
            fill(places::ExerciseCountField, QStringLiteral("3"));
            fill(places::ExerciseAmountField, QStringLiteral("5"));
            fill(places::ExerciseWeightField, QStringLiteral("100"));
            display_.click(window, places::CalendarAddButton.x(), places::CalendarAddButton.y());
            display_.click(window, places::SaveButton.x(), places::SaveButton.y());
            QVERIFY(WaitUntil([&] {
                return work.readFile(HistoryFileName).contains(Utf16Le(QStringLiteral("Run|-1|5.5|\\Squat|3|5||100")));
            }));
            display_.clickCloseBox(window);
            QVERIFY(program.waitForExit());
            QCOMPARE(program.exitCode(), 0);
        }
        QVERIFY(work.readFile(ExerciseFileName).endsWith(Utf16Le(QStringLiteral("Run|-1|5.5|\r\nSquat|3|5||100\r\n"))));

        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::ProgressLink.x(), places::ProgressLink.y());
        QPoint origin;
        QVERIFY(WaitUntil([&] {
            return screenOf(window, origin).pixelColor(origin + places::ChartInside) == QColor(253, 253, 253);
        }));
        // Kilometres per week: a chart of its own, another than that of the training days.
        const QImage days = screenOf(window, origin).copy(places::ChartArea.translated(origin));
        display_.click(window, places::ProgressMeasureCombo.x(), places::ProgressMeasureCombo.y());
        display_.key(window, QStringLiteral("Down"));
        display_.key(window, QStringLiteral("Down"));
        display_.key(window, QStringLiteral("Down"));
        display_.key(window, QStringLiteral("Return"));
        QVERIFY(WaitUntil([&] { return screenOf(window, origin).copy(places::ChartArea.translated(origin)) != days; }));

        display_.click(window, places::ExportLink.x(), places::ExportLink.y());
        const QString dialog = display_.waitForWindow(QStringLiteral("^Export history$"));
        QVERIFY(!dialog.isEmpty());
        display_.key(dialog, QStringLiteral("ctrl+a"));
        display_.type(dialog, work.path() + QStringLiteral("/training.csv"));
        display_.key(dialog, QStringLiteral("Return"));
        const QString done = display_.waitForWindow(QStringLiteral("^Export history$"));
        QVERIFY(!done.isEmpty());
        display_.key(done, QStringLiteral("Return"));
        const QByteArray csv = work.readFile(QStringLiteral("training.csv"));
        QVERIFY2(csv.contains(",Run,-1,5.5,,,\r\n") && csv.contains(",Squat,3,5,,,100\r\n"), csv.constData());
        display_.clickCloseBox(window);
        QVERIFY(program.waitForExit());
        QCOMPARE(program.exitCode(), 0);
    }

    // The user first picks the program's history file, is told in the dialogue that it is not
    // overwritten, and types a name without extension: the export gets ".csv".
    void exportThroughTheSaveDialogue()
    {
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        const auto files = SnapshotFiles(work.path());
        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        display_.click(window, places::ProgressLink.x(), places::ProgressLink.y());
        display_.click(window, places::ExportLink.x(), places::ExportLink.y());
        const QString dialog = display_.waitForWindow(QStringLiteral("^Export history$"));
        QVERIFY(!dialog.isEmpty());
        display_.key(dialog, QStringLiteral("ctrl+a"));
        display_.type(dialog, work.path() + QStringLiteral("/saved/history.txt"));
        display_.key(dialog, QStringLiteral("Return"));
        // The refusal, not the question whether to replace the file, which would bear the dialogue's title.
        const QString refusal = display_.waitForWindow(QStringLiteral("^Error$"));
        QVERIFY(!refusal.isEmpty());
        display_.key(refusal, QStringLiteral("Return"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(refusal); }));
        QVERIFY(!display_.windowGone(dialog));

        display_.key(dialog, QStringLiteral("ctrl+a"));
        display_.type(dialog, work.path() + QStringLiteral("/exported"));
        display_.key(dialog, QStringLiteral("Return"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(dialog); }));
        const QString done = display_.waitForWindow(QStringLiteral("^Export history$"));
        QVERIFY(!done.isEmpty());
        QCOMPARE(work.readFile(QStringLiteral("exported.csv")),
                 QByteArray("Date,Weekday,Exercise,Count,Amount,Description,Diary,Weight\r\n"));
        QVERIFY(!work.exists(QStringLiteral("exported")));
        display_.key(done, QStringLiteral("Return"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(done); }));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));
        auto after = SnapshotFiles(work.path());
        after.remove(QStringLiteral("/exported.csv"));
        QCOMPARE(after, files);
    }

  private:
    TestDisplay display_;
};

QTEST_MAIN(ProgressDisplayTest)
#include "test_progress_display.moc"
