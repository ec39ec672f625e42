#include "app/save_all.h"

#include "app/editors_view.h"
#include "app/other_changes.h"
#include "app/recovery.h"
#include "app/save_view.h"
#include "app/unsaved_changes.h"
#include "base/today.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "storage/daily_backups.h"
#include "storage/data_files.h"
#include "storage/erase_backup.h"

#include <QDir>
#include <QFileInfo>

namespace {

// After the first complete save of a day the data files are copied into a dated backup; the oldest
// go beyond the number to keep.
void BackUpToday(AppState& s)
{
    if (s.BackupsKept < 1)
        return;
    const QString root = DailyBackupRoot(s.BackupFolder);
    if (!DailyBackupDue(root, Today()))
        return;
    if (MakeDailyBackup(root, Today(), QTime::currentTime()).isEmpty()) {
        if (s.DailyBackupFailed == 0)
            ShowError(u"DailyBackup", QDir::current().absoluteFilePath(root));
        s.DailyBackupFailed = 1;
        return;
    }
    PruneDailyBackups(root, s.BackupsKept);
}

} // namespace

bool SaveAll(AppState& s)
{
    // Another computer's changes are never overwritten silently.
    if (!SettleChangesOnDisk(s))
        return false;
    if (!s.EraseBackupFolder.isEmpty()) {
        // Without this copy the save would make the erase final: nothing is written then.
        if (QFileInfo::exists(s.EraseBackupFolder))
            s.EraseBackupFolder = EraseBackupFolderName(QDateTime::currentDateTime());
        if (!CopyDataFilesTo(s.EraseBackupFolder)) {
            ShowError(u"EraseBackup", s.EraseBackupFolder);
            return false;
        }
        s.EraseBackupFolder.clear();
    }
    QStringList kept;
    // A file changed in the moment since the check above is kept as a conflict copy before it is
    // written over; one that cannot be kept is not written.
    const auto step = [&](DataFile file, bool (*saver)(AppState&)) {
        return KeepLateChange(s, file, kept) && saver(s);
    };
    bool saved = step(HistoryData, [](AppState& state) { return SaveHistoryFile(state, false); });
    saved &= step(ExerciseData, SaveExerciseFile);
    saved &= step(PlanData, SavePlanFile);
    ShowSaving(s);
    saved &= step(NotesData, SaveNotesFile);
    saved &= step(ConfigData, [](AppState& state) {
        SaveConfig(state);
        return true;
    });
    saved &= step(ProfileData, SaveProfileFile);
    saved &= SaveCounterFile(s);
    ShowSaved(s);
    if (!kept.isEmpty())
        ShowMessage(GetText(u"Global", u"ChangedTitle"), GetText(u"Global", u"KeptOther"),
                    kept.join(QStringLiteral(", ")), QString(), false);
    if (saved)
        BackUpToday(s);
    return saved;
}

bool SaveAndRemember(AppState& s)
{
    StoreEditorTexts(s);
    if (!SaveAll(s))
        return false;
    RememberSavedData(s);
    DropRecoveryCopy(s);
    return true;
}
