/*
 * Builds the main window once, at start. The 810 by 510 window holds a save button, the calendar
 * and exercise panels on the left, and the coach and statistics strip below them. On the right, a
 * tab bar sits over five pages that all share the rectangle 420 by 300 at 380,30. Each Build
 * function opens a panel, places widgets at coordinates inside it and closes it with EndPanel, so
 * its widget calls must stay between those two. Keys and screen-reader names are set last, once
 * every widget exists.
 */
#include "app/main_window.h"

#include "app/accessible_names.h"
#include "app/avatar.h"
#include "app/widget_ids.h"
#include "coach/coach_view.h"
#include "lang/languages.h"
#include "lang/string_table.h"
#include "training/calendar.h"
#include "training/exercises_view.h"

namespace {

QString Text(const char16_t* group, const char16_t* key)
{
    return GetText(QStringView(group), QStringView(key));
}

// A large count takes room from the label beside it rather than being cut off.
void CreateValueField(WidgetId id, WidgetId label, int x, int y, int value)
{
    CreateTextField(id, x, y, 30, 20, QString::number(value), 1);
    MakeRoomForValue(id, label);
}

void BuildCalendarPanel(AppState& s)
{
    CreatePanel(CalendarPanel, 10, 10, 360, 210);
    // The week combo chooses the week and DayList its days. CalendarList has three columns of 100,
    // 50 and 66 pixels, which makes 216 of its 220 pixels, and all three headings are empty.
    CreateComboBox(WeekCombo, 9, 9, 110, 20);
    CreateList(DayList, 9, 39, 110, 156);
    CreateColumnList(CalendarList, 129, 39, 220, 156, QString(), 100);
    AddColumn(CalendarList, 1, QString(), 50);
    AddColumn(CalendarList, 2, QString(), 66);
    CreateComboBox(ExerciseCombo, 129, 9, 160, 20);
    // The add and delete pictures act as buttons. The exercise panel uses the same two images at
    // the same offsets, 299 and 329.
    CreatePicture(CalendarAddButton, 299, 9, 20, 20, s.AddImage);
    CreatePicture(CalendarDeleteButton, 329, 9, 20, 20, s.DeleteImage);
    EndPanel();
}

void BuildExercisePanel(AppState& s)
{
    CreatePanel(ExercisePanel, 10, 230, 360, 100);
    CreateLabel(ExerciseTitleLabel, 9, 9, 140, 20, Text(u"Exercise", u"ExerciseTitle"), 0);
    CreateLabel(ExerciseNameLabel, 9, 39, 80, 20, Text(u"Exercise", u"Name"), 0);
    CreateTextField(ExerciseNameField, 99, 39, 90, 20, QString(), 0);
    CreateLabel(ExerciseCountLabel, 199, 39, 80, 20, Text(u"Exercise", u"Count"), 0);
    CreateTextField(ExerciseCountField, 269, 39, 30, 20, QString(), 0);
    CreateLabel(ExerciseDividerLabel, 299, 39, 20, 20, Text(u"Exercise", u"Divider"), 1);
    CreateTextField(ExerciseAmountField, 319, 39, 30, 20, QString(), 0);
    CreateLabel(ExerciseDescrLabel, 9, 69, 80, 20, Text(u"Exercise", u"Descr"), 0);
    CreateTextField(ExerciseDescrField, 99, 69, 90, 20, QString(), 0);
    CreatePicture(ExerciseAddButton, 299, 9, 20, 20, s.AddImage);
    CreatePicture(ExerciseDeleteButton, 329, 9, 20, 20, s.DeleteImage);
    EndPanel();
    // SetUpExerciseForm runs after EndPanel, when every field of the form exists.
    SetUpExerciseForm();
}

void BuildCoachAndStatistics(AppState& s)
{
    // The title bar ends where the coach panel begins: 340 + 20 = 360.
    CreatePanel(StatsTitleBar, 10, 340, 730, 20);
    CreateLink(StatsTitleLink, 5, 3, 60, 15, Text(u"Stat", u"TabTitle"), AppState::NormalTextColor);
    EndPanel();

    const TrainingStats& stats = s.Stats;
    CreatePanel(CoachPanel, 10, 360, 730, 140);
    CreatePicture(CoachPicture, 10, 10, 118, 130, s.CoachSmileImage);
    CreatePicture(BalloonPicture, 100, 10, 215, 130, s.BalloonImage);
    CreateLabel(AllWeeksLabel, 368, 8, 130, 20, Text(u"Stat", u"AllWeeks"), 0);
    CreateLabel(WithTrainingLabel, 368, 38, 130, 20, Text(u"Stat", u"WithTraining"), 0);
    // Each value field starts 140 pixels to the right of its label, which is the label's 130-pixel
    // width plus a 10-pixel gap: 368 → 508 and 548 → 688.
    CreateValueField(AllWeeksValue, AllWeeksLabel, 508, 8, WeekCount(s));
    CreateValueField(WithTrainingValue, WithTrainingLabel, 508, 38, stats.weeksWithTraining);
    CreateLabel(IntensiveLabel, 368, 68, 130, 20, Text(u"Stat", u"IntensiveTraining"), 0);
    CreateLabel(ExtremeLabel, 368, 98, 130, 20, Text(u"Stat", u"ExtremeTraining"), 0);
    CreateValueField(IntensiveValue, IntensiveLabel, 508, 68, stats.weeksIntensive);
    CreateValueField(ExtremeValue, ExtremeLabel, 508, 98, stats.weeksExtreme);
    CreateLabel(AllExercisesLabel, 548, 38, 130, 20, Text(u"Stat", u"AllExercises"), 0);
    CreateLabel(RepsLabel, 548, 68, 130, 20, Text(u"Stat", u"Reps"), 0);
    CreateValueField(AllExercisesValue, AllExercisesLabel, 688, 38, stats.exerciseTotal);
    CreateLabel(RoundsLabel, 548, 98, 130, 20, Text(u"Stat", u"Rounds"), 0);
    CreateValueField(RepsValue, RepsLabel, 688, 68, stats.repsTotal);
    CreateValueField(RoundsValue, RoundsLabel, 688, 98, stats.setsTotal);
    CreateLabel(RestDaysLabel, 548, 8, 130, 20, Text(u"Stat", u"RestDays"), 0);
    // Counts from today through Sunday as rest days already spent, whatever they hold.
    CreateValueField(RestDaysValue, RestDaysLabel, 688, 8, stats.emptyDays - (7 - CurrentDayIndex()));
    CreateLabel(CoachSpeech, 122, 16, 191, 98, QString(), 1);
    // The inside of the balloon's outline spans x 118 to 312 and y 13 to 119 of the panel: these
    // margins keep the words 4 pixels off the outline all round and centred between its sides.
    SetTextMargins(CoachSpeech, 0, 1, 4, 0);
    EndPanel();
    // He smiles from the start, also for screen readers.
    SetCoachMood(s, QStringLiteral("smile"));
}

void BuildTabBar()
{
    CreatePanel(TabBar, 380, 10, 420, 20);
    // The x positions given here are only starting places; LineUpInRow below sets the spacing.
    CreateLink(StartLink, 5, 3, 40, 15, Text(u"Extra", u"Start"), AppState::NormalTextColor);
    CreateLink(ReviewLink, 45, 3, 60, 15, Text(u"Extra", u"Review"), AppState::NormalTextColor);
    CreateLink(OptionsLink, 105, 3, 60, 15, Text(u"Extra", u"Options"), AppState::NormalTextColor);
    CreateLink(InfoLink, 165, 3, 60, 15, Text(u"Extra", u"Info"), AppState::NormalTextColor);
    CreateLink(ProgressLink, 225, 3, 90, 15, Text(u"Extra", u"Progress"), AppState::NormalTextColor);
    EndPanel();
    // The texts of the page links differ in length from language to language: they stand evenly
    // apart by their drawn widths.
    LineUpInRow({StartLink, ReviewLink, OptionsLink, InfoLink, ProgressLink}, 16);
}

void BuildStartPage(AppState& s)
{
    CreatePanel(StartPage, 380, 30, 420, 300);
    CreateLabel(NotesLabel, 8, 8, 150, 20, Text(u"Start", u"Notes"), 0);
    CreateEditor(NotesEditor, 8, 28, 150, 120, 0);
    CreateEditor(DiaryEditor, 168, 178, 240, 110, 0);
    CreateList(TodayPlanList, 8, 178, 150, 110);
    CreateLabel(DiaryLabel, 168, 158, 200, 20, Text(u"Start", u"Diary"), 0);
    CreateLink(PlanLink, 8, 158, 150, 20, Text(u"Start", u"Plan"), AppState::NormalTextColor);
    CreateLink(ProfileLink, 168, 8, 130, 20, Text(u"Start", u"Profile"), AppState::NormalTextColor);
    CreatePicture(AvatarPicture, 308, 28, 100, 120, s.AvatarImage);
    // The user may put any picture here; a large one must not cover the page.
    SetPictureLimit(AvatarPicture, 100, 120);
    SetToolTip(AvatarPicture, AvatarToolTip());
    // The name and the motto each have a label and a text field on the same spot. The fields start
    // hidden, so the labels show at first.
    CreateLabel(ProfileNameLabel, 168, 28, 130, 20, s.ProfileName, 0);
    CreateTextField(ProfileNameField, 168, 28, 130, 20, s.ProfileName, 0);
    SetHidden(ProfileNameField, 1);
    CreateLabel(ProfileMottoLabel, 168, 48, 130, 40, s.ProfileMotto, 0);
    CreateTextField(ProfileMottoField, 168, 48, 130, 20, s.ProfileMotto, 0);
    SetHidden(ProfileMottoField, 1);
    EndPanel();
}

void BuildReviewPage()
{
    // All six review titles start with the Global Empty text, and the six lists start with nothing
    // in them.
    const QString empty = Text(u"Global", u"Empty");
    CreatePanel(ReviewPage, 380, 30, 420, 300);
    CreateLabel(ReviewTitle1, 8, 8, 120, 20, empty, 1);
    CreateLabel(ReviewTitle2, 138, 8, 120, 20, empty, 1);
    CreateLabel(ReviewTitle3, 278, 8, 120, 20, empty, 1);
    CreateList(ReviewList1, 8, 28, 120, 120);
    CreateList(ReviewList2, 138, 28, 120, 120);
    CreateList(ReviewList3, 278, 28, 120, 120);
    CreateLabel(ReviewTitle4, 8, 158, 120, 20, empty, 1);
    CreateLabel(ReviewTitle5, 138, 158, 120, 20, empty, 1);
    CreateLabel(ReviewTitle6, 278, 158, 120, 20, empty, 1);
    CreateList(ReviewList4, 8, 178, 120, 110);
    CreateList(ReviewList5, 138, 178, 120, 110);
    CreateList(ReviewList6, 278, 178, 120, 110);
    EndPanel();
}

void BuildOptionsPage(AppState& s)
{
    CreatePanel(OptionsPage, 380, 30, 420, 300);
    CreateLabel(LanguageLabel, 8, 8, 80, 20, Text(u"Options", u"Language"), 0);
    CreateComboBox(LanguageCombo, 98, 8, 90, 20);
    CreateLabel(LanguageNoteLabel, 198, 8, 214, 20, Text(u"Options", u"LanguageNote"), 0);
    // The language note starts hidden.
    SetHidden(LanguageNoteLabel, 1);
    CreatePicture(ColorCheckBox, 98, 38, 80, 20, s.CheckOffImage);
    CreateLabel(ColorLabel, 8, 38, 80, 20, Text(u"Options", u"Color"), 0);
    CreateLink(ResetLink, 8, 98, 180, 20, Text(u"Options", u"Reset1"), AppState::LinkBlue);
    // The spin is limited to AppState::MinBackupEvery through MaxBackupEvery, and it takes
    // s.BackupEvery only after it is created.
    CreateSpinField(BackupSpin, 98, 68, 40, 20, AppState::MinBackupEvery, AppState::MaxBackupEvery,
                    SpinArrowsOnly | SpinDecimal);
    SetState(BackupSpin, s.BackupEvery);
    CreateLabel(BackupEveryLabel, 8, 68, 80, 20, Text(u"Options", u"BackupEvery"), 0);
    CreateLabel(StoragesLabel, 148, 68, 100, 20, Text(u"Options", u"Storages"), 0);
    // Where the data live and where the daily backups go: the path shows as much as fits, the whole
    // path is the tooltip (ShowFolders fills them).
    CreateLabel(DataFolderLabel, 8, 138, 80, 20, Text(u"Options", u"DataFolder"), 0);
    CreateTextField(DataFolderField, 98, 138, 230, 20, QString(), 1);
    CreateLink(DataFolderLink, 338, 138, 74, 20, Text(u"Options", u"ChangeFolder"), AppState::LinkBlue);
    CreateLabel(BackupFolderLabel, 8, 168, 80, 20, Text(u"Options", u"BackupFolder"), 0);
    CreateTextField(BackupFolderField, 98, 168, 230, 20, QString(), 1);
    CreateLink(BackupFolderLink, 338, 168, 74, 20, Text(u"Options", u"ChangeFolder"), AppState::LinkBlue);
    CreateLabel(BackupsKeptLabel, 8, 198, 80, 20, Text(u"Options", u"BackupsKept"), 0);
    // The lower bound of 0 lets the user keep no daily backups, up to AppState::MaxBackupsKept.
    CreateSpinField(BackupsKeptSpin, 98, 198, 40, 20, 0, AppState::MaxBackupsKept, SpinArrowsOnly | SpinDecimal);
    SetState(BackupsKeptSpin, s.BackupsKept);
    CreateLabel(BackupsKeptUnitLabel, 148, 198, 264, 20, Text(u"Options", u"BackupsKeptUnit"), 0);
    EndPanel();
}

void BuildInfoPage(AppState& s)
{
    CreatePanel(InfoPage, 380, 30, 420, 300);
    CreateLabel(ReadmeLabel, 8, 118, 140, 20, Text(u"Info", u"Readme"), 0);
    CreateEditor(ReadmeEditor, 8, 138, 400, 150, 1);
    // The readme text is set right after its editor is created; the editor passes 1 where the
    // notes and diary editors pass 0.
    SetWidgetText(ReadmeEditor, s.ReadmeText);
    CreateLabel(VersionLabel, 8, 68, 80, 20, Text(u"Info", u"Version"), 0);
    CreateTextField(VersionField, 98, 68, 100, 20, s.Version, 1);
    CreateLabel(AuthorLabel, 8, 8, 80, 20, Text(u"Info", u"Author"), 0);
    CreateTextField(AuthorField, 98, 8, 100, 20, QStringLiteral("Trevamo team"), 1);
    // The project has no mail address, Skype name or ICQ number; a value here would send users to strangers.
    const QString none = QStringLiteral("\u2013");
    CreateTextField(MailField, 98, 38, 100, 20, none, 1);
    CreateLabel(MailLabel, 8, 38, 80, 20, Text(u"Info", u"Mail"), 0);
    CreateLabel(SkypeLabel, 208, 8, 80, 20, Text(u"Info", u"Skype"), 0);
    CreateTextField(SkypeField, 298, 8, 100, 20, none, 1);
    CreateLabel(ICQLabel, 208, 38, 80, 20, Text(u"Info", u"ICQ"), 0);
    CreateTextField(ICQField, 298, 38, 100, 20, none, 1);
    // The updates link and UpdateLinkField share one rectangle, and the field starts hidden.
    CreateLink(UpdatesLink, 208, 68, 190, 20, Text(u"Info", u"Updates1"), AppState::NormalTextColor);
    CreateTextField(UpdateLinkField, 208, 68, 190, 20, QString(), 1);
    SetHidden(UpdateLinkField, 1);
    EndPanel();
}

void BuildProgressPage()
{
    CreatePanel(ProgressPage, 380, 30, 420, 300);
    CreateComboBox(ProgressMeasureCombo, 8, 8, 190, 20);
    CreateComboBox(ProgressExerciseCombo, 218, 8, 190, 20);
    CreateChart(ProgressChart, 8, 38, 400, 226);
    // ExportLink spans the page's inner width below the chart: 38 + 226 = 264, then an 8-pixel gap
    // to 272.
    CreateLink(ExportLink, 8, 272, 400, 20, Text(u"Progress", u"Export"), AppState::LinkBlue);
    EndPanel();
}

// Everything that works by mouse works by keyboard too: links and picture buttons are reached with
// Tab and pressed with Space or Enter; these keys add what a click cannot.
void SetUpKeys()
{
    // Ctrl+S gives the save picture the same LeftClick that a mouse click gives.
    SetKeyEvent(SaveButton, QStringLiteral("Ctrl+S"), LeftClick);
    // Escape on ProfileLink or PlanLink arrives as EscapeKey, an event a click cannot give.
    SetKeyEvent(ProfileLink, QStringLiteral("Escape"), EscapeKey);
    SetKeyEvent(PlanLink, QStringLiteral("Escape"), EscapeKey);
    // SetPageTabs pairs each tab link with the page that it shows.
    SetPageTabs(TabBar, {{StartLink, StartPage},
                         {ReviewLink, ReviewPage},
                         {OptionsLink, OptionsPage},
                         {InfoLink, InfoPage},
                         {ProgressLink, ProgressPage}});
}

} // namespace

