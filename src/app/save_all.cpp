#include "app/save_all.h"

#include "app/widget_ids.h"
#include "storage/config.h"
#include "storage/data_files.h"
#include "training/calendar.h"

void SaveAll(AppState& s)
{
    // The diary editor hands its text over when it loses the focus, and the save picture never takes
    // it: a diary typed right before saving would be missing from the file.
    if (s.PlanEditMode == 0)
        SetDayDiary(s, s.SelectedWeek, s.SelectedDay, GetWidgetText(DiaryEditor));
    SaveHistoryFile(s, false);
    SaveExerciseFile(s);
    SavePlanFile(s);
    SetPictureImage(SaveButton, s.SavingImage);
    SaveNotesFile(s);
    SaveConfig(s);
    SaveProfileFile(s);
    SaveCounterFile(s);
    SetPictureImage(SaveButton, s.SavedImage);
    Pause(500);
    SetPictureImage(SaveButton, s.SaveImage);
}
