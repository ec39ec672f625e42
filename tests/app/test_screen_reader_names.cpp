// What a screen reader hears of the main window, in German and in English: every widget's role and
// its name in the interface language, the coach's mood as his description, and the states that
// follow what the program shows.
#include "app/avatar.h"
#include "app/color_scheme.h"
#include "app/dispatch.h"
#include "app/profile.h"
#include "app/widget_ids.h"
#include "base/today.h"
#include "coach/coach_view.h"
#include "lang/string_table.h"
#include "support/test_support.h"
#include "ui/native.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

// One row per widget: the label a failing check prints, the widget's id, the accessible role a
// screen reader must report, and the expected name in German and in English.
struct Expected
{
    const char* widget;
    WidgetId id;
    QAccessible::Role role;
    const char16_t* german; // nullptr: the widget's own text
    // Only the CoachSpeech row leaves a name null, and it leaves both columns null, so the
    // language chosen never yields null for one language alone.
    const char16_t* english;
};

// Every widget of the window, in the order of the ids; the pictures that act are buttons (the colour
// switch a check box), the page links page tabs, fields are named by the labels beside them.
constexpr Expected Widgets[] = {
    {"CalendarPanel", CalendarPanel, QAccessible::Pane, u"Kalender", u"Calendar"},
    {"ExercisePanel", ExercisePanel, QAccessible::Pane, u"Übungen bearbeiten", u"Edit exercises"},
    {"CoachPanel", CoachPanel, QAccessible::Pane, u"Trainer und Statistiken", u"Coach and statistics"},
    {"StartPage", StartPage, QAccessible::Pane, u"Start", u"Start"},
    {"ReviewPage", ReviewPage, QAccessible::Pane, u"Rückblick", u"Review"},
    {"OptionsPage", OptionsPage, QAccessible::Pane, u"Optionen", u"Options"},
    {"InfoPage", InfoPage, QAccessible::Pane, u"Info", u"Info"},
    {"TabBar", TabBar, QAccessible::PageTabList, u"Seiten", u"Pages"},
    {"WeekCombo", WeekCombo, QAccessible::ComboBox, u"Woche", u"Week"},
    {"DayList", DayList, QAccessible::List, u"Wochentag", u"Weekday"},
    {"CalendarList", CalendarList, QAccessible::Table, u"Übungen des Tages", u"Exercises of the day"},
    {"ExerciseCombo", ExerciseCombo, QAccessible::ComboBox, u"Übung", u"Exercise"},
    {"CalendarAddButton", CalendarAddButton, QAccessible::Button, u"Übung zum Tag hinzufügen",
     u"Add exercise to the day"},
    {"CalendarDeleteButton", CalendarDeleteButton, QAccessible::Button, u"Übung aus dem Tag entfernen",
     u"Remove exercise from the day"},
    {"ExerciseNameLabel", ExerciseNameLabel, QAccessible::StaticText, u"Name:", u"Name:"},
    {"ExerciseNameField", ExerciseNameField, QAccessible::EditableText, u"Name:", u"Name:"},
    {"ExerciseCountLabel", ExerciseCountLabel, QAccessible::StaticText, u"Anzahl:", u"Count:"},
    {"ExerciseCountField", ExerciseCountField, QAccessible::EditableText, u"Anzahl:", u"Count:"},
    {"ExerciseDividerLabel", ExerciseDividerLabel, QAccessible::StaticText, u"x", u"x"},
    {"ExerciseAmountField", ExerciseAmountField, QAccessible::EditableText, u"Wiederholungen je Satz oder Kilometer",
     u"Repetitions per set or kilometres"},
    {"ExerciseDescrLabel", ExerciseDescrLabel, QAccessible::StaticText, u"Beschreibung:", u"Description:"},
    {"ExerciseDescrField", ExerciseDescrField, QAccessible::EditableText, u"Beschreibung:", u"Description:"},
    {"DiaryEditor", DiaryEditor, QAccessible::EditableText, u"Tagebucheintrag:", u"Diary entry:"},
    {"SaveButton", SaveButton, QAccessible::Button, u"Speichern", u"Save"},
    {"ExerciseTitleLabel", ExerciseTitleLabel, QAccessible::StaticText, u"Übungen bearbeiten", u"Edit exercises"},
    {"ExerciseAddButton", ExerciseAddButton, QAccessible::Button, u"Neue Übung anlegen", u"Add a new exercise"},
    {"ExerciseDeleteButton", ExerciseDeleteButton, QAccessible::Button, u"Übung löschen", u"Delete the exercise"},
    {"StatsTitleBar", StatsTitleBar, QAccessible::Pane, u"Statistiken", u"Statistics"},
    {"StatsTitleLink", StatsTitleLink, QAccessible::Heading, u"Statistiken", u"Statistics"},
    {"AllWeeksLabel", AllWeeksLabel, QAccessible::StaticText, u"Wochen insgesamt", u"Weeks in total"},
    {"WithTrainingLabel", WithTrainingLabel, QAccessible::StaticText, u"- mit Training", u"- with training"},
    {"AllWeeksValue", AllWeeksValue, QAccessible::EditableText, u"Wochen insgesamt", u"Weeks in total"},
    {"WithTrainingValue", WithTrainingValue, QAccessible::EditableText, u"- mit Training", u"- with training"},
    {"IntensiveLabel", IntensiveLabel, QAccessible::StaticText, u"- mit intensivem Training", u"- intense training"},
    {"ExtremeLabel", ExtremeLabel, QAccessible::StaticText, u"- mit extremen Training", u"- extreme training"},
    {"IntensiveValue", IntensiveValue, QAccessible::EditableText, u"- mit intensivem Training", u"- intense training"},
    {"ExtremeValue", ExtremeValue, QAccessible::EditableText, u"- mit extremen Training", u"- extreme training"},
    {"AllExercisesLabel", AllExercisesLabel, QAccessible::StaticText, u"Übungen insgesamt", u"Exercises in total"},
    {"RepsLabel", RepsLabel, QAccessible::StaticText, u"Wiederholungen", u"Repetitions"},
    {"AllExercisesValue", AllExercisesValue, QAccessible::EditableText, u"Übungen insgesamt", u"Exercises in total"},
    {"RoundsLabel", RoundsLabel, QAccessible::StaticText, u"Sätze", u"Sets"},
    {"RepsValue", RepsValue, QAccessible::EditableText, u"Wiederholungen", u"Repetitions"},
    {"RoundsValue", RoundsValue, QAccessible::EditableText, u"Sätze", u"Sets"},
    {"RestDaysLabel", RestDaysLabel, QAccessible::StaticText, u"Ruhetage", u"Rest days"},
    {"RestDaysValue", RestDaysValue, QAccessible::EditableText, u"Ruhetage", u"Rest days"},
    {"CoachPicture", CoachPicture, QAccessible::Graphic, u"Trainer Zurir", u"Coach Zurir"},
    {"BalloonPicture", BalloonPicture, QAccessible::Graphic, u"Sprechblase", u"Speech balloon"},
    {"StartLink", StartLink, QAccessible::PageTab, u"Start", u"Start"},
    {"ReviewLink", ReviewLink, QAccessible::PageTab, u"Rückblick", u"Review"},
    {"OptionsLink", OptionsLink, QAccessible::PageTab, u"Optionen", u"Options"},
    {"InfoLink", InfoLink, QAccessible::PageTab, u"Info", u"Info"},
    {"TodayPlanList", TodayPlanList, QAccessible::List, u"Plan für heute", u"Today's plan"},
    {"DiaryLabel", DiaryLabel, QAccessible::StaticText, u"Tagebucheintrag:", u"Diary entry:"},
    {"ReviewList1", ReviewList1, QAccessible::List, u"Dienstag", u"Tuesday"},
    {"ReviewList2", ReviewList2, QAccessible::List, u"Montag", u"Monday"},
    {"ReviewList3", ReviewList3, QAccessible::List, u"Leer", u"Empty"},
    {"ReviewList4", ReviewList4, QAccessible::List, u"Leer", u"Empty"},
    {"ReviewList5", ReviewList5, QAccessible::List, u"Leer", u"Empty"},
    {"ReviewList6", ReviewList6, QAccessible::List, u"Leer", u"Empty"},
    {"PlanLink", PlanLink, QAccessible::Link, u"Trainingsplan:", u"Training plan:"},
    {"ReviewTitle1", ReviewTitle1, QAccessible::StaticText, u"Dienstag", u"Tuesday"},
    {"ReviewTitle2", ReviewTitle2, QAccessible::StaticText, u"Montag", u"Monday"},
    {"ReviewTitle3", ReviewTitle3, QAccessible::StaticText, u"Leer", u"Empty"},
    {"ReviewTitle4", ReviewTitle4, QAccessible::StaticText, u"Leer", u"Empty"},
    {"ReviewTitle5", ReviewTitle5, QAccessible::StaticText, u"Leer", u"Empty"},
    {"ReviewTitle6", ReviewTitle6, QAccessible::StaticText, u"Leer", u"Empty"},
    {"ProfileLink", ProfileLink, QAccessible::Link, u"Profil:", u"Profile:"},
    {"AvatarPicture", AvatarPicture, QAccessible::Graphic, u"Profilbild", u"Profile picture"},
    {"ProfileNameLabel", ProfileNameLabel, QAccessible::StaticText, u"Dein Name", u"Your name"},
    {"ProfileNameField", ProfileNameField, QAccessible::EditableText, u"Name im Profil", u"Profile name"},
    {"ProfileMottoLabel", ProfileMottoLabel, QAccessible::StaticText, u"Dein Motto", u"Your motto"},
    {"ProfileMottoField", ProfileMottoField, QAccessible::EditableText, u"Motto im Profil", u"Profile motto"},
    {"LanguageLabel", LanguageLabel, QAccessible::StaticText, u"Sprache:", u"Language:"},
    {"LanguageCombo", LanguageCombo, QAccessible::ComboBox, u"Sprache:", u"Language:"},
    {"ColorCheckBox", ColorCheckBox, QAccessible::CheckBox, u"Farbe:", u"Colours:"},
    {"ColorLabel", ColorLabel, QAccessible::StaticText, u"Farbe:", u"Colours:"},
    {"ResetLink", ResetLink, QAccessible::Link, u"Alle Daten löschen(Zurücksetzen)", u"Erase all data (reset)"},
    {"BackupSpin", BackupSpin, QAccessible::SpinBox, u"Backup alle", u"Backup after"},
    {"BackupEveryLabel", BackupEveryLabel, QAccessible::StaticText, u"Backup alle", u"Backup after"},
    {"StoragesLabel", StoragesLabel, QAccessible::StaticText, u"Speicherungen", u"saves"},
    {"NotesLabel", NotesLabel, QAccessible::StaticText, u"Notizen:", u"Notes:"},
    {"NotesEditor", NotesEditor, QAccessible::EditableText, u"Notizen:", u"Notes:"},
    {"CoachSpeech", CoachSpeech, QAccessible::StaticText, nullptr, nullptr},
    {"ReadmeLabel", ReadmeLabel, QAccessible::StaticText, u"Liesmich:", u"Readme:"},
    {"ReadmeEditor", ReadmeEditor, QAccessible::EditableText, u"Liesmich:", u"Readme:"},
    {"VersionLabel", VersionLabel, QAccessible::StaticText, u"Version:", u"Version:"},
    {"VersionField", VersionField, QAccessible::EditableText, u"Version:", u"Version:"},
    {"AuthorLabel", AuthorLabel, QAccessible::StaticText, u"Urheber:", u"Author:"},
    {"AuthorField", AuthorField, QAccessible::EditableText, u"Urheber:", u"Author:"},
    {"MailField", MailField, QAccessible::EditableText, u"E-Mail:", u"E-mail:"},
    {"MailLabel", MailLabel, QAccessible::StaticText, u"E-Mail:", u"E-mail:"},
    {"SkypeLabel", SkypeLabel, QAccessible::StaticText, u"Skype:", u"Skype:"},
    {"SkypeField", SkypeField, QAccessible::EditableText, u"Skype:", u"Skype:"},
    {"ICQLabel", ICQLabel, QAccessible::StaticText, u"ICQ:", u"ICQ:"},
    {"ICQField", ICQField, QAccessible::EditableText, u"ICQ:", u"ICQ:"},
    {"UpdatesLink", UpdatesLink, QAccessible::Link, u"Nach Updates suchen", u"Check for updates"},
    {"UpdateLinkField", UpdateLinkField, QAccessible::EditableText, u"Link zum Herunterladen", u"Download link"},
    {"ProgressLink", ProgressLink, QAccessible::PageTab, u"Fortschritt", u"Progress"},
    {"ProgressPage", ProgressPage, QAccessible::Pane, u"Fortschritt", u"Progress"},
    {"ProgressMeasureCombo", ProgressMeasureCombo, QAccessible::ComboBox, u"Messgröße", u"Measure"},
    {"ProgressExerciseCombo", ProgressExerciseCombo, QAccessible::ComboBox, u"Übung", u"Exercise"},
    {"ProgressChart", ProgressChart, QAccessible::Chart, u"Fortschrittsdiagramm", u"Progress chart"},
    {"ExportLink", ExportLink, QAccessible::Link, u"Gesamten Verlauf als CSV-Datei exportieren",
     u"Export the whole history as a CSV file"},
    {"LanguageNoteLabel", LanguageNoteLabel, QAccessible::StaticText, u"Gilt ab dem nächsten Start.",
     u"Takes effect at the next start."},
    {"DataFolderLabel", DataFolderLabel, QAccessible::StaticText, u"Datenordner:", u"Data folder:"},
    {"DataFolderField", DataFolderField, QAccessible::EditableText, u"Datenordner:", u"Data folder:"},
    {"DataFolderLink", DataFolderLink, QAccessible::Link, u"Datenordner wählen", u"Choose the data folder"},
    {"BackupFolderLabel", BackupFolderLabel, QAccessible::StaticText, u"Sicherungen:", u"Backups:"},
    {"BackupFolderField", BackupFolderField, QAccessible::EditableText, u"Sicherungen:", u"Backups:"},
    {"BackupFolderLink", BackupFolderLink, QAccessible::Link, u"Ordner für tägliche Sicherungen wählen",
     u"Choose the folder for daily backups"},
    {"BackupsKeptLabel", BackupsKeptLabel, QAccessible::StaticText, u"Behalte", u"Keep"},
    {"BackupsKeptSpin", BackupsKeptSpin, QAccessible::SpinBox, u"Behaltene tägliche Sicherungen",
     u"Daily backups kept"},
    {"BackupsKeptUnitLabel", BackupsKeptUnitLabel, QAccessible::StaticText, u"tägliche Sicherungen (0 = keine)",
     u"daily backups (0 = none)"},
};

