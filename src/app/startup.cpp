/*
 * Brings the program up and down around one working folder. StartUp checks for a display and runs
 * StartUpSteps, which resets the state, takes the folder lock, undoes cut-off saves only under
 * that lock, loads the configuration, the string table, the data files and the pictures, and then
 * hands over to ShowLoadedData to build and fill the window and record what counts as saved.
 * LoadSwitchedFolder repeats the loading part for another folder in a fresh state. Shutdown writes
 * back the preferences file, releases the lock and exits.
 */
#include "app/startup.h"

#include "app/color_scheme.h"
#include "app/dispatch.h"
#include "app/editors_view.h"
#include "app/folders_handlers.h"
#include "app/folders_view.h"
#include "app/main_window.h"
#include "app/other_changes.h"
#include "app/pictures.h"
#include "app/recovery.h"
#include "app/recovery_view.h"
#include "app/single_copy.h"
#include "app/unsaved_changes.h"
#include "app/widget_ids.h"
#include "base/preferences_file.h"
#include "base/save_journal.h"
#include "coach/coach_view.h"
#include "lang/languages.h"
#include "lang/languages_view.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "storage/data_files.h"
#include "storage/disk_changes.h"
#include "storage/leftovers.h"
#include "storage/user_config.h"
#include "training/calendar.h"
#include "training/calendar_view.h"
#include "training/exercises_view.h"
#include "training/plan.h"
#include "training/plan_view.h"
#include "training/progress_view.h"
#include "training/stats_view.h"

#include <QDateTime>
#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace {

void LoadDataFiles(AppState& s)
{
    LoadExerciseFile(s);
    LoadHistoryFile(s);
    LoadPlanFile(s);
    LoadNotesFile(s);
    LoadProfileFile(s);
    ListLanguages(s);
    LoadCounterFile(s);
}

void FirstDisplay(AppState& s)
{
    s.ShownPage = StartPage;
    if (s.ColorSchemeOn == 1)
        ApplyColorScheme(s);
    else
        PaintLinks(s);
    for (WidgetId page : {ReviewPage, OptionsPage, InfoPage, ProgressPage})
        SetHidden(page, 1);
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    FillWeekCombo(s);
    FillDayList(s);
    FillExerciseCombo(s);
    ShowSelectedExercise(s);
    FillReview(s);
    ShowTodayPlan(s, GetPlanDay(s, s.TodayIndex));
    SetState(DayList, s.TodayIndex);
    ShowDiary(s, s.SelectedWeek, s.SelectedDay);
    SetWidgetText(NotesEditor, s.NotesText);
    FillLanguageCombo(s);
    ShowLanguageNote(s);
    ShowFolders(s);
    FillProgressMeasures();
    ShowDailyAssessment(s);
    // This reads the name field as the steps above left it, so it must stay after them; an empty
    // name disables the details.
    SetExerciseDetailsDisabled(s, GetWidgetText(ExerciseNameField).isEmpty() ? 1 : 0);
    if (s.ColorSchemeOn == 1)
        SetPictureImage(ColorCheckBox, s.CheckOnImage);
}

void LoadConfiguredLanguage(AppState& s)
{
    // TakeWorkingFolder calls this before LoadConfig has run, so the language comes through
    // ReadConfiguredLanguage from the s.Language of a freshly reset state.
    LoadStringTable(QStringLiteral("languages/") + ReadConfiguredLanguage(s.Language) + QStringLiteral(".txt"));
}

// The copy that runs already has the window the user wants; this one only says so, in the
// configured language, and reads no data file and writes nothing.
void ReportRunningCopy(AppState& s)
{
    LoadConfiguredLanguage(s);
    ShowError(u"Running", QDir::currentPath());
}

// Takes the working folder; false when this copy must end (another one runs, or the user chose not
// to open a folder that another computer may still use). locked tells whether this copy holds a lock.
bool TakeWorkingFolder(AppState& s, bool& locked)
{
    // locked starts true and only Unavailable clears it; a false return makes StartUpSteps end
    // start-up, so locked only matters after true.
    locked = true;
    LockOwner owner;
    switch (LockWorkingFolder(&owner)) {
    case FolderLock::HeldByOther:
        ReportRunningCopy(s);
        return false;
    case FolderLock::Foreign:
        // The string table is loaded first so that the question appears in the configured
        // language. Declining releases what LockWorkingFolder took before this copy ends.
        LoadConfiguredLanguage(s);
        if (!AskOpenForeignLock(owner)) {
            UnlockWorkingFolder();
            return false;
        }
        TakeForeignLock();
        break;
    case FolderLock::Taken:
        break;
    case FolderLock::Unavailable:
        locked = false;
        break;
    }
    return true;
}

