// The import on a real display: the link on the progress page, the real open dialogue, the summary
// answered by keyboard, the calendar showing the imported day, the close question, the save, and the
// day still there after a restart.
#include "storage/data_files.h"
#include "support/display.h"
#include "support/test_support.h"
#include "support/window_places.h"

#include <QColor>
#include <QDate>
#include <QTest>

namespace {

// Where the rows of the calendar list lie (window-relative): the exercises of the selected day.
constexpr QRect CalendarRows{133, 42, 210, 30};
// The row of the export and import links on the progress page.
constexpr QRect LinkRow{388, 303, 408, 18};

// Dark pixels in an area of the window: the ink of text.
int InkPixels(const QImage& screen, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 300)
                ++ink;
        }
    }
    return ink;
}

// The rightmost link text in the row: the import link, which stands after the export link.
int RightmostLinkPixel(const QImage& screen, const QRect& area)
{
    for (int x = area.right(); x >= area.left(); --x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = screen.pixelColor(x, y);
            if (c.blue() > 160 && c.red() < 120 && c.green() < 120)
                return x;
        }
    }
    return -1;
}

} // namespace

class ImportDisplayTest : public QObject
{
    Q_OBJECT

    int inkInCalendar(const QString& window) const
    {
        return InkPixels(display_.grab(), CalendarRows.translated(display_.geometry(window).topLeft()));
    }

  private Q_SLOTS:
    void initTestCase() { QVERIFY2(display_.ok(), "Xvfb and openbox must be installed (scripts/install-deps)"); }

    void importSaveRestart()
    {
        TestWorkdir work;
        work.stageFreshData();
        work.copyShippedLanguages();
        // A training of today in another app's export: the calendar shows today at start.
        const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toUtf8();
        work.writeFile(QStringLiteral("in.csv"),
                       "Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time\n" + today +
                           ",Deadlift,Back,100,5,,,\n" + today + ",Deadlift,Back,110,5,,,\n");
        const QDate started = QDate::currentDate();

        RunningProgram program(display_, work.path());
        const QString window = program.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        // A window is mapped before it is painted, and an unpainted area reads as ink: the baseline is
        // taken once the empty day's white list is on the screen.
        int emptyDay = -1;
        QVERIFY2(WaitUntil([&] {
                     emptyDay = inkInCalendar(window);
                     return emptyDay < CalendarRows.width() * CalendarRows.height() / 4;
                 }),
                 "the calendar is not painted");
        display_.click(window, places::ProgressLink.x(), places::ProgressLink.y());
        const QPoint origin = display_.geometry(window).topLeft();
        int right = -1;
        QVERIFY(WaitUntil([&] {
            right = RightmostLinkPixel(display_.grab(), LinkRow.translated(origin));
            return right > places::ExportLink.x() + origin.x() + 100;
        }));
        display_.click(window, right - origin.x() - 3, LinkRow.center().y());

        const QString dialog = display_.waitForWindow(QStringLiteral("^Import history$"));
        QVERIFY(!dialog.isEmpty());
        display_.key(dialog, QStringLiteral("ctrl+a"));
        display_.type(dialog, work.path() + QStringLiteral("/in.csv"));
        display_.key(dialog, QStringLiteral("Return"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(dialog); }));
        // The summary: Cancel is its default, Tab moves to Import.
        const QString summary = display_.waitForWindow(QStringLiteral("^Import history$"));
        QVERIFY(!summary.isEmpty());
        display_.key(summary, QStringLiteral("Tab"));
        display_.key(summary, QStringLiteral("space"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(summary); }));

        QVERIFY2(WaitUntil([&] { return inkInCalendar(window) > emptyDay + 30; }), "the imported day is not shown");
        QVERIFY(!work.readFile(HistoryFileName).contains(Utf16Le(QStringLiteral("Deadlift"))));

        // Unsaved until saved: closing asks; Cancel keeps the window, then the save button saves.
        display_.clickCloseBox(window);
        const QString question = display_.waitForWindow(QStringLiteral("^Unsaved changes$"));
        QVERIFY(!question.isEmpty());
        display_.key(question, QStringLiteral("Escape"));
        QVERIFY(WaitUntil([&] { return display_.windowGone(question); }));
        display_.click(window, places::SaveButton.x(), places::SaveButton.y());
        QVERIFY(WaitUntil([&] {
            return work.readFile(HistoryFileName).contains(Utf16Le(QStringLiteral("Deadlift|2|5|100×5, 110×5|110")));
        }));
        QVERIFY(WaitUntil([&] {
            return work.readFile(ExerciseFileName).contains(Utf16Le(QStringLiteral("\r\nDeadlift|2|5||110\r\n")));
        }));
        display_.clickCloseBox(window);
        QVERIFY2(program.endedCleanly(), qPrintable(program.errorOutput()));

        RunningProgram again(display_, work.path());
        const QString second = again.waitForMainWindow();
        QVERIFY(!second.isEmpty());
        if (QDate::currentDate() != started)
            QSKIP("the day changed while the program ran");
        QVERIFY2(WaitUntil([&] { return inkInCalendar(second) > emptyDay + 30; }), "the day is gone after a restart");
        display_.clickCloseBox(second);
        QVERIFY2(again.endedCleanly(), qPrintable(again.errorOutput()));
    }

  private:
    TestDisplay display_;
};

QTEST_MAIN(ImportDisplayTest)
#include "test_import_display.moc"
