// Closing the window with unsaved changes asks first; Ctrl+S saves as the save picture does, and the
// picture looks disabled while it is.
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/data_files.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QWidget>

namespace {

// What the user changes before closing the window.
enum Change : int
{
    AddExercise,
    RenameExercise,
    AddToDay,
    TypeDiary,
    TypeNotes,
    EditPlan,
    // The plain variants click the link a second time to leave the mode, but the StillEditing ones
    // stay in it, so the close meets edits in a mode that is still open.
    EditPlanStillEditing,
    EditProfile,
    EditProfileStillEditing,
    ChangeBackups,
    SwitchColoursOff,
    EraseAll,
};

// One question box caught by the recorder, kept in order so a test can count the asks and check
// each title and text.
struct AskedQuestion
{
    QString title;
    QString text;
};

// The window behind the save picture is grey as well.
int GreyPixels(const QImage& image)
{
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A bool adds 1 or 0: a pixel (128,128,128) counts and (200,40,40) does not, so a
            // fully grey 16 by 16 image gives 256, its width times its height.
            grey += qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
        }
    return grey;
}

} // namespace

// Drives the running main window through its native widgets and catches question boxes with a
// recorder that returns the preset answer. It compares the data files with a baseline to prove
// what a close or a save wrote.
class ClosingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    AppState s;
    QList<AskedQuestion> asked;
    // What the recorder returns to the next question box; a test sets it before the action that
    // asks.
    int answer = AnswerCancel;
    // File contents taken at the end of init, after start-up, the baseline for every check that
    // nothing was written.
    QMap<QString, QByteArray> before;

    // Clicks 5 pixels in from the corner, then DispatchPending lets the app state react before the
    // test looks at it.
    void click(WidgetId id)
    {
        QWidget* widget = NativeWidget(id);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        DispatchPending(s);
    }

    void type(WidgetId id, const QString& text)
    {
        // The cursor goes to the end first, so the text is appended to what the field holds, not
        // inserted before it.
        QTest::keyClick(NativeWidget(id), Qt::Key_End);
        QTest::keyClicks(NativeWidget(id), text);
        DispatchPending(s);
    }

    void closeWindow()
    {
        // A close request like the window manager's; whether the program quits shows only in
        // s.QuitRequested, since a cancelled question keeps it open.
        MainWindowWidget()->close();
        DispatchPending(s);
    }

    void pressCtrlS()
    {
        // Sent to the main window rather than to an editor, so the key goes through the window's
        // shortcut as the user's press would.
        QTest::keyClick(MainWindowWidget(), Qt::Key_S, Qt::ControlModifier);
        DispatchPending(s);
    }

    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> contents;
        // The six data files plus ini.ini, so one map comparison catches a write to any of them.
        for (const QString& name : {HistoryFileName, ExerciseFileName, PlanFileName, NotesFileName, ProfileFileName,
                                    CounterFileName, QStringLiteral("ini.ini")})
            contents.insert(name, work->readFile(name));
        return contents;
    }

    void make(Change change)
    {
        switch (change) {
        case AddExercise:
            click(ExerciseAddButton);
            break;
        case RenameExercise:
            type(ExerciseNameField, QStringLiteral("s"));
            break;
        case AddToDay:
            click(CalendarAddButton);
            break;
        case TypeDiary:
            type(DiaryEditor, QStringLiteral("Lauf"));
            break;
        case TypeNotes:
            type(NotesEditor, QStringLiteral("Ziel"));
            break;
        case EditPlan:
            click(PlanLink);
            click(CalendarAddButton);
            click(PlanLink);
            break;
        case EditPlanStillEditing:
            click(PlanLink);
            click(CalendarAddButton);
            break;
        case EditProfile:
            click(ProfileLink);
            type(ProfileNameField, QStringLiteral("Mara"));
            click(ProfileLink);
            break;
        case EditProfileStillEditing:
            click(ProfileLink);
            type(ProfileNameField, QStringLiteral("Mara"));
            break;
        case ChangeBackups:
            click(OptionsLink);
            // stepUp changes the value without a mouse event, so the pending events are dispatched
            // by hand for the app to notice.
            qobject_cast<QSpinBox*>(NativeWidget(BackupSpin))->stepUp();
            DispatchPending(s);
            break;
        case SwitchColoursOff:
            click(OptionsLink);
            click(ColorCheckBox);
            break;
        case EraseAll:
            click(OptionsLink);
            // The erase is made by three clicks on the reset link in a row.
            for (int i = 0; i < 3; ++i)
                click(ResetLink);
            break;
        }
    }

  private Q_SLOTS:
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageFreshData();
        // One exercise on disk gives adding to a day and the plan something to add, so the saved
        // plan row further down reads "Squat|3|10|slow".
        work->writeFile(ExerciseFileName, Utf16Le(QStringLiteral("$0.2\r\nSquat|3|10|slow\r\n")));
        asked.clear();
        answer = AnswerCancel;
        SetQuestionBoxRecorder([this](const QString& title, const QString& text) {
            asked.append({title, text});
            return answer;
        });
        PinToday(QDate(2026, 12, 9)); // a Wednesday
        QVERIFY(StartWindow(s));
        // The window is made active so that key clicks such as Ctrl+S reach it.
        MainWindowWidget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(MainWindowWidget()));
        // Taken only after the window has started, so whatever start-up writes is not counted as a
        // change.
        before = files();
    }

    void cleanup()
    {
        SetQuestionBoxRecorder(nullptr);
        StopWindow();
        // An empty date clears the pinned one, so later tests see the real date again.
        PinToday(QDate());
        work.reset();
    }

    void closingWithoutChangesEndsAtOnce()
    {
        closeWindow();
        // With nothing changed, the first close quits at once and asks nothing.
        QCOMPARE(s.QuitRequested, 1);
        QCOMPARE(asked.size(), 0);
        QCOMPARE(files(), before);
    }

    void changesAreAskedAboutOnce_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("exercise added") << int(AddExercise);
        QTest::newRow("exercise renamed") << int(RenameExercise);
        QTest::newRow("exercise added to today") << int(AddToDay);
        QTest::newRow("diary typed") << int(TypeDiary);
        QTest::newRow("notes typed") << int(TypeNotes);
        QTest::newRow("plan edited") << int(EditPlan);
        QTest::newRow("plan still being edited") << int(EditPlanStillEditing);
        QTest::newRow("profile edited") << int(EditProfile);
        QTest::newRow("profile still being edited") << int(EditProfileStillEditing);
        QTest::newRow("backup interval") << int(ChangeBackups);
        QTest::newRow("colours off") << int(SwitchColoursOff);
        QTest::newRow("all data erased") << int(EraseAll);
    }

    // Cancel keeps the program running with its changes; a second close asks again, and "don't
    // save" ends it with every file as it was.
    void changesAreAskedAboutOnce()
    {
        QFETCH(int, change);
        make(Change(change));
        // A change alone must not ask; the question comes only with the close.
        QCOMPARE(asked.size(), 0);

        closeWindow();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, GetText(u"Global", u"UnsavedTitle"));
        QCOMPARE(asked[0].text, GetText(u"Global", u"Unsaved"));
        // answer is still AnswerCancel from init, so the program keeps running with its changes.
        QCOMPARE(s.QuitRequested, 0);

        // The second close, answered "don't save", quits and leaves every file equal to the
        // baseline.
        answer = AnswerDiscard;
        closeWindow();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(s.QuitRequested, 1);
        QCOMPARE(files(), before);
        // Only the erase says something: where its next save would keep the files.
        QCOMPARE(work->messages().size(), change == EraseAll ? 1 : 0);
    }

    void saveAnswerSavesAndEnds_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("saved"); // a text the file holds after the save
        QTest::newRow("notes") << int(TypeNotes) << NotesFileName << QStringLiteral("Ziel");
        QTest::newRow("diary") << int(TypeDiary) << HistoryFileName << QStringLiteral("Lauf");
        // The Wednesday row comes from the pinned date; the exercise added while the plan is still
        // open must be in the saved file.
        QTest::newRow("plan still being edited")
            << int(EditPlanStillEditing) << PlanFileName << QStringLiteral("=Wednesday\r\nSquat|3|10|slow\r\n");
        QTest::newRow("profile still being edited")
            << int(EditProfileStillEditing) << ProfileFileName << QStringLiteral("Dein NameMara\r\n");
    }

    void saveAnswerSavesAndEnds()
    {
        QFETCH(int, change);
        QFETCH(QString, file);
        QFETCH(QString, saved);
        // With AnswerAccept, the one question saves, nothing is reported, and the program quits.
        make(Change(change));
        answer = AnswerAccept;
        closeWindow();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(s.QuitRequested, 1);
        QVERIFY(work->messages().isEmpty());
        QVERIFY(work->readFile(file).contains(Utf16Le(saved)));
    }

    void failedSaveKeepsTheProgramOpen()
    {
        make(TypeNotes);
        // A read-only notes file makes the save fail; the program must stay open and name the file
        // in the notes error.
        QVERIFY(QFile::setPermissions(NotesFileName, QFileDevice::ReadOwner));
        answer = AnswerAccept;
        closeWindow();
        QCOMPARE(s.QuitRequested, 0);
        QCOMPARE(work->messages().size(), 1);
        QCOMPARE(work->messages()[0].text, FillPlaceholders(GetText(u"Errors", u"SaveNotes"), NotesFileName, {}));
    }

    void nothingIsAskedAfterASaveOrAChangeUndone_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("save picture") << false;
        QTest::newRow("Ctrl+S") << true;
    }

    void nothingIsAskedAfterASaveOrAChangeUndone()
    {
        QFETCH(bool, byKeyboard);
        make(TypeNotes);
        // Two kinds of change, notes text and a setting, both written by the one save below.
        make(SwitchColoursOff);
        if (byKeyboard)
            pressCtrlS();
        else
            click(SaveButton);
        QVERIFY(work->readFile(NotesFileName).contains(Utf16Le(QStringLiteral("Ziel"))));
        // Two clicks put the colours back to the saved value, so no question follows although the
        // checkbox was touched.
        click(ColorCheckBox);
        click(ColorCheckBox); // off again, as saved
        closeWindow();
        QCOMPARE(asked.size(), 0);
        QCOMPARE(s.QuitRequested, 1);
    }

    // Ctrl+S saves nothing while the save picture takes no clicks, and says why beside it.
    void ctrlSWhileEditingSavesNothing_data()
    {
        QTest::addColumn<WidgetId>("mode");
        QTest::addColumn<QString>("why");
        QTest::newRow("plan") << WidgetId(PlanLink) << QStringLiteral("SaveOffPlan");
        QTest::newRow("profile") << WidgetId(ProfileLink) << QStringLiteral("SaveOffProfile");
    }

    void ctrlSWhileEditingSavesNothing()
    {
        QFETCH(WidgetId, mode);
        QFETCH(QString, why);
        make(TypeNotes);
        click(mode);
        // In the plan or profile mode, Ctrl+S writes nothing and shows the reason from the Access
        // strings as a tool tip.
        pressCtrlS();
        QCOMPARE(files(), before);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), GetText(u"Access", why));
        QToolTip::hideText();
        click(mode);
        // Leaving the mode clears the save picture's tool tip, and the same Ctrl+S then saves the
        // notes typed before.
        QCOMPARE(NativeWidget(SaveButton)->toolTip(), QString());
        pressCtrlS();
        QVERIFY(work->readFile(NotesFileName).contains(Utf16Le(QStringLiteral("Ziel"))));
    }

    // Greyed while the plan or the profile is edited, in colour again afterwards.
    void savePictureLooksDisabledWhileDisabled()
    {
        for (WidgetId mode : {PlanLink, ProfileLink}) {
            const QImage enabled = NativeWidget(SaveButton)->grab().toImage();
            // Enabled, at least one pixel is coloured; disabled, every pixel is grey.
            QVERIFY(GreyPixels(enabled) < enabled.width() * enabled.height());
            click(mode);
            const QImage disabled = NativeWidget(SaveButton)->grab().toImage();
            QCOMPARE(GreyPixels(disabled), disabled.width() * disabled.height());
            QVERIFY(disabled != enabled);
            click(mode);
            // Leaving the mode must give back exactly the enabled picture, pixel for pixel.
            QCOMPARE(NativeWidget(SaveButton)->grab().toImage(), enabled);
        }
    }
};

QTEST_MAIN(ClosingTest)
#include "test_closing.moc"
