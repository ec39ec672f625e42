#include "app/save_all.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "storage/config.h"
#include "storage/data_files.h"
#include "storage/erase_backup.h"
#include "training/calendar.h"

#include <QFileInfo>

bool SaveAll(AppState& s)
{
    // The diary editor hands its text over when it loses the focus, and the save picture never takes
    // it: a diary typed right before saving would be missing from the file.
    StoreDiaryEditorText(s);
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
    SetPictureImage(SaveButton, s.SavingImage);
    saved &= SaveNotesFile(s);
    SaveConfig(s);
    saved &= SaveProfileFile(s);
    saved &= SaveCounterFile(s);
    SetPictureImage(SaveButton, s.SavedImage);
    Pause(500);
    SetPictureImage(SaveButton, s.SaveImage);
    return saved;
}
