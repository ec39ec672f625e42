/*
 * Settles data files that changed on disk since this copy last read or wrote them. Settle splits
 * them into conflicting files, where this copy also holds unsaved changes, and quiet ones. Quiet
 * files are simply loaded; for conflicting ones the user chooses, and the version set aside goes
 * into a conflict copy through WriteVersion or CopyFileWhole. LoadFromDisk copies the loaded
 * records into both the live records and s.Saved. ReportedConflicts is shared by all paths, so
 * each conflict copy is named to the user once per run.
 */
#include "app/other_changes.h"

#include "app/editors_view.h"
#include "app/other_changes_view.h"
#include "app/startup.h"
#include "app/unsaved_changes.h"
#include "base/replacing_file.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "storage/disk_changes.h"
#include "storage/sync_conflicts.h"

#include <QDir>

namespace {

// Whether the records that file holds differ between a and b.
bool Differs(const SavedData& a, const SavedData& b, DataFile file)
{
    // CounterData and the DataFileCount end marker give false, so such an entry is treated as
    // quiet.
    switch (file) {
    case ExerciseData:
        return a.catalogue != b.catalogue;
    case HistoryData:
        return a.history != b.history;
    case PlanData:
        return a.plan != b.plan;
    case NotesData:
        return a.notes != b.notes;
    case ProfileData:
        return a.profileName != b.profileName || a.profileMotto != b.profileMotto;
    case ConfigData:
        // Only these three settings decide whether the config file holds unsaved changes.
        return a.language != b.language || a.colorSchemeOn != b.colorSchemeOn || a.backupEvery != b.backupEvery;
    case CounterData:
    case DataFileCount:
        break;
    }
    return false;
}

// Joins the paths from DataFilePath with ", ", so files with paths p and q give "p, q"; an empty
// list gives "".
QString Names(const QList<DataFile>& files)
{
    QStringList names;
    for (DataFile file : files)
        names.append(DataFilePath(file));
    return names.join(QStringLiteral(", "));
}

// Writes this copy's version of file, as a save would, to path.
bool WriteVersion(const AppState& s, const SavedData& mine, DataFile file, const QString& path)
{
    // Writes this copy's version of a file. History and plan also need the day keys, and config
    // the version. CounterData gives false, which Settle takes as a copy that could not be made.
    switch (file) {
    case ExerciseData:
        return WriteExerciseFile(path, mine.catalogue);
    case HistoryData:
        return WriteHistoryFile(path, mine.history, s.DayKeys);
    case PlanData:
        return WritePlanFile(path, mine.plan, s.DayKeys);
    case NotesData:
        return WriteNotesFile(path, mine.notes);
    case ProfileData:
        return WriteProfileFile(path, mine.profileName, mine.profileMotto);
    case ConfigData:
        return WriteConfigFile(path, s.Version, mine.language, mine.colorSchemeOn, mine.backupEvery);
    case CounterData:
    case DataFileCount:
        break;
    }
    return false;
}

// The records of files as the files hold them now; everything else stays as in memory, unsaved
// changes included. The window shows the result anew.
void LoadFromDisk(AppState& s, const QList<DataFile>& files)
{
    // Notes and profile take what CurrentData reports before anything is loaded, so files not in
    // the list keep those values when the window is shown again.
    const SavedData mine = CurrentData(s);
    s.NotesText = mine.notes;
    s.ProfileName = mine.profileName;
    s.ProfileMotto = mine.profileMotto;
    // The loaders fill a scratch record, not s. It shares only today's index and the selected day
    // with s.
    AppState disk;
    disk.TodayIndex = s.TodayIndex;
    disk.SelectedDay = s.SelectedDay;
    for (DataFile file : files) {
        // Stamped before the read, so a version that arrives during the read still counts as
        // changed the next time.
        StampDataFile(s, file);
        switch (file) {
        case ExerciseData:
            LoadExerciseFile(disk);
            // Assigning to both the record and Saved makes the loaded data count as saved, not as
            // an unsaved change.
            s.ExerciseCatalogue = s.Saved.catalogue = disk.ExerciseCatalogue;
            break;
        case HistoryData:
            LoadHistoryFile(disk);
            s.TrainingHistory = s.Saved.history = disk.TrainingHistory;
            // Loading the history also takes the selected week and the statistics from disk.
            s.SelectedWeek = disk.SelectedWeek;
            s.Stats = disk.Stats;
            break;
        case PlanData:
            LoadPlanFile(disk);
            s.WeeklyPlan = s.Saved.plan = disk.WeeklyPlan;
            break;
        case NotesData:
            LoadNotesFile(disk);
            s.NotesText = s.Saved.notes = disk.NotesText;
            break;
        case ProfileData:
            LoadProfileFile(disk);
            s.ProfileName = s.Saved.profileName = disk.ProfileName;
            s.ProfileMotto = s.Saved.profileMotto = disk.ProfileMotto;
            break;
        case ConfigData:
            // When the config cannot be read, the file is still stamped but the settings in memory
            // stay.
            if (ReadConfigFile(disk, ConfigFileName)) {
                s.Language = s.Saved.language = disk.Language;
                s.ColorSchemeOn = s.Saved.colorSchemeOn = disk.ColorSchemeOn;
                s.BackupEvery = s.Saved.backupEvery = disk.BackupEvery;
            }
            break;
        case CounterData:
        case DataFileCount:
            break;
        }
    }
    // The new window starts in its first state.
    s.ProfileEditing = 0;
    // Plan editing and the reset steps also go back to their first state.
    s.PlanEditMode = 0;
    s.ResetStage = 0;
    ShowDataAgain(s);
}

// An information box titled "ChangedTitle", with the text under key and the names filled in.
void Tell(QStringView key, const QString& names)
{
    ShowMessage(GetText(u"Global", u"ChangedTitle"), GetText(u"Global", key), names, QString(), false);
}

// Settles the data files changed on disk; false when the user cancelled.
bool Settle(AppState& s)
{
    // The counter file is taken over separately, before the data files are checked.
    TakeOverCounterFile(s);
    const QList<DataFile> changed = ChangedDataFiles(s);
    // Nothing changed on disk: no message and no question.
    if (changed.isEmpty())
        return true;
    const SavedData mine = CurrentData(s);
    QList<DataFile> conflicting;
    QList<DataFile> quiet;
    for (DataFile file : changed)
        (Differs(mine, s.Saved, file) ? conflicting : quiet).append(file);
    // With no conflict, every changed file is loaded without a question.
    if (conflicting.isEmpty()) {
        LoadFromDisk(s, changed);
        Tell(u"ChangedLoaded", Names(changed));
        return true;
    }
    const ChangesAnswer answer = AskAboutChangedFiles(Names(conflicting));
    if (answer == ChangesAnswer::Cancel)
        return false;
    // One time is used for the names of every conflict copy made by this call.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList copies;
    for (DataFile file : conflicting) {
        const QString path = DataFilePath(file);
        const QString copy = ConflictCopyName(path, now);
        bool kept = false;
        // LoadOther keeps this copy's version in the copy; KeepThis copies the disk file as it is.
        if (answer == ChangesAnswer::LoadOther) {
            kept = WriteVersion(s, mine, file, copy);
        } else {
            // Taken before the copy: a version that comes in meanwhile is kept by the save as well.
            StampDataFile(s, file);
            kept = CopyFileWhole(path, copy);
        }
        // The first copy that fails stops everything: nothing is loaded. Copies made before it
        // stay on disk and in ReportedConflicts.
        if (!kept) {
            ShowError(u"ConflictCopy", copy);
            return false;
        }
        copies.append(copy);
        s.ReportedConflicts.append(copy);
    }
    // LoadOther loads every changed file. KeepThis loads only the quiet ones; the conflicting ones
    // keep this version and the save writes them over the disk.
    const QList<DataFile> load = answer == ChangesAnswer::LoadOther ? changed : quiet;
    if (!load.isEmpty())
        LoadFromDisk(s, load);
    // The message names the conflict copies just made.
    Tell(answer == ChangesAnswer::LoadOther ? u"KeptMine" : u"KeptOther", copies.join(QStringLiteral(", ")));
    return true;
}

} // namespace

