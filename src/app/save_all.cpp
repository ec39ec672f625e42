#include "app/save_all.h"

#include "app/editors_view.h"
#include "app/recovery.h"
#include "app/save_view.h"
#include "app/unsaved_changes.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "storage/data_files.h"
#include "storage/erase_backup.h"

#include <QFileInfo>

bool SaveAll(AppState& s)
{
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
    bool saved = SaveHistoryFile(s, false);
    saved &= SaveExerciseFile(s);
    saved &= SavePlanFile(s);
    ShowSaving(s);
    saved &= SaveNotesFile(s);
    SaveConfig(s);
    saved &= SaveProfileFile(s);
    saved &= SaveCounterFile(s);
    ShowSaved(s);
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
