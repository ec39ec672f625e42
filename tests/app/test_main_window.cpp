// The main window as built at start-up: every widget, the colour scheme, tabs and profile editing.
#include "app/color_scheme.h"
#include "app/dispatch.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "support/test_support.h"
#include "training/calendar.h"
#include "training/exercises_view.h"
#include "ui/native.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QTest>
#include <QWidget>

// Qt Test class for the main window as start-up builds it. Each private slot runs between init and
// cleanup, so every check starts on freshly staged data, a pinned today and a started window. The
// members work and s are the working folder and the application state that StartWindow fills.
// After each simulated input the state is brought up to date with DispatchPending before anything
// is compared.
class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    // The application state the window was started with. Checks read its fields to see what an
    // input did, and restart replaces it whole.
    AppState s;

    // The widget that holds the keyboard focus, -1 for none.
    static WidgetId FocusedWidget()
    {
        // QApplication::focusWidget is null when no widget of the application has the focus, and
        // the loop condition then ends the search at once.
        const QWidget* focus = QApplication::focusWidget();
        // Ids are tried from 0 up to 999, and the first match wins. If a widget id and a child it
        // contains both match, the lower id is reported. A focused widget whose id is 1000 or more
        // is never found.
        for (WidgetId id = 0; focus && id < 1000; ++id) {
            // Ids without a native widget give null and are passed over.
            const QWidget* widget = NativeWidget(id);
            // Panels are skipped because a page panel is an ancestor of every widget on it and
            // would be reported in their place. Matching ancestors as well as the widget itself
            // maps a focused inner part, such as a combo box's editor, to the id that owns it.
            if (widget && GetWidgetInfo(id).kind != PanelKind && (widget == focus || widget->isAncestorOf(focus)))
                return id;
        }
        // Reached when nothing has the focus, or when the focus is on a widget that no id below
        // 1000 maps to.
        return -1;
    }

    // Where the focus goes with each of that many presses of Tab (Shift+Tab when backwards).
    static QList<WidgetId> TabWalk(int presses, bool backwards = false)
    {
        // Holds one entry per press, so its length always equals presses.
        QList<WidgetId> reached;
        for (int i = 0; i < presses; ++i) {
            // The key goes to the focused widget so that Qt's focus chain moves on from there.
            // With no focus it goes to the main window, and the walk then starts at the window's
            // first stop.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainWindowWidget();
            QTest::keyClick(target, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            // Reading the focus after every press records each stop, not just the last one. An
            // expected order can then be compared whole.
            reached.append(FocusedWidget());
        }
        return reached;
    }

    // QTest key clicks only move the keyboard focus in an active window, so every keyboard check
    // calls this before pressing keys.
    static void ActivateWindow()
    {
        MainWindowWidget()->activateWindow();
        // A failed QVERIFY inside a helper returns from the helper only. The calling test is still
        // marked as failed but goes on running.
        QVERIFY(QTest::qWaitForWindowActive(MainWindowWidget()));
    }

    // Starts again on the data now in the working folder.
    void restart()
    {
        // The window is stopped before the state is replaced, so the old run releases its widgets
        // first.
        StopWindow();
        // A default AppState makes sure nothing from the previous run, such as an edit mode or a
        // selection, carries over. StartWindow then loads only what the working folder holds, for
        // example an ini.ini written just before.
        s = AppState();
        QVERIFY(StartWindow(s));
    }

    // Clicks at (5, 5), near the top-left corner, which lies inside even the smallest widgets in
    // the table (20 by 15).
    void click(WidgetId id, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* widget = NativeWidget(id);
        // A null widget would otherwise crash mouseClick. QVERIFY ends the helper instead.
        QVERIFY(widget);
        QTest::mouseClick(widget, button, {}, QPoint(5, 5));
        // Lets the application handle the events the click produced, so that its state is current
        // before the caller checks it.
        DispatchPending(s);
    }

  private Q_SLOTS:
    // Runs before every test function and data row.
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        // Each test gets its own copy of the starting data, so changes one test writes cannot
        // reach the next.
        work->stageFreshData();
        // Pins today so the weekday and the selected day are the same on every run. It must come
        // before StartWindow, which reads it.
        PinToday(QDate(2026, 12, 9)); // a Wednesday
        QVERIFY(StartWindow(s));
        // Drops the messages produced during start-up, so that tests can require an empty list
        // after their own inputs.
        work->clearMessages();
    }

    void cleanup()
    {
        // The window is stopped before the date is unpinned and the folder removed, because the
        // running window still uses both.
        StopWindow();
        // An invalid QDate is passed to end the pinning of today.
        PinToday(QDate());
        work.reset();
    }

    // One row per widget, giving its kind, its parent id and its expected geometry.
    void widgetsHaveTheirPlaces_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        // The parent is -1 for widgets placed straight on the main window.
        QTest::addColumn<int>("parent");
        QTest::addColumn<QRect>("geometry");
        struct Row
        {
            const char* name;
            // x and y are relative to the parent widget. For pictures, w and h are not compared
            // (see widgetsHaveTheirPlaces).
            int id, kind, parent, x, y, w, h;
        };
        // Several widgets share a place on purpose and are told apart by being hidden.
        // ProfileNameLabel and ProfileNameField both sit at (168, 28) in StartPage, and
        // UpdatesLink and UpdateLinkField both sit at (208, 68) in InfoPage.
        const Row rows[] = {
            {"SaveButton", SaveButton, PictureKind, -1, 747, 390, 60, 60},
            {"CalendarPanel", CalendarPanel, PanelKind, -1, 10, 10, 360, 210},
            {"WeekCombo", WeekCombo, ComboBoxKind, CalendarPanel, 9, 9, 110, 20},
            {"DayList", DayList, ListKind, CalendarPanel, 9, 39, 110, 156},
            {"CalendarList", CalendarList, ColumnListKind, CalendarPanel, 129, 39, 220, 156},
            {"ExerciseCombo", ExerciseCombo, ComboBoxKind, CalendarPanel, 129, 9, 160, 20},
            {"CalendarAddButton", CalendarAddButton, PictureKind, CalendarPanel, 299, 9, 20, 20},
            {"CalendarDeleteButton", CalendarDeleteButton, PictureKind, CalendarPanel, 329, 9, 20, 20},
            {"ExercisePanel", ExercisePanel, PanelKind, -1, 10, 230, 360, 100},
            {"ExerciseTitleLabel", ExerciseTitleLabel, LabelKind, ExercisePanel, 9, 9, 140, 20},
            {"ExerciseNameLabel", ExerciseNameLabel, LabelKind, ExercisePanel, 9, 39, 80, 20},
            {"ExerciseNameField", ExerciseNameField, TextFieldKind, ExercisePanel, 99, 39, 90, 20},
            {"ExerciseCountLabel", ExerciseCountLabel, LabelKind, ExercisePanel, 199, 39, 80, 20},
            {"ExerciseCountField", ExerciseCountField, TextFieldKind, ExercisePanel, 269, 39, 30, 20},
            {"ExerciseDividerLabel", ExerciseDividerLabel, LabelKind, ExercisePanel, 299, 39, 20, 20},
            {"ExerciseAmountField", ExerciseAmountField, TextFieldKind, ExercisePanel, 319, 39, 30, 20},
            {"ExerciseDescrLabel", ExerciseDescrLabel, LabelKind, ExercisePanel, 9, 69, 80, 20},
            {"ExerciseDescrField", ExerciseDescrField, TextFieldKind, ExercisePanel, 99, 69, 90, 20},
            {"ExerciseAddButton", ExerciseAddButton, PictureKind, ExercisePanel, 299, 9, 20, 20},
            {"ExerciseDeleteButton", ExerciseDeleteButton, PictureKind, ExercisePanel, 329, 9, 20, 20},
            {"StatsTitleBar", StatsTitleBar, PanelKind, -1, 10, 340, 730, 20},
            {"StatsTitleLink", StatsTitleLink, LinkKind, StatsTitleBar, 5, 3, 60, 15},
            {"CoachPanel", CoachPanel, PanelKind, -1, 10, 360, 730, 140},
            {"CoachPicture", CoachPicture, PictureKind, CoachPanel, 10, 10, 118, 130},
            {"BalloonPicture", BalloonPicture, PictureKind, CoachPanel, 100, 10, 215, 130},
            {"AllWeeksLabel", AllWeeksLabel, LabelKind, CoachPanel, 368, 8, 130, 20},
            {"WithTrainingLabel", WithTrainingLabel, LabelKind, CoachPanel, 368, 38, 130, 20},
            {"AllWeeksValue", AllWeeksValue, TextFieldKind, CoachPanel, 508, 8, 30, 20},
            {"WithTrainingValue", WithTrainingValue, TextFieldKind, CoachPanel, 508, 38, 30, 20},
            {"IntensiveLabel", IntensiveLabel, LabelKind, CoachPanel, 368, 68, 130, 20},
            {"ExtremeLabel", ExtremeLabel, LabelKind, CoachPanel, 368, 98, 130, 20},
            {"IntensiveValue", IntensiveValue, TextFieldKind, CoachPanel, 508, 68, 30, 20},
            {"ExtremeValue", ExtremeValue, TextFieldKind, CoachPanel, 508, 98, 30, 20},
            {"AllExercisesLabel", AllExercisesLabel, LabelKind, CoachPanel, 548, 38, 130, 20},
            {"RepsLabel", RepsLabel, LabelKind, CoachPanel, 548, 68, 130, 20},
            {"AllExercisesValue", AllExercisesValue, TextFieldKind, CoachPanel, 688, 38, 30, 20},
            {"RoundsLabel", RoundsLabel, LabelKind, CoachPanel, 548, 98, 130, 20},
            {"RepsValue", RepsValue, TextFieldKind, CoachPanel, 688, 68, 30, 20},
            {"RoundsValue", RoundsValue, TextFieldKind, CoachPanel, 688, 98, 30, 20},
            {"RestDaysLabel", RestDaysLabel, LabelKind, CoachPanel, 548, 8, 130, 20},
            {"RestDaysValue", RestDaysValue, TextFieldKind, CoachPanel, 688, 8, 30, 20},
            {"CoachSpeech", CoachSpeech, LabelKind, CoachPanel, 122, 16, 191, 98},
            {"TabBar", TabBar, PanelKind, -1, 380, 10, 420, 20},
            {"StartPage", StartPage, PanelKind, -1, 380, 30, 420, 300},
            {"NotesLabel", NotesLabel, LabelKind, StartPage, 8, 8, 150, 20},
            {"NotesEditor", NotesEditor, EditorKind, StartPage, 8, 28, 150, 120},
            {"DiaryEditor", DiaryEditor, EditorKind, StartPage, 168, 178, 240, 110},
            {"TodayPlanList", TodayPlanList, ListKind, StartPage, 8, 178, 150, 110},
            {"DiaryLabel", DiaryLabel, LabelKind, StartPage, 168, 158, 200, 20},
            {"PlanLink", PlanLink, LinkKind, StartPage, 8, 158, 150, 20},
            {"ProfileLink", ProfileLink, LinkKind, StartPage, 168, 8, 130, 20},
            {"AvatarPicture", AvatarPicture, PictureKind, StartPage, 308, 28, 100, 120},
            {"ProfileNameLabel", ProfileNameLabel, LabelKind, StartPage, 168, 28, 130, 20},
            {"ProfileNameField", ProfileNameField, TextFieldKind, StartPage, 168, 28, 130, 20},
            {"ProfileMottoLabel", ProfileMottoLabel, LabelKind, StartPage, 168, 48, 130, 40},
            {"ProfileMottoField", ProfileMottoField, TextFieldKind, StartPage, 168, 48, 130, 20},
            {"ReviewPage", ReviewPage, PanelKind, -1, 380, 30, 420, 300},
            {"ReviewTitle1", ReviewTitle1, LabelKind, ReviewPage, 8, 8, 120, 20},
            {"ReviewTitle3", ReviewTitle3, LabelKind, ReviewPage, 278, 8, 120, 20},
            {"ReviewList2", ReviewList2, ListKind, ReviewPage, 138, 28, 120, 120},
            {"ReviewTitle5", ReviewTitle5, LabelKind, ReviewPage, 138, 158, 120, 20},
            {"ReviewList6", ReviewList6, ListKind, ReviewPage, 278, 178, 120, 110},
            {"OptionsPage", OptionsPage, PanelKind, -1, 380, 30, 420, 300},
            {"LanguageLabel", LanguageLabel, LabelKind, OptionsPage, 8, 8, 80, 20},
            {"LanguageCombo", LanguageCombo, ComboBoxKind, OptionsPage, 98, 8, 90, 20},
            {"LanguageNoteLabel", LanguageNoteLabel, LabelKind, OptionsPage, 198, 8, 214, 20},
            {"ColorCheckBox", ColorCheckBox, PictureKind, OptionsPage, 98, 38, 80, 20},
            {"ColorLabel", ColorLabel, LabelKind, OptionsPage, 8, 38, 80, 20},
            {"ResetLink", ResetLink, LinkKind, OptionsPage, 8, 98, 180, 20},
            {"BackupSpin", BackupSpin, SpinFieldKind, OptionsPage, 98, 68, 40, 20},
            {"BackupEveryLabel", BackupEveryLabel, LabelKind, OptionsPage, 8, 68, 80, 20},
            {"StoragesLabel", StoragesLabel, LabelKind, OptionsPage, 148, 68, 100, 20},
            {"DataFolderLabel", DataFolderLabel, LabelKind, OptionsPage, 8, 138, 80, 20},
            {"DataFolderField", DataFolderField, TextFieldKind, OptionsPage, 98, 138, 230, 20},
            {"DataFolderLink", DataFolderLink, LinkKind, OptionsPage, 338, 138, 74, 20},
            {"BackupFolderLabel", BackupFolderLabel, LabelKind, OptionsPage, 8, 168, 80, 20},
            {"BackupFolderField", BackupFolderField, TextFieldKind, OptionsPage, 98, 168, 230, 20},
            {"BackupFolderLink", BackupFolderLink, LinkKind, OptionsPage, 338, 168, 74, 20},
            {"BackupsKeptLabel", BackupsKeptLabel, LabelKind, OptionsPage, 8, 198, 80, 20},
            {"BackupsKeptSpin", BackupsKeptSpin, SpinFieldKind, OptionsPage, 98, 198, 40, 20},
            {"BackupsKeptUnitLabel", BackupsKeptUnitLabel, LabelKind, OptionsPage, 148, 198, 264, 20},
            {"InfoPage", InfoPage, PanelKind, -1, 380, 30, 420, 300},
            {"ReadmeLabel", ReadmeLabel, LabelKind, InfoPage, 8, 118, 140, 20},
            {"ReadmeEditor", ReadmeEditor, EditorKind, InfoPage, 8, 138, 400, 150},
            {"VersionLabel", VersionLabel, LabelKind, InfoPage, 8, 68, 80, 20},
            {"VersionField", VersionField, TextFieldKind, InfoPage, 98, 68, 100, 20},
            {"AuthorLabel", AuthorLabel, LabelKind, InfoPage, 8, 8, 80, 20},
            {"AuthorField", AuthorField, TextFieldKind, InfoPage, 98, 8, 100, 20},
            {"MailField", MailField, TextFieldKind, InfoPage, 98, 38, 100, 20},
            {"MailLabel", MailLabel, LabelKind, InfoPage, 8, 38, 80, 20},
            {"SkypeLabel", SkypeLabel, LabelKind, InfoPage, 208, 8, 80, 20},
            {"SkypeField", SkypeField, TextFieldKind, InfoPage, 298, 8, 100, 20},
            {"ICQLabel", ICQLabel, LabelKind, InfoPage, 208, 38, 80, 20},
            {"ICQField", ICQField, TextFieldKind, InfoPage, 298, 38, 100, 20},
            {"UpdatesLink", UpdatesLink, LinkKind, InfoPage, 208, 68, 190, 20},
            {"UpdateLinkField", UpdateLinkField, TextFieldKind, InfoPage, 208, 68, 190, 20},
            {"ProgressPage", ProgressPage, PanelKind, -1, 380, 30, 420, 300},
            {"ProgressMeasureCombo", ProgressMeasureCombo, ComboBoxKind, ProgressPage, 8, 8, 190, 20},
            {"ProgressExerciseCombo", ProgressExerciseCombo, ComboBoxKind, ProgressPage, 218, 8, 190, 20},
            {"ProgressChart", ProgressChart, ChartKind, ProgressPage, 8, 38, 400, 226},
            {"ExportLink", ExportLink, LinkKind, ProgressPage, 8, 272, 400, 20},
        };
        // The row name is the widget's name, so a failure report points straight at the widget.
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.id << r.kind << r.parent << QRect(r.x, r.y, r.w, r.h);
    }

    // Checks one widget's kind, parent, position and size against its row.
    void widgetsHaveTheirPlaces()
    {
        QFETCH(int, id);
        QFETCH(int, kind);
        QFETCH(int, parent);
        QFETCH(QRect, geometry);
        // GetWidgetInfo is called once and the copy is used for every comparison.
        const WidgetInfo info = GetWidgetInfo(id);
        // The kind is converted to int because the data column holds an int.
        QCOMPARE(int(info.kind), kind);
        QCOMPARE(info.parent, parent);
        QCOMPARE(QPoint(info.x, info.y), geometry.topLeft());
        // Pictures are sized by their image rather than the table. SaveButton's 60 by 60, for
        // example, only passes if its image is 60 by 60.
        if (kind == PictureKind) {
            // Pictures take the size of their image.
            const ImageHandle image = PictureImage(id);
            // A picture without an image would make the size comparison below dereference nothing,
            // so it is rejected first.
            QVERIFY(image);
            QCOMPARE(QSize(info.width, info.height), image->size());
        } else {
            QCOMPARE(QSize(info.width, info.height), geometry.size());
        }
    }

    // Checks what the first display shows before any input.
    void firstDisplayShowsStartPageAndHiddenFields()
    {
        QVERIFY(!GetWidgetInfo(StartPage).hidden);
        // Every page but the start page, and the edit fields that replace labels, begin hidden.
        for (WidgetId id :
             {ReviewPage, OptionsPage, InfoPage, ProgressPage, ProfileNameField, ProfileMottoField, UpdateLinkField})
            QVERIFY2(GetWidgetInfo(id).hidden, qPrintable(QString::number(id)));
        // The title joins the application name, the pinned day's weekday in the staged data's
        // language, and the version, separated by " - ".
        QCOMPARE(WindowTitle(), QStringLiteral("Trevamo - Mittwoch - 0.2Beta"));
        // The day list starts on row 2, the same index s.SelectedDay holds in
        // diaryEditorStoresIntoTheDayItShows.
        QCOMPARE(GetState(DayList), 2);
        QCOMPARE(GetWidgetInfo(ExerciseDividerLabel).text, QStringLiteral("x"));
        // The staged data has the colour scheme on, so the check box shows its on image.
        QCOMPARE(PictureImage(ColorCheckBox), s.CheckOnImage);
        QCOMPARE(GetWidgetText(VersionField), QStringLiteral("0.2Beta"));
        // The visibility check is waived when QT_QPA_PLATFORM is set, so that runs on another
        // platform plugin, such as an offscreen one, still pass.
        QVERIFY(MainWindowWidget()->isVisible() || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }

    // The project has none of these contacts, so the Info page must not send users to someone else's.
    void infoPageShowsNoContactOfStrangers()
    {
        // Each contact field must show only an en dash.
        for (WidgetId contact : {MailField, SkypeField, ICQField})
            QCOMPARE(GetWidgetText(contact), QStringLiteral("\u2013"));
    }

    void colourSchemePaintsItsWidgets()
    {
        // The scheme also paints the main window itself.
        QCOMPARE(WindowColor(), AppState::WindowColor);
        struct Expect
        {
            WidgetId id;
            // Colours are ints, and -1 means that no colour was set, so the platform's colour
            // shows.
            int front, back, line;
        };
        const int panel = AppState::PanelColor, field = AppState::FieldColor, bar = AppState::BarColor;
        // A front colour of 0 marks a link: StartLink as the link of the page on view, and the
        // statistics title link.
        const int blue = AppState::LinkBlue, black = 0;
        const Expect expected[] = {
            {CalendarPanel, -1, panel, -1},
            {CalendarList, -1, field, AppState::GridLineColor},
            {DayList, -1, field, -1},
            {ExerciseTitleLabel, -1, panel, -1},
            {ExerciseDescrField, -1, field, -1},
            {TabBar, -1, bar, -1},
            {StartLink, black, bar, -1},
            {InfoLink, blue, bar, -1},
            {ProfileMottoLabel, -1, panel, -1},
            {NotesEditor, -1, field, -1},
            {ReviewTitle6, -1, panel, -1},
            {ReviewList1, -1, field, -1},
            {ResetLink, blue, panel, -1},
            {BackupSpin, -1, field, -1},
            {UpdatesLink, blue, panel, -1},
            {StatsTitleLink, black, bar, -1},
            {CoachPanel, -1, panel, -1},
            {StatsTitleBar, -1, bar, -1},
            {RestDaysLabel, -1, panel, -1},
            {CoachSpeech, -1, AppState::White, -1},
            {ProgressLink, blue, bar, -1},
            {ProgressPage, -1, panel, -1},
            {ProgressChart, -1, field, -1},
            {ExportLink, blue, panel, -1},
        };
        // Every listed widget must have exactly the expected front, back and line colours. A -1
        // here requires that the scheme left that colour unset.
        for (const Expect& e : expected) {
            const WidgetInfo info = GetWidgetInfo(e.id);
            QCOMPARE(info.frontColor, e.front);
            QCOMPARE(info.backColor, e.back);
            QCOMPARE(info.lineColor, e.line);
        }
        // Combos, pictures, the check box, read-only value fields and the hidden profile and
        // update fields keep the platform's colours in both front and back.
        for (WidgetId untouched : {WeekCombo, ExerciseCombo, LanguageCombo, SaveButton, CoachPicture, BalloonPicture,
                                   ColorCheckBox, AvatarPicture, ReadmeEditor, AllWeeksValue, AuthorField,
                                   ProfileNameField, UpdateLinkField, ProgressMeasureCombo, ProgressExerciseCombo}) {
            const WidgetInfo info = GetWidgetInfo(untouched);
            QCOMPARE(info.backColor, -1);
            QCOMPARE(info.frontColor, -1);
        }
    }

    // Turning the scheme off and on again marks the link of the page on view, not the start page's.
    void schemeToggleMarksThePageOnView()
    {
        // After a tab switch, the marking moves from StartLink to ReviewLink.
        click(ReviewLink);
        QVERIFY(GetWidgetInfo(StartPage).hidden);
        QVERIFY(!GetWidgetInfo(ReviewPage).hidden);
        QCOMPARE(GetWidgetInfo(ReviewLink).frontColor, 0);
        QCOMPARE(GetWidgetInfo(StartLink).frontColor, AppState::LinkBlue);
        click(OptionsLink);
        // The first click turns the scheme off and the check box shows its off image.
        click(ColorCheckBox);
        QCOMPARE(s.ColorSchemeOn, 0);
        QCOMPARE(PictureImage(ColorCheckBox), s.CheckOffImage);
        // The second click turns the scheme on again while the options page is on view.
        // OptionsLink, not StartLink, must then be the link painted 0.
        click(ColorCheckBox);
        QCOMPARE(s.ColorSchemeOn, 1);
        QCOMPARE(GetWidgetInfo(StartLink).frontColor, AppState::LinkBlue);
        QCOMPARE(GetWidgetInfo(OptionsLink).frontColor, 0);
        QVERIFY(!GetWidgetInfo(OptionsPage).hidden);
    }

    // The scheme's colours stay until the next start, and the links go on marking the page on view.
    void tabSwitchWithSchemeOffMarksThePageOnView()
    {
        // The scheme is turned off on the options page, and then the tab is switched with it off.
        click(OptionsLink);
        click(ColorCheckBox);
        QCOMPARE(s.ColorSchemeOn, 0);
        click(InfoLink);
        QVERIFY(!GetWidgetInfo(InfoPage).hidden);
        // InfoLink still shows 0 and OptionsLink LinkBlue, because the scheme's colours stay
        // painted after being turned off.
        QCOMPARE(GetWidgetInfo(InfoLink).frontColor, 0);
        QCOMPARE(GetWidgetInfo(OptionsLink).frontColor, AppState::LinkBlue);
    }

    void rightClicksDoNothing()
    {
        // Shows the options page so that ColorCheckBox can take a click.
        click(OptionsLink);
        for (WidgetId id : {SaveButton, CalendarAddButton, ColorCheckBox})
            click(id, Qt::RightButton);
        // The scheme is still on, so the check box ignored the right click.
        QCOMPARE(s.ColorSchemeOn, 1);
        QVERIFY(work->messages().isEmpty()); // no "AddButton" message for an empty catalogue
        // No tmp.txt, so the save button did not save.
        QVERIFY(!work->exists(QStringLiteral("tmp.txt")));
    }

    // Starting the profile editing disables everything except the start page, the coach panel and
    // the link that ends the editing. It swaps the name and motto labels for fields, and takes
    // what was typed over only when the editing ends.
    void profileEditingDisablesAndTakesTextsOver()
    {
        click(ProfileLink);
        QCOMPARE(s.ProfileEditing, 1);
        // These are the parts that must not take input while the profile is edited.
        for (WidgetId id : {TabBar, CalendarPanel, PlanLink, SaveButton, ExercisePanel})
            QVERIFY2(GetWidgetInfo(id).disabled, qPrintable(QString::number(id)));
        for (WidgetId id : {StartPage, CoachPanel, DiaryEditor, NotesEditor, ProfileLink})
            QVERIFY(!GetWidgetInfo(id).disabled);
        QVERIFY(!GetWidgetInfo(ProfileNameField).hidden);
        QVERIFY(GetWidgetInfo(ProfileNameLabel).hidden);
        QCOMPARE(GetWidgetInfo(ProfileLink).text, QStringLiteral("Speichern"));
        // While editing, the link shows its Speichern text in MarkColor instead of the marked 0.
        QCOMPARE(GetWidgetInfo(ProfileLink).frontColor, AppState::MarkColor);

        QWidget* name = NativeWidget(ProfileNameField);
        QWidget* motto = NativeWidget(ProfileMottoField);
        // Ctrl+A selects the field's current text, so the typing replaces it instead of adding to
        // it.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QStringLiteral("Alex"));
        QTest::keyClick(motto, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(motto, QStringLiteral("Every day"));
        // Even after the pending events are dispatched, the typed text has not reached the state.
        DispatchPending(s);
        QCOMPARE(s.ProfileName, QStringLiteral("Dein Name")); // taken over only when editing ends

        // The second click ends the editing and copies both fields into s.
        click(ProfileLink);
        QCOMPARE(s.ProfileEditing, 0);
        QCOMPARE(s.ProfileName, QStringLiteral("Alex"));
        QCOMPARE(s.ProfileMotto, QStringLiteral("Every day"));
        QVERIFY(GetWidgetInfo(ProfileNameField).hidden);
        QVERIFY(!GetWidgetInfo(ProfileMottoLabel).hidden);
        for (WidgetId id : {TabBar, CalendarPanel, PlanLink, SaveButton, ExercisePanel})
            QVERIFY(!GetWidgetInfo(id).disabled);
        // The link goes back to 0 because the start page is still on view.
        QCOMPARE(GetWidgetInfo(ProfileLink).frontColor, 0);
        QCOMPARE(GetWidgetInfo(ProfileLink).text, QStringLiteral("Profil:"));
        QCOMPARE(GetWidgetInfo(ProfileNameLabel).text, QStringLiteral("Alex"));
        // Giving a name moves the tutorial on to step 1.
        QCOMPARE(s.TutorialStep, 1); // the name was given
    }

    // What one press of each link and picture button leaves behind.
    QString afterPress()
    {
        // Gives one character per page in page order, + for shown and - for hidden. For example,
        // "+----" means that only the start page is shown.
        QString shown;
        for (WidgetId page : {StartPage, ReviewPage, OptionsPage, InfoPage, ProgressPage})
            shown += GetWidgetInfo(page).hidden ? u'-' : u'+';
        // Puts every effect a press can have into one string. One QCOMPARE then covers them all,
        // and a mismatch prints both lists side by side.
        return QStringLiteral("page %1, scheme %2, reset %3, exercises %4, day %5, plan %6, profile %7, "
                              "saved %8, messages %9")
            .arg(shown)
            .arg(s.ColorSchemeOn)
            .arg(s.ResetStage)
            .arg(s.ExerciseCatalogue.size())
            .arg(GetDayExercises(s, s.SelectedWeek, s.SelectedDay))
            .arg(s.PlanEditMode)
            .arg(s.ProfileEditing)
            .arg(work->exists(QStringLiteral("tmp.txt")))
            .arg(work->messages().size());
    }

    // Space and Enter on a link or a picture button do what a left click does.
    void keysPressAsTheMouseClicks_data()
    {
        // The page to show first, so that the widget is on view and can take the input.
        QTest::addColumn<WidgetId>("page");
        QTest::addColumn<WidgetId>("id");
        QTest::addColumn<int>("key");
        const std::pair<const char*, std::pair<WidgetId, WidgetId>> rows[] = {
            {"save", {StartPage, SaveButton}},
            {"add to the day", {StartPage, CalendarAddButton}},
            {"remove from the day", {StartPage, CalendarDeleteButton}},
            {"new exercise", {StartPage, ExerciseAddButton}},
            {"delete exercise", {StartPage, ExerciseDeleteButton}},
            {"review page", {StartPage, ReviewLink}},
            {"progress page", {OptionsPage, ProgressLink}},
            {"start page", {InfoPage, StartLink}},
            {"plan", {StartPage, PlanLink}},
            {"profile", {StartPage, ProfileLink}},
            {"colour scheme", {OptionsPage, ColorCheckBox}},
            {"reset", {OptionsPage, ResetLink}},
        };
        // The rows alternate keys in their order. save gets Space, add to the day gets Return,
        // remove from the day gets Space, and so on.
        bool space = true; // the layer's own test tries both keys on both kinds
        for (const auto& [name, row] : rows) {
            // The key is stored as an int and turned back into a Qt::Key where it is used.
            QTest::newRow(name) << row.first << row.second << int(space ? Qt::Key_Space : Qt::Key_Return);
            space = !space;
        }
    }

    // Presses once with the mouse, records the result, then restarts on the same data and presses
    // the same widget with the key. The two results must match.
    void keysPressAsTheMouseClicks()
    {
        QFETCH(WidgetId, page);
        QFETCH(WidgetId, id);
        QFETCH(int, key);
        // Activation comes before ShowPage so the window is active for the clicks.
        ActivateWindow();
        ShowPage(s, page);
        click(id);
        const QString clicked = afterPress();
        // Restarting undoes the click, so the key press starts from the same state the click did.
        restart();
        // The messages and tmp.txt left by the click are cleared, so the counts in afterPress
        // reflect only the key press.
        work->clearMessages();
        QFile::remove(QStringLiteral("tmp.txt"));
        ActivateWindow();
        ShowPage(s, page);
        // The key goes to the focused widget, so the widget is focused first.
        NativeWidget(id)->setFocus();
        QTest::keyClick(NativeWidget(id), Qt::Key(key));
        // Without this, the key's effect would not yet be in s when afterPress reads it.
        DispatchPending(s);
        QCOMPARE(afterPress(), clicked);
    }

    // Escape ends the editing of the plan or the profile as its link does, with what was typed
    // taken over; it never starts the editing.
    void escapeEndsEditing_data()
    {
        QTest::addColumn<WidgetId>("link");
        QTest::newRow("plan") << WidgetId(PlanLink);
        QTest::newRow("profile") << WidgetId(ProfileLink);
    }

    // Checks that Escape does nothing while not editing, ends an editing started by the link, and
    // does nothing once more after that.
    void escapeEndsEditing()
    {
        QFETCH(WidgetId, link);
        // A reference to the chosen field of s, so each later check reads its current value.
        const int& editing = link == PlanLink ? s.PlanEditMode : s.ProfileEditing;
        ActivateWindow();
        // Escape before any editing must leave the flag at 0. It never starts the editing.
        QTest::keyClick(MainWindowWidget(), Qt::Key_Escape);
        DispatchPending(s);
        QCOMPARE(editing, 0);
        click(link);
        QCOMPARE(editing, 1);
        // Typing goes to the editor that the chosen editing opens: the notes editor for the plan,
        // the name field for the profile.
        QWidget* field = NativeWidget(link == PlanLink ? NotesEditor : ProfileNameField);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("Alex"));
        QTest::keyClick(field, Qt::Key_Escape);
        DispatchPending(s);
        QCOMPARE(editing, 0);
        // The link's text goes back to the one it shows outside editing.
        QCOMPARE(GetWidgetInfo(link).text,
                 link == PlanLink ? QStringLiteral("Trainingsplan:") : QStringLiteral("Profil:"));
        // The save button is enabled again, just as when the link ends the editing.
        QVERIFY(!GetWidgetInfo(SaveButton).disabled);
        if (link == ProfileLink)
            QCOMPARE(s.ProfileName, QStringLiteral("Alex"));
        // A second Escape, with no editing left, must not start the editing again.
        QTest::keyClick(field, Qt::Key_Escape);
        DispatchPending(s);
        QCOMPARE(editing, 0);
    }

    // Ctrl+PgDown and Ctrl+PgUp go round the pages, Ctrl+1 to Ctrl+5 go to one, as the links do;
    // not while the links take no clicks.
    void pageKeysSwitchPages()
    {
        // Keys must reach the notes editor, so the window has to be active.
        ActivateWindow();
        NativeWidget(NotesEditor)->setFocus();
        // Presses Ctrl with the key on the focused widget, then returns the first page in page
        // order that is not hidden. It returns -1 if all of them are hidden.
        auto press = [this](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            DispatchPending(s);
            for (WidgetId page : {StartPage, ReviewPage, OptionsPage, InfoPage, ProgressPage}) {
                if (!GetWidgetInfo(page).hidden)
                    return page;
            }
            return WidgetId(-1);
        };
        // PgDown goes from the start page to the next page, and the links move their marking with
        // it.
        QCOMPARE(press(Qt::Key_PageDown), ReviewPage);
        QCOMPARE(GetWidgetInfo(ReviewLink).frontColor, AppState::NormalTextColor);
        QCOMPARE(GetWidgetInfo(StartLink).frontColor, AppState::LinkBlue);
        QCOMPARE(press(Qt::Key_5), ProgressPage);
        // Going to a page by key fills its widgets as clicking its link does.
        QVERIFY(ItemCount(ProgressExerciseCombo) > 0); // filled as when its link is clicked
        // PgDown on the last page wraps round to the start page, and PgUp then wraps back.
        QCOMPARE(press(Qt::Key_PageDown), StartPage);
        QCOMPARE(press(Qt::Key_PageUp), ProgressPage);
        QCOMPARE(press(Qt::Key_3), OptionsPage);
        QCOMPARE(press(Qt::Key_PageUp), ReviewPage);
        QCOMPARE(press(Qt::Key_1), StartPage);
        // Starts the profile editing, during which the page keys must not switch pages.
        click(ProfileLink);
        // Both the numbered key and PgDown leave the start page on view.
        QCOMPARE(press(Qt::Key_4), StartPage);
        QCOMPARE(press(Qt::Key_PageDown), StartPage);
    }

    void clicksWhileEditingTheProfileAreIgnored()
    {
        // While the profile is edited, the review link, the add button and the save button are
        // clicked.
        click(ProfileLink);
        click(ReviewLink);
        click(CalendarAddButton);
        click(SaveButton);
        // The start page is still shown, no message came and nothing was saved.
        QVERIFY(!GetWidgetInfo(StartPage).hidden);
        QVERIFY(work->messages().isEmpty());
        QVERIFY(!work->exists(QStringLiteral("tmp.txt")));
    }

    // A day chosen while the plan is edited does not reach the diary editor, which goes on showing
    // the day it showed: what it reports later is that day's diary.
    void diaryEditorStoresIntoTheDayItShows()
    {
        // The staged day is 2. Typing goes into its diary before the plan editing starts.
        QCOMPARE(s.SelectedDay, 2);
        QTest::keyClicks(NativeWidget(DiaryEditor), QStringLiteral("Lauf"));
        click(PlanLink);
        QAbstractItemView* days = qobject_cast<QAbstractItemView*>(NativeWidget(DayList));
        // Clicks row 3 in the day list's viewport, at the centre of the row's rectangle, so the
        // click lands on the item itself.
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(days->model()->index(3, 0)).center());
        DispatchPending(s);
        QCOMPARE(s.SelectedDay, 3);
        QFocusEvent focusOut(QEvent::FocusOut);
        // A focus-out event makes the diary editor store its text.
        QCoreApplication::sendEvent(NativeWidget(DiaryEditor), &focusOut);
        DispatchPending(s);
        // The text was stored into day 2, the day the editor shows, not the newly selected day 3.
        QCOMPARE(GetDayDiary(s, 0, 2), QStringLiteral("Lauf"));
        QCOMPARE(GetDayDiary(s, 0, 3), QString());

        // Ending the plan editing shows day 3's diary, which is empty, and day 2 keeps its text.
        click(PlanLink);
        QCOMPARE(GetWidgetText(DiaryEditor), QString());
        QCOMPARE(GetDayDiary(s, 0, 2), QStringLiteral("Lauf"));
    }

    // SetExerciseDetailsDisabled must only act when the value differs from s.DetailsDisabled, and
    // must record the new value.
    void detailsDisabledOnlyOnChange()
    {
        // The state and the count field both start out enabled.
        s.DetailsDisabled = 0;
        SetDisabled(ExerciseCountField, 0);
        // 0 to 1 is a change, so the fields are disabled and s.DetailsDisabled becomes 1.
        SetExerciseDetailsDisabled(s, 1);
        QVERIFY(GetWidgetInfo(ExerciseAmountField).disabled);
        SetDisabled(ExerciseCountField, 0); // changed behind its back: a repeated call must not act
        // 1 to 1 is no change, so the count field enabled behind the call stays enabled.
        SetExerciseDetailsDisabled(s, 1);
        QVERIFY(!GetWidgetInfo(ExerciseCountField).disabled);
        // 1 to 0 is a change again, so every detail field is enabled.
        SetExerciseDetailsDisabled(s, 0);
        QVERIFY(!GetWidgetInfo(ExerciseAmountField).disabled);
        QVERIFY(!GetWidgetInfo(ExerciseNameField).disabled);
    }

    // Links and picture buttons are on the way; the pictures that only show, the statistics title and
    // the read-only fields are not.
    void tabFollowsTheScreenAndSkipsReadOnlyFields()
    {
        // The details are enabled so that their fields become tab stops.
        ActivateWindow();
        SetExerciseDetailsDisabled(s, 0);
        // The walk starts at the week combo box, and the round ends back at it.
        NativeWidget(WeekCombo)->setFocus();
        const QList<WidgetId> round{ExerciseCombo,
                                    CalendarAddButton,
                                    CalendarDeleteButton,
                                    DayList,
                                    CalendarList,
                                    ExerciseAddButton,
                                    ExerciseDeleteButton,
                                    ExerciseNameField,
                                    ExerciseCountField,
                                    ExerciseAmountField,
                                    ExerciseDescrField,
                                    StartLink,
                                    ReviewLink,
                                    OptionsLink,
                                    InfoLink,
                                    ProgressLink,
                                    ProfileLink,
                                    NotesEditor,
                                    PlanLink,
                                    TodayPlanList,
                                    DiaryEditor,
                                    SaveButton,
                                    WeekCombo};
        // The number of presses equals the round's length, so the walk must go round exactly once.
        QCOMPARE(TabWalk(int(round.size())), round);
        // Shift+Tab from the week combo box goes back through the save button to the diary editor.
        QCOMPARE(TabWalk(2, true), (QList<WidgetId>{SaveButton, DiaryEditor}));
        click(OptionsLink);
        // The walk starts from the last tab link, so the next stops are the options page's own
        // widgets. After them it leaves the page for the save button.
        NativeWidget(ProgressLink)->setFocus();
        QCOMPARE(TabWalk(7), (QList<WidgetId>{LanguageCombo, ColorCheckBox, BackupSpin, ResetLink, DataFolderLink,
                                              BackupFolderLink, BackupsKeptSpin}));
        QCOMPARE(TabWalk(1), QList<WidgetId>{SaveButton});
        click(InfoLink);
        NativeWidget(ProgressLink)->setFocus();
        // On the info page, only the updates link is a stop between the tab links and the save
        // button.
        QCOMPARE(TabWalk(2), (QList<WidgetId>{UpdatesLink, SaveButton}));
        click(ProgressLink);
        NativeWidget(ProgressLink)->setFocus();
        QCOMPARE(TabWalk(4), (QList<WidgetId>{ProgressMeasureCombo, ProgressExerciseCombo, ExportLink, SaveButton}));
    }

    void tabInTheEditorsMovesOn()
    {
        // For each editor, one letter is typed and then Tab is pressed.
        ActivateWindow();
        for (WidgetId editor : {NotesEditor, DiaryEditor}) {
            NativeWidget(editor)->setFocus();
            QTest::keyClicks(NativeWidget(editor), QStringLiteral("a"));
            QTest::keyClick(NativeWidget(editor), Qt::Key_Tab);
            // Tab left the editor instead of being typed into it.
            QVERIFY(FocusedWidget() != editor);
            // The text is only the typed letter, with no tab character added.
            QCOMPARE(GetWidgetText(editor), QStringLiteral("a"));
        }
    }

    // While the profile is edited, Tab walks the start page only and never gets caught in the
    // disabled calendar, even from a focus that was there.
    void tabDuringProfileEditingStaysOnTheUsableParts()
    {
        // The focus is put in the calendar list, which the profile editing will disable.
        ActivateWindow();
        NativeWidget(CalendarList)->setFocus();
        click(ProfileLink);
        // Disabling the calendar leaves no widget with an id holding the focus.
        QCOMPARE(FocusedWidget(), -1);
        // The walk goes round the usable parts of the start page and comes back to the profile
        // link.
        const QList<WidgetId> round{ProfileLink,       NotesEditor,   ProfileNameField, AvatarPicture,
                                    ProfileMottoField, TodayPlanList, DiaryEditor,      ProfileLink};
        QCOMPARE(TabWalk(int(round.size())), round);
        click(ProfileLink);
        NativeWidget(DiaryEditor)->setFocus();
        // After the editing ends, the walk from the diary editor reaches the save button and the
        // calendar again.
        QCOMPARE(TabWalk(2), (QList<WidgetId>{SaveButton, WeekCombo}));
    }

    // The profile picture is chosen by a click on it while the profile is edited: by keyboard too,
    // and only then does Tab stop at it.
    void avatarActsByKeyboardWhileTheProfileIsEdited()
    {
        QStringList asked;
        // Every title asked for is recorded, and the empty path that is returned means no file was
        // chosen.
        SetOpenFileAnswer([&asked](const QString& title) {
            asked.append(title);
            return QString();
        });
        ActivateWindow();
        QWidget* avatar = NativeWidget(AvatarPicture);
        // Outside editing, the avatar takes no keyboard focus.
        QCOMPARE(avatar->focusPolicy(), Qt::NoFocus);
        click(ProfileLink);
        avatar->setFocus();
        QTest::keyClick(avatar, Qt::Key_Space);
        DispatchPending(s);
        // Space on the avatar asked once for a file, under the avatar title of the start strings.
        QCOMPARE(asked, QStringList{GetText(u"Start", u"AvatarTitle")});
        QTest::keyClick(avatar, Qt::Key_Escape);
        DispatchPending(s);
        // The answer function is cleared again once it is no longer needed.
        SetOpenFileAnswer(nullptr);
        // Escape on the avatar ended the profile editing.
        QCOMPARE(s.ProfileEditing, 0);
        QCOMPARE(avatar->focusPolicy(), Qt::NoFocus);
        // With the editing over, the avatar lost its focus again and nothing with an id holds it.
        QCOMPARE(FocusedWidget(), -1);
    }

    void disabledFieldsLookDisabledWithTheScheme()
    {
        // Both starting conditions are required: the scheme is on and the details are disabled.
        QCOMPARE(s.ColorSchemeOn, 1);
        QCOMPARE(s.DetailsDisabled, 1); // the name field is empty
        // Samples the centre pixel of the rendered widget, where the background shows.
        auto background = [](WidgetId id) {
            const QImage shot = NativeWidget(id)->grab().toImage();
            return QColor(shot.pixel(shot.width() / 2, shot.height() / 2));
        };
        // The enabled name field shows the scheme's field background.
        QCOMPARE(background(ExerciseNameField), QColor(253, 253, 253));
        // Each disabled detail field must look different from the enabled name field.
        for (WidgetId id : {ExerciseCountField, ExerciseAmountField, ExerciseDescrField})
            QVERIFY(background(id) != background(ExerciseNameField));
        SetExerciseDetailsDisabled(s, 0);
        // Once enabled, the count field looks like the name field.
        QCOMPARE(background(ExerciseCountField), background(ExerciseNameField));
    }

    // A language chosen shows at the next start, and the options page says so beside the choice while
    // the choice differs from the language on screen: after a pick, and after the reset's English.
    void languageChoiceSaysWhenItTakesEffect_data()
    {
        // The ini.ini content written before the start.
        QTest::addColumn<QByteArray>("configured");
        QTest::addColumn<QStringList>("steps"); // a language to pick, or "reset"
        // For each step, whether the note must be shown after it.
        QTest::addColumn<QList<bool>>("noteShown");

        const QByteArray english = "\xEF\xBB\xBF\r\nLanguage = English\r\n";
        const QByteArray german = "\xEF\xBB\xBF\r\nLanguage = Deutsch\r\n";
        QTest::newRow("pick another, then back")
            << english << QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")} << QList<bool>{true, false};
        QTest::newRow("pick the same") << german << QStringList{QStringLiteral("Deutsch")} << QList<bool>{false};
        QTest::newRow("reset to English from German")
            << german << QStringList{QStringLiteral("reset")} << QList<bool>{true};
        // The reset sets English. That matches the English on screen, so the note is hidden.
        QTest::newRow("reset after a pick, English on screen")
            << english << QStringList{QStringLiteral("Deutsch"), QStringLiteral("reset")} << QList<bool>{true, false};
    }

    void languageChoiceSaysWhenItTakesEffect()
    {
        QFETCH(QByteArray, configured);
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, noteShown);

        // The shipped language files are copied so the language combo lists them.
        work->copyShippedLanguages();
        work->writeFile(QStringLiteral("ini.ini"), configured);
        restart();
        click(OptionsLink);
        QVERIFY(GetWidgetInfo(LanguageNoteLabel).hidden);
        // The note is in the language of the start.
        const QString note = configured.contains("English") ? QStringLiteral("Takes effect at the next start.")
                                                            : QStringLiteral("Gilt ab dem nächsten Start.");
        QCOMPARE(GetWidgetInfo(LanguageNoteLabel).text, note);
        auto* combo = qobject_cast<QComboBox*>(NativeWidget(LanguageCombo));
        QVERIFY(combo);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (steps[i] == QStringLiteral("reset")) {
                // Three clicks on the reset link complete the reset.
                for (int press = 0; press < 3; ++press)
                    click(ResetLink);
            } else {
                const int row = combo->findText(steps[i]);
                QVERIFY(row >= 0);
                // Setting the index alone does not emit activated, so the signal is sent by hand
                // as a user's pick would send it.
                combo->setCurrentIndex(row);
                Q_EMIT combo->activated(row);
                DispatchPending(s);
            }
            // After each step the note's visibility must match its row.
            QCOMPARE(!GetWidgetInfo(LanguageNoteLabel).hidden, noteShown[i]);
        }
        // The texts stay those of the start.
        QCOMPARE(GetWidgetInfo(LanguageNoteLabel).text, note);
    }

    void largeAvatarIsScaledIntoItsPlace()
    {
        // A 1200 by 900 image, much larger than the avatar's 100 by 120 place.
        QImage photo(1200, 900, QImage::Format_RGB32);
        photo.fill(Qt::darkRed);
        // The saved file is read by the next start.
        QVERIFY(photo.save(QStringLiteral("media/avatar.png")));
        restart();
        const WidgetInfo avatar = GetWidgetInfo(AvatarPicture);
        // Scaled by 100/1200 to fit the width keeps the aspect ratio: 900/12 = 75, so the avatar
        // is 100 by 75, well within 120.
        QCOMPARE(QRect(avatar.x, avatar.y, avatar.width, avatar.height), QRect(308, 28, 100, 75));
        // The picture keeps the full image, and only its display is scaled.
        QCOMPARE(PictureImage(AvatarPicture)->size(), QSize(1200, 900));
        // (358, 60) lies inside the scaled avatar, which spans 308 to 408 across and 28 to 103
        // down, so the image must show there.
        QCOMPARE(NativeWidget(StartPage)->grab().toImage().pixelColor(358, 60), QColor(Qt::darkRed));
        // The diary beneath stays visible and takes the clicks.
        const QWidget* hit = NativeWidget(StartPage)->childAt(350, 230);
        QVERIFY(hit == NativeWidget(DiaryEditor) || NativeWidget(DiaryEditor)->isAncestorOf(hit));
    }

    void settingsOutOfRangeShowWhatTheyDo()
    {
        // Color = 2 and Backups = 500 are both outside the ranges the options offer.
        work->writeFile(QStringLiteral("ini.ini"), QByteArray("\xEF\xBB\xBF\r\nColor = 2\r\nBackups = 500\r\n"));
        restart();
        // 500 is held at 200.
        QCOMPARE(s.BackupEvery, 200);
        QCOMPARE(GetState(BackupSpin), 200);
        // Any colour value other than 0 counts as on, so the check box shows its on image.
        QCOMPARE(PictureImage(ColorCheckBox), s.CheckOnImage);
        click(OptionsLink);
        click(ColorCheckBox);
        // Turning the scheme off and on stores 1, not the read 2.
        QCOMPARE(s.ColorSchemeOn, 0);
        click(ColorCheckBox);
        QCOMPARE(s.ColorSchemeOn, 1);
        QCOMPARE(PictureImage(ColorCheckBox), s.CheckOnImage);
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
