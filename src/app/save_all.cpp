#include "app/save_all.h"

#include "app/editors_view.h"
#include "app/save_view.h"
#include "app/unsaved_changes.h"
#include "storage/config.h"
#include "storage/data_files.h"

bool SaveAll(AppState& s)
{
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
    return true;
}