// Finds the widget by id through NativeWidget and asks Qt for its accessibility interface. Face,
// Name and Description use the result without a null check, so call them only after StartWindow
// has succeeded and only for ids whose widget exists.
QAccessibleInterface* Face(WidgetId id)
{
    return QAccessible::queryAccessibleInterface(NativeWidget(id));
}

// Returns the text a screen reader announces as the widget's name, as opposed to the description
// below.
QString Name(WidgetId id)
{
    return Face(id)->text(QAccessible::Name);
}

// Returns the secondary text a screen reader reads after the name. The tests use it for the
// coach's mood, the avatar's tool tip and the reason the save button is off.
QString Description(WidgetId id)
{
    return Face(id)->text(QAccessible::Description);
}

} // namespace

// Each test function starts the window on freshly staged data and checks it through the
// accessibility interfaces, much as a screen reader would. It then drives the window through the
// app's own calls (ShowPage, ToggleColorScheme, ToggleProfileEditing, SetCoachMood) and checks
// that the names, descriptions, roles and states follow.
class ScreenReaderNamesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestWorkdir> work;
    // The application state handed to StartWindow and to every action helper; pressActionClicks
    // also reads ColorSchemeOn from it directly, to see whether a toggle took effect.
    AppState s;

  private Q_SLOTS:
    // Runs before each test function and before each data row, so every run starts from a new
    // working directory with fresh data.
    void init()
    {
        work = std::make_unique<TestWorkdir>();
        work->stageFreshData();
        // The day is fixed so that names depending on the date stay the same from run to run; the
        // review names in the table, Tuesday and then Monday, are given for this pinned day.
        PinToday(QDate(2026, 12, 9)); // a Wednesday
    }

    // Undoes init in reverse order: the window is stopped while its working directory still
    // exists, the pinned day is released with a null QDate, and only then is the directory
    // dropped.
    void cleanup()
    {
        StopWindow();
        PinToday(QDate());
        work.reset();
    }

    // Two rows: the bool decides both whether the shipped language files are staged and which name
    // column of Widgets is expected.
    void everyWidgetHasItsRoleAndName_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("German, the built-in texts") << false;
        QTest::newRow("English, its language file") << true;
    }

    // Checks every widget's role and name in the interface language, then the two descriptions
    // that do not come from the table.
    void everyWidgetHasItsRoleAndName()
    {
        QFETCH(bool, english);
        if (english)
            work->copyShippedLanguages(); // the fresh settings choose English
        // The window must be started after the language files are staged, because the language is
        // settled when the window starts.
        QVERIFY(StartWindow(s));
        int widgets = 0;
        // Counts the ids below 200 that have a native widget. Together with the row check below,
        // an equal count means that a widget added to the window without a row here (at an id
        // below 200) fails the test.
        for (WidgetId id = 0; id < 200; ++id)
            widgets += NativeWidget(id) ? 1 : 0;
        QCOMPARE(widgets, int(std::size(Widgets)));
        for (const Expected& row : Widgets) {
            // The widget label is the failure message, so a missing interface names the row
            // instead of crashing on a null pointer in the next line.
            QVERIFY2(Face(row.id), row.widget);
            QCOMPARE(Face(row.id)->role(), row.role);
            const char16_t* name = english ? row.english : row.german;
            // For the speech balloon the expected name is its own text with each BalloonLineBreak
            // marker turned into a real newline. For example, a text of two lines joined by the
            // marker must be announced as those two lines separated by "\n".
            const QString expected = name ? QString::fromUtf16(name)
                                          : GetWidgetInfo(row.id).text.replace(BalloonLineBreak, QStringLiteral("\n"));
            // Rules out a pass in which both the expected and the actual name are empty.
            QVERIFY2(!expected.isEmpty(), row.widget);
            QCOMPARE(Name(row.id), expected);
        }
        // Fresh data leaves the coach in the mood described as "smiling", and the word follows the
        // interface language.
        QCOMPARE(Description(CoachPicture), english ? QStringLiteral("smiling") : QStringLiteral("lächelt"));
        // The avatar picture's description is the same text as its tool tip, whatever
        // AvatarToolTip returns.
        QCOMPARE(Description(AvatarPicture), AvatarToolTip());
    }

    // Page tabs, the colour switch, the coach's mood, the texts of links and labels and the disabled
    // parts are told as they change.
    void statesFollowTheWindow()
    {
        // No language files are staged here, so the window runs in German and the expected texts
        // below are German.
        QVERIFY(StartWindow(s));
        // Queries the interface again on every call, so each check reads the state as it is at
        // that moment rather than a stale copy.
        auto state = [](WidgetId id) { return Face(id)->state(); };
        // On start the Start tab is the selected page tab and the Review tab is selectable but not
        // selected. ShowPage must move the selection.
        QVERIFY(state(StartLink).selected && !state(ReviewLink).selected);
        QVERIFY(state(ReviewLink).selectable);
        ShowPage(s, ReviewPage);
        QVERIFY(!state(StartLink).selected && state(ReviewLink).selected);

        // The colour switch is a checkable box that starts checked on fresh data; one toggle must
        // clear the checked state a screen reader reports.
        QVERIFY(state(ColorCheckBox).checkable && state(ColorCheckBox).checked);
        ToggleColorScheme(s);
        QVERIFY(!state(ColorCheckBox).checked);

        // A single mood change must reach two descriptions, the coach's picture and the balloon
        // text, both in the interface language.
        SetCoachMood(s, QStringLiteral("negative"));
        QCOMPARE(Description(CoachPicture), QStringLiteral("enttäuscht"));
        QCOMPARE(Description(CoachSpeech), QStringLiteral("enttäuscht"));

        // Controls that act must be reachable by keyboard focus. The pictures and the statistics
        // heading must not be, so a screen reader does not stop on them while tabbing; a failure
        // names the widget.
        for (WidgetId id : {SaveButton, CalendarAddButton, ColorCheckBox, StartLink, PlanLink, ResetLink})
            QVERIFY2(state(id).focusable, qPrintable(Name(id)));
        for (WidgetId id : {CoachPicture, AvatarPicture, StatsTitleLink})
            QVERIFY2(!state(id).focusable, qPrintable(Name(id)));

        // In profile editing mode the profile link's name becomes the save text, and the save
        // button explains through its description, taken from the string table, why it is off. The
        // listed controls must report disabled while the profile link itself stays enabled.
        ToggleProfileEditing(s);
        QCOMPARE(Name(ProfileLink), QStringLiteral("Speichern"));
        QCOMPARE(Description(SaveButton), GetText(u"Access", u"SaveOffProfile"));
        for (WidgetId id : {SaveButton, CalendarAddButton, WeekCombo, StartLink, PlanLink})
            QVERIFY2(state(id).disabled, qPrintable(Name(id)));
        QVERIFY(!state(ProfileLink).disabled);
        // While editing, the avatar acts as a button that chooses the picture, so its role changes
        // with the mode.
        QCOMPARE(Face(AvatarPicture)->role(), QAccessible::Button); // it chooses the picture now
        // Leaving the mode must undo each change: the avatar becomes a graphic again, the save
        // button's description is emptied, and the calendar's add button is enabled again.
        ToggleProfileEditing(s);
        QCOMPARE(Face(AvatarPicture)->role(), QAccessible::Graphic);
        QCOMPARE(Description(SaveButton), QString());
        QVERIFY(!state(CalendarAddButton).disabled);

        // A review list takes its name from the title above it, so renaming the title must rename
        // the list as well.
        SetWidgetText(ReviewTitle3, QStringLiteral("Sonntag"));
        QCOMPARE(Name(ReviewList3), QStringLiteral("Sonntag"));
        // Cut short on the screen, whole for the ear.
        const QString motto =
            QStringLiteral("Wer nicht trainiert, der nicht gewinnt, und wer gewinnt, trainiert weiter, "
                           "jeden Tag und bei jedem Wetter, bis der Sommer kommt");
        // The label shortens a text this long on screen, but the accessible name must keep it
        // whole. The check that the shown text differs proves the test really exercises the
        // shortening.
        SetWidgetText(ProfileMottoLabel, motto);
        // The cast relies on ProfileMottoLabel being a QLabel, which its StaticText role in the
        // table is consistent with.
        QVERIFY(static_cast<QLabel*>(NativeWidget(ProfileMottoLabel))->text() != motto);
        QCOMPARE(Name(ProfileMottoLabel), motto);
    }

    // A press through the screen reader is a click; none while the button takes no input.
    void pressActionClicks()
    {
        // Checks that accessibility actions act like clicks, and only when the widget could take a
        // click.
        QVERIFY(StartWindow(s));
        QAccessibleActionInterface* save = Face(SaveButton)->actionInterface();
        QVERIFY(save);
        // Press must be the first action offered, since that is the one a screen reader's default
        // activation uses.
        QCOMPARE(save->actionNames().value(0), QAccessibleActionInterface::pressAction());
        // Profile editing disables the save button, so the press must do nothing. Whether a save
        // ran is judged by tmp.txt appearing in the working directory, after DispatchPending has
        // handled any pending work.
        ToggleProfileEditing(s);
        save->doAction(QAccessibleActionInterface::pressAction());
        DispatchPending(s);
        QVERIFY(!work->exists(QStringLiteral("tmp.txt")));
        ToggleProfileEditing(s);
        save->doAction(QAccessibleActionInterface::pressAction());
        DispatchPending(s);
        QVERIFY(work->exists(QStringLiteral("tmp.txt")));

        // Only on the page that shows it.
        Face(ColorCheckBox)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        DispatchPending(s);
        QCOMPARE(s.ColorSchemeOn, 1);
        // Once the Options page shows the switch, the same toggle takes effect (ColorSchemeOn
        // falls to 0). Pressing the Review page tab must then bring up the Review page.
        ShowPage(s, OptionsPage);
        Face(ColorCheckBox)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        Face(ReviewLink)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        DispatchPending(s);
        QCOMPARE(s.ColorSchemeOn, 0);
        QVERIFY(!GetWidgetInfo(ReviewPage).hidden);
    }
};

// QTEST_MAIN supplies main and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(ScreenReaderNamesTest)
#include "test_screen_reader_names.moc"
