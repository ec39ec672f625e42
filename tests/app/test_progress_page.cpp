// The progress page on the real window: its tab, its choices, the chart of the history as it is now,
// and the export through the save dialogue.
#include "app/dispatch.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "storage/data_files.h"
#include "storage/history_csv.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/progress.h"
#include "training/week_dates.h"
#include "ui/native.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using Values = std::vector<double>;

// Qt test case that drives the progress page of the started window. Before the window starts, init
// stages fresh data, copies the history fixture and writes an exercise catalogue. It also pins
// today and installs a save-file answer callback that records every request in dialogs and hands
// out queued answers in order. Each test clicks links, picks combo rows or edits the state, then
// checks combo rows, chart data, recorded messages and snapshots of the work folder. cleanup
// undoes init in reverse order, so each test starts on the same files and the same date.
class ProgressPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;
    QStringList dialogs; // title|suggested path of every save dialogue asked for
    QStringList answers; // what the user types into the save dialogue each time it asks; then it is cancelled

    void click(WidgetId id) { ClickWidget(s, id); }
    void choose(WidgetId id, int row) { ChooseRow(s, id, row); }
    static QStringList Rows(WidgetId id) { return ItemRows(id); }

  private Q_SLOTS:
    // Everything the window is started with is written before StartWindow, and messages raised
    // during the start are cleared, so each test sees only the messages it causes.
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageFreshData();
        QFile history(SourceDir() + u"/tests/fixtures/export/history.txt"_s);
        QVERIFY(history.open(QIODevice::ReadOnly));
        work->writeFile(HistoryFileName, history.readAll());
        // Kniebeugen appears twice with different sets, which chartFollowsTheChoices relies on to
        // show one combo entry per name; Laufen appears only once, so deleting that row removes
        // the name entirely.
        work->writeFile(ExerciseFileName, Utf16Le(u"$0.2\r\nKniebeugen|3|10|langsam\r\nLaufen|-1|5|\r\n"
                                                  u"Rudern, sitzend|2|15|\r\nKniebeugen|4|8|schwer\r\n"_s));
        PinToday(QDate(2026, 12, 9)); // the Wednesday of the fixture's newest week
        QVERIFY(StartWindow(s));
        work->clearMessages();
        dialogs.clear();
        answers.clear();
        // Each request is stored as "title|suggested"; once the queue is empty the empty QString
        // is returned, which the tests treat as a cancelled dialogue.
        SetSaveFileAnswer([this](const QString& title, const QString& suggested) {
            dialogs.append(title + u'|' + suggested);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }

    // Clears the callback before the window stops, unpins today with an invalid QDate, and drops
    // the work folder last.
    void cleanup()
    {
        SetSaveFileAnswer(nullptr);
        StopWindow();
        PinToday(QDate());
        work.reset();
    }

    // The link of the shown page gets NormalTextColor and every other link gets LinkBlue; the four
    // other pages must be hidden whenever the progress page is shown.
    void tabShowsThePageWithItsLinkColours()
    {
        QVERIFY(GetWidgetInfo(ProgressPage).hidden);
        QCOMPARE(GetWidgetInfo(ProgressLink).text, u"Fortschritt"_s);
        click(ProgressLink);
        QVERIFY(!GetWidgetInfo(ProgressPage).hidden);
        for (WidgetId page : {StartPage, ReviewPage, OptionsPage, InfoPage})
            QVERIFY(GetWidgetInfo(page).hidden);
        QCOMPARE(GetWidgetInfo(ProgressLink).frontColor, AppState::NormalTextColor);
        for (WidgetId link : {StartLink, ReviewLink, OptionsLink, InfoLink})
            QCOMPARE(GetWidgetInfo(link).frontColor, AppState::LinkBlue);

        click(OptionsLink);
        QVERIFY(GetWidgetInfo(ProgressPage).hidden);
        QCOMPARE(GetWidgetInfo(ProgressLink).frontColor, AppState::LinkBlue);
        click(ColorCheckBox); // scheme off: its colours stay until the next start, the mark follows the page
        click(ProgressLink);
        QVERIFY(!GetWidgetInfo(ProgressPage).hidden);
        QCOMPARE(GetWidgetInfo(ProgressLink).frontColor, AppState::NormalTextColor);
        QCOMPARE(GetWidgetInfo(OptionsLink).frontColor, AppState::LinkBlue);
    }

    void chartFollowsTheChoices()
    {
        click(ProgressLink);
        // Each measure says what it adds.
        QCOMPARE(Rows(ProgressMeasureCombo),
                 (QStringList{u"Trainingstage pro Woche"_s, u"Sätze pro Woche"_s, u"Sätze × Wiederholungen pro Woche"_s,
                              u"Kilometer pro Woche"_s, u"Sätze × Wiederholungen × kg pro Woche"_s,
                              u"Schwerstes Gewicht (kg) der Woche"_s}));
        // One entry per name: days store names, not catalogue rows.
        QCOMPARE(Rows(ProgressExerciseCombo),
                 (QStringList{u"Alle Übungen"_s, u"Kniebeugen"_s, u"Laufen"_s, u"Rudern, sitzend"_s}));
        ChartData chart = GetChartData(ProgressChart);
        // With the default measure (training days) and all exercises, the three fixture weeks give
        // 2, 0 and 2 days, labelled by their Mondays.
        QCOMPARE(chart.values, (Values{2, 0, 2}));
        QCOMPARE(chart.labels, (std::vector<QString>{u"23.11.2026"_s, u"30.11.2026"_s, u"07.12.2026"_s}));
        QCOMPARE(chart.valueTitle, u"Trainingstage pro Woche"_s);
        QCOMPARE(chart.timeTitle, u"Woche ab Montag"_s);

        // Measure row 3 is "Kilometer pro Woche" and exercise row 2 is Laufen; later, measure row
        // 2 is sets × repetitions and exercise row 3 is "Rudern, sitzend".
        choose(ProgressMeasureCombo, 3);
        choose(ProgressExerciseCombo, 2);
        chart = GetChartData(ProgressChart);
        QCOMPARE(chart.values, (Values{5, 0, 12}));
        QCOMPARE(chart.valueTitle, u"Kilometer pro Woche"_s);
        choose(ProgressMeasureCombo, 2);
        choose(ProgressExerciseCombo, 3);
        QCOMPARE(GetChartData(ProgressChart).values, (Values{0, 0, 30}));
    }

    void chartShowsChangesSinceTheStart()
    {
        click(ProgressLink);
        choose(ProgressExerciseCombo, 1); // Kniebeugen
        click(StartLink);
        // Today, Wednesday of the newest week: one more training day with the exercise.
        SetState(ExerciseCombo, 0);
        // Adds today's day with the exercise in catalogue row 0, Kniebeugen, while the progress
        // page is not shown.
        click(CalendarAddButton);
        click(ProgressLink);
        QCOMPARE(GetWidgetText(ProgressExerciseCombo), u"Kniebeugen"_s);
        // The choice survived the page switch, and the newest week now counts today's added day.
        QCOMPARE(GetChartData(ProgressChart).values, (Values{1, 0, 2}));

        // A chosen exercise that left the catalogue gives way to all exercises.
        choose(ProgressExerciseCombo, 2); // Laufen
        click(StartLink);
        // Catalogue row 1 is Laufen, its only entry, so deleting it drops the name from the
        // progress combo.
        SetState(ExerciseCombo, 1);
        click(ExerciseDeleteButton);
        click(ProgressLink);
        QCOMPARE(Rows(ProgressExerciseCombo), (QStringList{u"Alle Übungen"_s, u"Kniebeugen"_s, u"Rudern, sitzend"_s}));
        QCOMPARE(GetState(ProgressExerciseCombo), 0);
        // With all exercises, the newest week now has three training days: the fixture's two plus
        // today's.
        QCOMPARE(GetChartData(ProgressChart).values, (Values{2, 0, 3}));
    }

    void longHistoryIsGroupedIntoBars()
    {
        // assign replaces the whole history: 520 weeks, each with exactly one day holding Laufen,
        // so every week has one training day and every averaged bar must be exactly 1.0.
        s.TrainingHistory.assign(520, TrainingWeek{});
        for (int w = 0; w < 520; ++w)
            s.TrainingHistory[size_t(w)].days[size_t(w % 7)].exercises = u"Laufen|-1|5|"_s;
        click(ProgressLink);
        const ChartData chart = GetChartData(ProgressChart);
        const int room = ChartBarRoom(ProgressChart);
        QVERIFY(room >= 60);
        QVERIFY(int(chart.values.size()) <= room);
        const int perBar = WeeksPerBar(520, room);
        QVERIFY(perBar > 1);
        QCOMPARE(chart.values, (Values(chart.values.size(), 1.0)));
        // The last bar starts at the first week of the last group; if perBar were 8, its label
        // would be the Monday of week 512.
        QCOMPARE(chart.labels.back(), WeekMondays(s, Today())[520 - perBar].toString(u"dd.MM.yyyy"_s));
        QCOMPARE(chart.timeTitle, u"Woche ab Montag, je Balken das Mittel aus %1 Wochen"_s.arg(perBar));
    }

    void exportWritesTheChosenFile()
    {
        const QByteArray historyBefore = work->readFile(HistoryFileName);
        // The diary text holds quotes and a comma, so its CSV field must be quoted with the inner
        // quotes doubled, as checked below.
        SetDayDiary(s, s.SelectedWeek, s.SelectedDay, u"Heute \"frei\", morgen mehr"_s); // an edit of this run
        click(ProgressLink);

        const QString answer = work->path() + u"/export.csv"_s;
        answers = {answer};
        click(ExportLink);
        QCOMPARE(dialogs,
                 QStringList{u"Verlauf exportieren|"_s + QDir::home().filePath(u"trevamo-verlauf-2026-12-09.csv"_s)});
        const QByteArray csv = work->readFile(u"export.csv"_s);
        QCOMPARE(csv, HistoryCsv(s, Today()));
        QVERIFY(csv.contains("2026-12-09,Wednesday,,,,,\"Heute \"\"frei\"\", morgen mehr\",\r\n"));
        QCOMPARE(work->messages().size(), 1);
        QCOMPARE(work->messages()[0].title, u"Verlauf exportieren"_s);
        QCOMPARE(work->messages()[0].text, u"Der Verlauf wurde nach %1 exportiert."_s.arg(answer));
        // The export shows this run's edit while the history file on disk stays as it was.
        QCOMPARE(work->readFile(HistoryFileName), historyBefore);

        work->clearMessages();
        click(ExportLink); // cancelled
        QVERIFY(work->messages().isEmpty());

        // A path in a folder that does not exist gives an error naming the full path, and the
        // folder is not created.
        answers = {work->path() + u"/missing/export.csv"_s};
        click(ExportLink);
        QCOMPARE(work->messages().size(), 1);
        QCOMPARE(work->messages()[0].text,
                 u"Die Datei %1 konnte nicht geschrieben werden."_s.arg(work->path() + u"/missing/export.csv"_s));
        QVERIFY(!work->exists(u"missing"_s));
    }

    // What the user types is completed with ".csv" when it has no extension; one of the program's own
    // files is refused while the dialogue is still open, and the dialogue asks again.
    void exportNameIsCompletedAndChecked_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("refused"); // the paths named by the refusals, in order
        QTest::addColumn<QString>("written");     // "" when the export was given up

        QTest::newRow("no extension") << QStringList{u"export"_s} << QStringList() << u"export.csv"_s;
        QTest::newRow("other extension kept") << QStringList{u"export.txt"_s} << QStringList() << u"export.txt"_s;
        QTest::newRow("any dot is an extension") << QStringList{u"my.export"_s} << QStringList() << u"my.export"_s;
        QTest::newRow("own file refused, then another name")
            << QStringList{HistoryFileName, u"export"_s} << QStringList{HistoryFileName} << u"export.csv"_s;
        QTest::newRow("completed name refused too")
            << QStringList{u"saved/history"_s, u"out"_s} << QStringList{u"saved/history.csv"_s} << u"out.csv"_s;
        // A refusal names the completed path, so "media/avatar" is refused as media/avatar.csv,
        // while "languages" is refused under its typed name; after three refusals the queue is
        // empty and the empty answer ends the export.
        QTest::newRow("own files refused until cancelled")
            << QStringList{u"ini.ini"_s, u"media/avatar"_s, u"languages"_s}
            << QStringList{u"ini.ini"_s, u"media/avatar.csv"_s, u"languages"_s} << QString();
    }

    void exportNameIsCompletedAndChecked()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, refused);
        QFETCH(QString, written);

        const auto before = SnapshotFiles(work->path());
        click(ProgressLink);
        answers = typed;
        click(ExportLink);
        // Asked once more after each refusal; an answer the user gave up on ends it.
        QCOMPARE(dialogs.size(), refused.size() + 1);
        QStringList messages;
        for (const RecordedMessage& m : work->messages()) {
            // Only the success message has the export title; each refusal is titled "Fehler".
            QCOMPARE(m.title, m.text.contains(u"exportiert"_s) ? u"Verlauf exportieren"_s : u"Fehler"_s);
            messages.append(m.text);
        }
        QStringList expected;
        for (const QString& path : refused)
            expected.append(u"%1 gehört zu den Dateien des Programms und wird nicht überschrieben. Bitte wähle "
                            u"einen anderen Namen."_s.arg(path));
        if (!written.isEmpty())
            expected.append(u"Der Verlauf wurde nach %1 exportiert."_s.arg(written));
        QCOMPARE(messages, expected);
        auto after = SnapshotFiles(work->path());
        if (!written.isEmpty())
            QCOMPARE(after.take(u"/"_s + written), HistoryCsv(s, Today()));
        QCOMPARE(after, before);
    }
};

QTEST_MAIN(ProgressPageTest)
#include "test_progress_page.moc"