QString ComposeWindowTitle(const AppState& s)
{
    // The title joins the WinTitle text, today's entry in the Days group with its placeholders
    // filled with empty strings, " - " and the version.
    return GetText(u"Global", u"WinTitle") + FillPlaceholders(GetText(u"Days", TodayDayKey()), QString(), QString()) +
           QStringLiteral(" - ") + s.Version;
}

bool BuildMainWindow(AppState& s)
{
    // When the window cannot open, nothing else is built and false is returned.
    if (!OpenMainWindow(0, 0, 810, 510, ComposeWindowTitle(s),
                        WindowSystemMenu | WindowMinimizeButton | WindowCentered))
        return false;
    // The save button sits outside every panel, at window coordinates: 747 + 60 = 807 of the
    // 810-pixel width.
    CreatePicture(SaveButton, 747, 390, 60, 60, s.SaveImage);
    BuildCalendarPanel(s);
    BuildExercisePanel(s);
    BuildCoachAndStatistics(s);
    BuildTabBar();
    BuildStartPage(s);
    BuildReviewPage();
    BuildOptionsPage(s);
    BuildInfoPage(s);
    BuildProgressPage();
    // Keys and accessible names come after every Build call because they refer to widgets created
    // there.
    SetUpKeys();
    NameWidgetsForScreenReaders(s);
    return true;
}
