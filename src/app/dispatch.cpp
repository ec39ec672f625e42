/*
 * Runs the window's event loop and sends each event to its handler. RunEventLoop starts the
 * recovery timer and the folder watch, then feeds every WaitEvent result to DispatchEvent, ending
 * through Shutdown once a handler sets QuitRequested to 1. DispatchEvent handles close, timer and
 * file-change events itself and passes widget events through a switch on EventWidget. Buttons and
 * folder links act only on a left click; editors and fields react to any of their events. ShowPage
 * shows one page and repaints the links.
 */
#include "app/dispatch.h"

#include "app/avatar.h"
#include "app/calendar_handlers.h"
#include "app/color_scheme.h"
#include "app/editors_view.h"
#include "app/exercise_handlers.h"
#include "app/folders_handlers.h"
#include "app/folders_view.h"
#include "app/history_export.h"
#include "app/other_changes.h"
#include "app/other_changes_view.h"
#include "app/profile.h"
#include "app/recovery.h"
#include "app/reset.h"
#include "app/save_all.h"
#include "app/startup.h"
#include "app/unsaved_changes.h"
#include "app/widget_ids.h"
#include "lang/languages_view.h"
#include "lang/string_table.h"
#include "training/progress_view.h"
#include "update/update_check_view.h"

namespace {

// With unsaved changes the user decides: save and end (a failed save keeps the program open),
// end without saving, or go on.
void OnCloseRequested(AppState& s)
{
    StoreEditorTexts(s);
    if (!HasUnsavedChanges(s)) {
        DropRecoveryCopy(s); // changes undone by hand leave nothing to recover
        s.QuitRequested = 1;
        return;
    }
    const int answer =
        ShowQuestionBox(GetText(u"Global", u"UnsavedTitle"), GetText(u"Global", u"Unsaved"),
                        GetText(u"Global", u"Save"), GetText(u"Global", u"DontSave"), GetText(u"Global", u"Cancel"));
    // Any other answer, such as Cancel, leaves QuitRequested as it was and the program open.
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

// A link that ends a mode reports the Escape key too, which ends the mode but never starts it.
bool EndsOrToggles(int editing)
{
    // Example: Escape on PlanLink with PlanEditMode 0 gives false and nothing happens; with 1 it
    // gives true and the mode ends; any other event type gives true.
    return EventType() != EscapeKey || editing == 1;
}

} // namespace

void ShowPage(AppState& s, WidgetId page)
{
    // The chart shows the history as it is now, edits since the start included.
    if (page == ProgressPage)
        ShowProgress(s);
    // One page is left visible; a page not in this list leaves all five hidden.
    for (WidgetId p : {StartPage, ReviewPage, OptionsPage, InfoPage, ProgressPage})
        SetHidden(p, p == page ? 0 : 1);
    s.ShownPage = page;
    PaintLinks(s);
}

void DispatchEvent(AppState& s, int eventKind)
{
    // The close, timer and file events are handled before the widget check below.
    if (eventKind == CloseEvent)
        OnCloseRequested(s);
    if (eventKind == TimerEvent)
        RefreshRecoveryCopy(s);
    if (eventKind == FilesChangedEvent)
        OnFilesChanged(s);
    if (eventKind != WidgetEvent)
        return;
    // Only some widgets look at click; the others react to any event type they report.
    const bool click = EventType() == LeftClick;
    switch (EventWidget()) {
    case DiaryEditor:
        OnDiaryEvent(s);
        break;
    case NotesEditor:
        StoreNotesEditorText(s);
        break;
    case ProfileNameField:
    case ProfileMottoField:
        StoreProfileFieldTexts(s);
        break;
    case TodayPlanList:
        // A double click adds the planned exercise only outside the plan's edit mode.
        if (EventType() == LeftDoubleClick && s.PlanEditMode == 0)
            AddPlannedExerciseToToday(s);
        break;
    case BackupSpin:
        // The spin's value becomes BackupEvery at once, with no save of its own.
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
        // The avatar can be changed only while the profile is being edited.
        if (click && s.ProfileEditing == 1)
            ChooseAvatar(s);
        break;
    case UpdatesLink:
        CheckForUpdates(s);
        break;
    case ExerciseCombo:
        OnExerciseChosen(s);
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
        OnExerciseNameEdited(s);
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
    // The timer's events reach RefreshRecoveryCopy through the TimerEvent branch of DispatchEvent.
    StartEventTimer(RecoveryRefreshMilliseconds);
    WatchDataFolder();
    for (;;) {
        DispatchEvent(s, WaitEvent());
        // Checked after each event, so a handler that asks to quit ends the program before the
        // next WaitEvent.
        if (s.QuitRequested == 1)
            Shutdown();
    }
}
