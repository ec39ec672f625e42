// The import on the real window: the link on the progress page, the open dialogue, the summary and
// its answer, the calendar after Import; every way out before Import changes nothing.
#include "app/dispatch.h"
#include "app/unsaved_changes.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "storage/data_files.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "ui/native.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray FitNotesHeader = "Date,Exercise,Category,Weight (kgs),Reps,Distance,Distance Unit,Time\n";

// Two sets of an exercise the catalogue holds, before the first stored week; the push-ups of a
// stored day again; a workout tomorrow.
const QByteArray Csv = FitNotesHeader + "2026-11-02,kniebeugen ,Legs,80,5,,,\n2026-11-02,kniebeugen ,Legs,85,5,,,\n" +
                       QByteArray("2026-11-25,Liegestütze,Chest,,12,,,\n").repeated(4) +
                       "2026-12-10,Rudern,Back,,10,,,\n";

} // namespace

class ImportPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;
    QStringList opened;    // the title of every open dialogue
    QString chosen;        // what the user picks in it ("" cancels)
    QStringList questions; // title|text of every question
    QList<int> answers;    // the answers to them, in order; then Cancel

    void click(WidgetId id) { ClickWidget(s, id); }
    void choose(WidgetId id, int row) { ChooseRow(s, id, row); }
    static QStringList Rows(WidgetId id) { return ItemRows(id); }

  private Q_SLOTS:
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageFreshData();
        QFile history(SourceDir() + u"/tests/fixtures/export/history.txt"_s);
        QVERIFY(history.open(QIODevice::ReadOnly));
        work->writeFile(HistoryFileName, history.readAll());
        work->writeFile(ExerciseFileName, Utf16Le(u"$0.2\r\nKniebeugen|3|10|langsam\r\nLaufen|-1|5|\r\n"_s));
        work->writeFile(u"in.csv"_s, Csv);
        PinToday(QDate(2026, 12, 9)); // the Wednesday of the fixture's newest week
        QVERIFY(StartWindow(s));
        work->clearMessages();
        opened.clear();
        questions.clear();
        answers.clear();
        chosen = work->path() + u"/in.csv"_s;
        SetOpenFileAnswer([this](const QString& title) {
            opened.append(title);
            return chosen;
        });
        SetQuestionBoxRecorder([this](const QString& title, const QString& text) {
            questions.append(title + u'|' + text);
            return answers.isEmpty() ? int(AnswerCancel) : answers.takeFirst();
        });
        click(ProgressLink);
    }

    void cleanup()
    {
        SetOpenFileAnswer(nullptr);
        SetQuestionBoxRecorder(nullptr);
        SetProgressAnswer(nullptr);
        StopWindow();
        work.reset();
        PinToday(QDate());
    }

    void importAfterTheSummary()
    {
        const auto files = SnapshotFiles(work->path());
        QCOMPARE(s.SelectedWeek, 2);
        answers = {AnswerAccept};
        click(ImportLink);

        QCOMPARE(opened, QStringList{u"Verlauf importieren"_s});
        QCOMPARE(questions.size(), 1);
        const QString expected =
            u"Verlauf importieren|%1 enthält einen Trainingsverlauf im Format \"FitNotes\".\r\n\r\n"
            u"Zeitraum: 02.11.2026 bis 25.11.2026\r\nTage, die sich ändern: 1\r\n"
            u"Übungen, die zu Tagen hinzukommen: 1\r\nTagebuchtexte, die hinzukommen: 0\r\n"
            u"Schon im Verlauf, übersprungen: 1\r\nWochen, die der Verlauf dazugewinnt: 3\r\n\r\n"
            u"Nicht verstandene Zeilen, ausgelassen: 1\r\nZeile 8: 10.12.2026 liegt in der Zukunft\r\n\r\n"
            u"Soll das in den Verlauf übernommen werden? Behalten wird es, sobald du speicherst."_s.arg(chosen);
        QCOMPARE(questions.first(), expected);
        QVERIFY(work->messages().isEmpty());

        // The calendar still shows the week it showed, now the sixth; the first is new.
        QCOMPARE(WeekCount(s), 6);
        QCOMPARE(s.SelectedWeek, 5);
        QCOMPARE(GetState(WeekCombo), 5);
        QCOMPARE(ItemCount(WeekCombo), 6);
        choose(WeekCombo, 0);
        auto* days = qobject_cast<QAbstractItemView*>(NativeWidget(DayList));
        QVERIFY(days);
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->model()->index(0, 0)).center());
        DispatchPending(s);
        QCOMPARE(Rows(CalendarList), QStringList{u"Kniebeugen\n2 - 5, 85 kg\n80×5, 85×5"_s});
        QCOMPARE(s.TrainingHistory[0].weekStart, 306); // 2 November

        // An unsaved change like any other: nothing is written until the user saves.
        QVERIFY(HasUnsavedChanges(s));
        QCOMPARE(SnapshotFiles(work->path()), files);
    }

    // Every way out before Import leaves the records and the files as they were.
    void waysOutChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<bool>("dialogueCancelled");
        QTest::addColumn<bool>("progressCancelled");
        QTest::addColumn<int>("questionCount"); // each answered with Cancel
        QTest::addColumn<QString>("message");   // the one message shown, "" for none
        QTest::newRow("open dialogue cancelled") << Csv << true << false << 0 << QString();
        QTest::newRow("summary cancelled") << Csv << false << false << 1 << QString();
        // Rows enough for the reading to report its progress.
        QTest::newRow("reading cancelled")
            << FitNotesHeader + QByteArray("2026-11-02,Row,Back,20,10,,,\n").repeated(9000) << false << true << 0
            << QString();
        QTest::newRow("short rows not left out")
            << FitNotesHeader + "2026-11-02,Row,Back,20,10,,,\n2026-11-03,Row,Back\n"
            << false << false << 1 << QString();
        QTest::newRow("an unknown header") << QByteArray("Tag,Übung\n") << false << false << 0
                                           << u"Fehler|Die erste Zeile von %1 ist nicht die Kopfzeile eines "
                                              u"Formats, das der Import liest."_s;
        QTest::newRow("binary") << QByteArray("\x00\x01\x02", 3) << false << false << 0
                                << u"Fehler|Die Datei %1 ist kein CSV-Text"_s;
        QTest::newRow("nothing new")
            << FitNotesHeader + QByteArray("2026-11-25,Liegestütze,Chest,,12,,,\n").repeated(4) << false << false << 0
            << u"Verlauf importieren|%1 enthält einen Trainingsverlauf im Format \"FitNotes\".\r\n\r\nZeitraum: "
               u"25.11.2026 bis 25.11.2026\r\nTage, die sich ändern: 0\r\nÜbungen, die zu Tagen hinzukommen: "
               u"0\r\nTagebuchtexte, die hinzukommen: 0\r\nSchon im Verlauf, übersprungen: 1\r\n\r\nEs gibt nichts "
               u"Neues zu importieren: Der Verlauf enthält schon alles aus dieser Datei."_s;
    }

    void waysOutChangeNothing()
    {
        QFETCH(QByteArray, csv);
        QFETCH(bool, dialogueCancelled);
        QFETCH(bool, progressCancelled);
        QFETCH(int, questionCount);
        QFETCH(QString, message);
        work->writeFile(u"in.csv"_s, csv);
        const auto files = SnapshotFiles(work->path());
        const SavedData data = CurrentData(s);
        if (dialogueCancelled)
            chosen.clear();
        if (progressCancelled)
            SetProgressAnswer([](qint64, qint64) { return false; });

        click(ImportLink);
        QCOMPARE(questions.size(), questionCount);
        if (message.isEmpty()) {
            QVERIFY(work->messages().isEmpty());
        } else {
            QCOMPARE(work->messages().size(), 1);
            const QString shown = work->messages()[0].title + u'|' + work->messages()[0].text;
            QVERIFY2(shown.startsWith(message.arg(chosen)), qPrintable(shown));
        }
        QVERIFY(CurrentData(s) == data);
        QCOMPARE(SnapshotFiles(work->path()), files);
    }

    // Rows cut short are left out only when the user agrees; the summary then lists them.
    void shortRowsLeftOutAfterAYes()
    {
        work->writeFile(u"in.csv"_s, FitNotesHeader + "2026-11-02,Row,Back,20,10,,,\n2026-11-03,Row,Back\n");
        answers = {AnswerAccept, AnswerAccept};
        click(ImportLink);
        QCOMPARE(questions.size(), 2);
        QCOMPARE(questions[0],
                 u"Verlauf importieren|1 Zeilen der Datei haben weniger Spalten als ihre erste Zeile (Zeilen 3); sie "
                 u"sind vielleicht abgeschnitten und werden ausgelassen. Die übrigen Zeilen importieren?"_s);
        QVERIFY(questions[1].contains(u"\r\nZeile 3: nur 3 Spalten\r\n"_s));
        QCOMPARE(s.TrainingHistory[0].days[0].exercises, u"Row|1|10||20"_s);
        QCOMPARE(s.ExerciseCatalogue.back().name, u"Row"_s);
        QCOMPARE(ItemText(ExerciseCombo, ItemCount(ExerciseCombo) - 1), u"Row: 1 - 10, 20 kg | "_s);
    }

    // The dialogue comes only after half a second of reading, and its Cancel stops the reading.
    void progressDialogue()
    {
        QElapsedTimer timer;
        timer.start();
        BeginProgress(u"Verlauf importieren"_s, u"in.csv wird gelesen …"_s, u"Abbrechen"_s);
        QVERIFY(ReportProgress(1, 100));
        while (!ProgressShown() && timer.elapsed() < 10000)
            QVERIFY(ReportProgress(2, 100));
        QVERIFY(ProgressShown());
        QVERIFY(timer.elapsed() >= 500);
        QProgressDialog* dialog = MainWindowWidget()->findChild<QProgressDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u"Verlauf importieren"_s);
        QCOMPARE(dialog->labelText(), u"in.csv wird gelesen …"_s);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->value(), 20);
        auto* cancel = dialog->findChild<QAbstractButton*>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), u"Abbrechen"_s);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!ReportProgress(3, 100));
        EndProgress();
        QVERIFY(!ProgressShown());
        QVERIFY(!MainWindowWidget()->findChild<QProgressDialog*>());
    }
};

QTEST_MAIN(ImportPageTest)
#include "test_import_page.moc"
