#include "app/dispatch.h"

#include "app/avatar.h"
#include "app/color_scheme.h"
#include "app/folders_page.h"
#include "app/history_export.h"
#include "app/other_changes.h"
#include "app/recovery.h"
#include "app/save_all.h"
#include "app/startup.h"
#include "app/unsaved_changes.h"
#include "app/widget_ids.h"
#include "coach/coach.h"
#include "lang/languages.h"
#include "lang/string_table.h"
#include "training/calendar.h"
#include "training/exercises.h"
#include "training/plan.h"
#include "training/progress_page.h"
#include "update/update_check.h"


namespace {

bool TutorialAt(const AppState& s, int step)
{
    return s.TutorialActive == 1 && s.TutorialStep == step;
}

void SetExerciseDetailsFromName(AppState& s)
{
    SetExerciseDetailsDisabled(s, GetWidgetText(ExerciseNameField).isEmpty() ? 1 : 0);
}

void ShowSelectedDiary(AppState& s)
{
    ShowDiary(s, s.SelectedWeek, s.SelectedDay);
}

void OnDiaryEvent(AppState& s)
{
    StoreDiaryEditorText(s);
    if (TutorialAt(s, 3) && !GetWidgetText(DiaryEditor).isEmpty())
        TutorialEvent(s, QStringLiteral("DiaryUsed"));
}

// With unsaved changes the user decides: save and end (a failed save keeps the program open),
// end without saving, or go on.
void OnCloseRequested(AppState& s)
{
    if (!HasUnsavedChanges(s)) {
        DropRecoveryCopy(s); // changes undone by hand leave nothing to recover
        s.QuitRequested = 1;
        return;
    }
    const int answer =
        ShowQuestionBox(GetText(u"Global", u"UnsavedTitle"), GetText(u"Global", u"Unsaved"),
                        GetText(u"Global", u"Save"), GetText(u"Global", u"DontSave"), GetText(u"Global", u"Cancel"));
    if (answer == AnswerDiscard) {
        DropRecoveryCopy(s);
        s.QuitRequested = 1;
    } else if (answer == AnswerAccept) {
        // The profile being edited is saved as the fields show it.
        if (s.ProfileEditing == 1)
            ToggleProfileEditing(s);
        if (SaveAndRemember(s))
            s.QuitRequested = 1;
    }
}

// The save button is off while the plan or the profile is edited; its tooltip says why, also to
// Ctrl+S pressed meanwhile.
void ExplainSaveButton(const AppState& s)
{
    QString why;
    if (s.ProfileEditing == 1)
        why = GetText(u"Access", u"SaveOffProfile");
    else if (s.PlanEditMode == 1)
        why = GetText(u"Access", u"SaveOffPlan");
    SetToolTip(SaveButton, why);
}

void OnPlanLink(AppState& s)
{
    if (TutorialAt(s, 4))
        TutorialEvent(s, QStringLiteral("PlanActivated"));
    TogglePlanEditMode(s);
    ExplainSaveButton(s);
}

// A link that ends a mode reports the Escape key too, which ends the mode but never starts it.
bool EndsOrToggles(int editing)
{
    return EventType() != EscapeKey || editing == 1;
}

void OnWeekChosen(AppState& s)
{
    const int week = GetState(WeekCombo);
    if (week < 0)
        return;
    s.SelectedWeek = week;
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    ShowSelectedDiary(s);
}

void OnDayChosen(AppState& s)
{
    const int day = GetState(DayList);
    if (day < 0)
        return;
    s.SelectedDay = day;
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    if (s.PlanEditMode == 0)
        ShowSelectedDiary(s);
}

} // namespace

void ShowPage(AppState& s, WidgetId page)
{
    // The chart shows the history as it is now, edits since the start included.
    if (page == ProgressPage)
        ShowProgress(s);
    for (WidgetId p : {StartPage, ReviewPage, OptionsPage, InfoPage, ProgressPage})
        SetHidden(p, p == page ? 0 : 1);
    s.ShownPage = page;
    PaintLinks(s);
}