bool SettleChangesOnDisk(AppState& s)
{
    return Settle(s);
}

bool KeepLateChange(AppState& s, DataFile file, QStringList& kept)
{
    const QString path = DataFilePath(file);
    FileStamp now;
    // An unchanged file needs no copy.
    if (!ChangedOnDisk(s.DiskStamps[size_t(file)], path, &now))
        return true;
    const QString copy = ConflictCopyName(path, QDateTime::currentDateTime());
    // The disk version is copied without being stamped. The save that follows writes over it.
    if (!CopyFileWhole(path, copy)) {
        ShowError(u"ConflictCopy", copy);
        return false;
    }
    kept.append(copy);
    s.ReportedConflicts.append(copy);
    return true;
}

void OnFilesChanged(AppState& s)
{
    // Watch events before start-up has finished are ignored.
    if (s.StartedUp != 1)
        return;
    // What is typed but not handed over yet counts as unsaved here, or the other version would be
    // loaded over it without a question.
    StoreEditorTexts(s);
    // Copies made by the Settle below are already in ReportedConflicts, so they are not named a
    // second time.
    ReportConflictCopies(s);
    // The result is ignored. After a cancel the files stay unstamped, so the next save asks again.
    Settle(s);
}

void ReportConflictCopies(AppState& s)
{
    QStringList fresh;
    for (const QString& name : FindConflictCopies())
        if (!s.ReportedConflicts.contains(name))
            fresh.append(name);
    if (fresh.isEmpty())
        return;
    // Recorded before the box is shown, so each copy is named only once in a run.
    s.ReportedConflicts += fresh;
    ShowMessage(GetText(u"Global", u"ConflictsTitle"), GetText(u"Global", u"Conflicts"),
                fresh.join(QStringLiteral(", ")), QString(), false);
}