// Shows the records loaded from the working folder: the recovery copy is offered, the window built
// and filled, and the conflict copies of sync tools named. False when the window cannot open.
bool ShowLoadedData(AppState& s)
{
    // This snapshot is taken before OfferRecoveryCopy may replace the records.
    const SavedData onDisk = CurrentData(s);
    const bool restored = OfferRecoveryCopy(s);
    if (!BuildMainWindow(s))
        return false;
    FirstDisplay(s);
    // What the editors show is what closing compares with, as they give it back.
    StoreEditorTexts(s);
    RememberSavedData(s);
    // After a restore, the restored data as shown move to RecoveryData and Saved goes back to the
    // disk data, so HasUnsavedChanges reports the restored data as unsaved until they are saved.
    if (restored) {
        s.RecoveryData = s.Saved;
        s.Saved = onDisk;
    }
    s.StartedUp = 1;
    ReportConflictCopies(s);
    return true;
}

} // namespace

void CleanUpCutOffSaves()
{
    // Leftover temporary files go first, then the journal is rolled back. A non-empty result names
    // the file it restored, reported relative to the current folder as failed or restored.
    RemoveSaveLeftovers();
    bool failed = false;
    const QString restored = RollBackJournal(&failed);
    if (!restored.isEmpty())
        ShowError(failed ? u"JournalFailed" : u"JournalRestored", QDir::current().relativeFilePath(restored));
}

void ShowDataAgain(AppState& s)
{
    DestroyWidgetLayer();
    // A window that cannot be built ends the program, since Shutdown does not return.
    if (!BuildMainWindow(s))
        Shutdown();
    FirstDisplay(s);
}

bool LoadSwitchedFolder(AppState& s)
{
    // The fresh state keeps today's index, with the selected day reset to it, the language on
    // screen, the readme text, the backup settings and the conflicts already reported; everything
    // else starts from AppState's defaults.
    AppState fresh;
    fresh.TodayIndex = s.TodayIndex;
    fresh.SelectedDay = s.TodayIndex;
    fresh.ShownLanguage = s.ShownLanguage;
    fresh.ReadmeText = s.ReadmeText;
    fresh.BackupFolder = s.BackupFolder;
    fresh.BackupsKept = s.BackupsKept;
    fresh.ReportedConflicts = s.ReportedConflicts;
    // The pictures move out of s before the old widgets are destroyed and s is replaced.
    TakePictures(fresh, s);
    DestroyWidgetLayer();
    s = std::move(fresh);
    StampDataFiles(s);
    LoadConfig(s);
    LoadDataFiles(s);
    ReloadPictures(s);
    return ShowLoadedData(s);
}

bool AskOpenForeignLock(const LockOwner& owner)
{
    // The lock time is converted to local time before formatting; only AnswerAccept counts as Open
    // anyway.
    const QString when = owner.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return ShowChoiceBox(GetText(u"Global", u"ForeignLockTitle"),
                         FillPlaceholders(GetText(u"Global", u"ForeignLock"), owner.host, when),
                         GetText(u"Global", u"OpenAnyway"), GetText(u"Global", u"Quit"), false) == AnswerAccept;
}

bool StartUpSteps(AppState& s)
{
    // A full reset, so a second call from a test starts from the same state.
    s = AppState();
    SetFatalHandler(Shutdown);
    if (!InitWidgetLayer())
        return false;
    s.TodayIndex = CurrentDayIndex();
    s.SelectedDay = s.TodayIndex;
    SeedRandom(quint32(QDateTime::currentMSecsSinceEpoch()));
    LoadStringTable(QString());
    bool locked = false;
    if (!TakeWorkingFolder(s, locked))
        return false;
    if (locked)
        CleanUpCutOffSaves();
    const UserConfig config = ReadUserConfig();
    s.BackupFolder = config.backupFolder;
    s.BackupsKept = config.backupsKept;
    StampDataFiles(s);
    LoadConfig(s);
    s.ShownLanguage = s.Language;
    s.ReadmeText = ChooseReadme(s.Language);
    // The string table is loaded again for the language that LoadConfig set.
    LoadStringTable(QStringLiteral("languages/") + s.Language + QStringLiteral(".txt"));
    LoadDataFiles(s);
    const QString missingPicture = LoadPictures(s);
    // A missing picture is reported, but start-up goes on.
    if (!missingPicture.isEmpty())
        ShowError(u"Image", missingPicture, true);
    return ShowLoadedData(s);
}

void StartUp()
{
    static AppState s;
    // Without a display the program ends with code 1 before any lock is taken; a later failure of
    // StartUpSteps goes through Shutdown with code 0.
    if (!InitWidgetLayer()) {
        std::fputs("trevamo: no display available; start the program from a desktop session.\n", stderr);
        std::exit(1);
    }
    WatchForTheEnd(s);
    if (!StartUpSteps(s))
        Shutdown();
    RunEventLoop(s);
}

void Shutdown()
{
    // The preferences file is written back before the folder lock is released.
    ClosePreferencesFile();
    UnlockWorkingFolder();
    ShutdownWidgetLayer();
    std::fflush(nullptr);
    std::exit(0);
}