void ToggleProfileEditing(AppState& s)
{
    s.ProfileEditing = 1 - s.ProfileEditing;
    const int e = s.ProfileEditing;
    SetHidden(ProfileMottoLabel, e);
    SetHidden(ProfileMottoField, 1 - e);
    SetHidden(ProfileNameLabel, e);
    SetHidden(ProfileNameField, 1 - e);
    for (WidgetId id : {TabBar, CalendarPanel, PlanLink, SaveButton, ExercisePanel})
        SetDisabled(id, e);
    SetPictureImage(SaveButton, s.SaveImage);
    ExplainSaveButton(s);
    // The picture is chosen by a click on it while the profile is edited: by keyboard too.
    if (e == 1)
        MakePictureButton(AvatarPicture, GetText(u"Access", u"Avatar"));
    else
        MakePicturePlain(AvatarPicture);
    if (e == 1) {
        SetWidgetText(ProfileLink, GetText(u"Start", u"Profile2"));
        if (s.ColorSchemeOn == 1)
            SetColor(ProfileLink, FrontColor, s.MarkColor);
        return;
    }
    s.ProfileName = GetWidgetText(ProfileNameField);
    s.ProfileMotto = GetWidgetText(ProfileMottoField);
    SetWidgetText(ProfileNameLabel, s.ProfileName);
    SetWidgetText(ProfileMottoLabel, s.ProfileMotto);
    SetWidgetText(ProfileLink, GetText(u"Start", u"Profile"));
    if (TutorialAt(s, 0))
        TutorialEvent(s, QStringLiteral("NameGiven"));
    if (s.ColorSchemeOn == 1)
        SetColor(ProfileLink, FrontColor, s.NormalTextColor);
}

void DispatchEvent(AppState& s, int eventKind)
{
    s.LastEvent = eventKind;
    if (eventKind == CloseEvent)
        OnCloseRequested(s);
    if (eventKind == TimerEvent)
        RefreshRecoveryCopy(s);
    if (eventKind == FilesChangedEvent)
        OnFilesChanged(s);
    if (eventKind != WidgetEvent)
        return;
    const bool click = EventType() == LeftClick;
    switch (EventWidget()) {
    case DiaryEditor:
        OnDiaryEvent(s);
        break;
    case TodayPlanList:
        if (EventType() == LeftDoubleClick && GetState(TodayPlanList) >= 0 && s.PlanEditMode == 0)
            AddPlannedExerciseToToday(s);
        break;
    case BackupSpin:
        s.BackupEvery = GetState(BackupSpin);
        break;
    case DataFolderLink:
        if (click)
            ChooseDataFolder(s);
        break;
    case BackupFolderLink:
        if (click)
            ChooseBackupFolder(s);
        break;
    case BackupsKeptSpin:
        KeepBackups(s, GetState(BackupsKeptSpin));
        break;
    case LanguageCombo:
        s.Language = GetWidgetText(LanguageCombo);
        ShowLanguageNote(s);
        break;
    case ResetLink:
        if (click)
            ResetAllData(s);
        break;
    case ProfileLink:
        if (EndsOrToggles(s.ProfileEditing))
            ToggleProfileEditing(s);
        break;
    case AvatarPicture:
        if (click && s.ProfileEditing == 1)
            ChooseAvatar(s);
        break;
    case UpdatesLink:
        CheckForUpdates(s);
        break;
    case ExerciseCombo:
        ShowSelectedExercise(s);
        SetExerciseDetailsFromName(s);
        break;
    case ExerciseAddButton:
        if (click)
            AddNewExercise(s);
        break;
    case ExerciseDeleteButton:
        if (click)
            DeleteSelectedExercise(s);
        break;
    case PlanLink:
        if (EndsOrToggles(s.PlanEditMode))
            OnPlanLink(s);
        break;
    case CalendarAddButton:
        if (click)
            AddSelectedExerciseToDay(s);
        break;
    case CalendarDeleteButton:
        if (click)
            RemoveSelectedDayRow(s);
        break;
    case SaveButton:
        if (click)
            SaveAndRemember(s);
        break;
    case ExerciseNameField:
        SetExerciseDetailsFromName(s);
        ApplyExerciseForm(s);
        break;
    case ExerciseCountField:
    case ExerciseAmountField:
    case ExerciseDescrField:
        ApplyExerciseForm(s);
        break;
    case WeekCombo:
        OnWeekChosen(s);
        break;
    case DayList:
        OnDayChosen(s);
        break;
    case ColorCheckBox:
        if (click)
            ToggleColorScheme(s);
        break;
    case StartLink:
        ShowPage(s, StartPage);
        break;
    case ReviewLink:
        ShowPage(s, ReviewPage);
        break;
    case OptionsLink:
        ShowPage(s, OptionsPage);
        break;
    case InfoLink:
        ShowPage(s, InfoPage);
        break;
    case ProgressLink:
        ShowPage(s, ProgressPage);
        break;
    case ProgressMeasureCombo:
    case ProgressExerciseCombo:
        ShowProgressChart(s);
        break;
    case ExportLink:
        if (click)
            ExportHistory(s);
        break;
    default:
        break;
    }
}

void RunEventLoop(AppState& s)
{
    StartEventTimer(RecoveryRefreshMilliseconds);
    WatchDataFolder();
    for (;;) {
        DispatchEvent(s, WaitEvent());
        if (s.QuitRequested == 1)
            Shutdown();
    }
}
