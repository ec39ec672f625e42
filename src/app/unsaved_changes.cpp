#include "app/unsaved_changes.h"

#include "app/widget_ids.h"
#include "training/calendar.h"

// The data as a save would write them now. The diary editor hands its text over first, as it does
// when it loses the focus.
static SavedData CurrentData(AppState& s)
{
    StoreDiaryEditorText(s);
    SavedData data;
    data.history = s.TrainingHistory;
    data.catalogue = s.ExerciseCatalogue;
    data.plan = s.WeeklyPlan;
    data.notes = GetWidgetText(NotesEditor);
    const bool editing = s.ProfileEditing == 1;
    data.profileName = editing ? GetWidgetText(ProfileNameField) : s.ProfileName;
    data.profileMotto = editing ? GetWidgetText(ProfileMottoField) : s.ProfileMotto;
    data.language = s.Language;
    data.colorSchemeOn = s.ColorSchemeOn;
    data.backupEvery = s.BackupEvery;
    return data;
}

void RememberSavedData(AppState& s)
{
    s.Saved = CurrentData(s);
}

bool HasUnsavedChanges(AppState& s)
{
    return !(CurrentData(s) == s.Saved);
}
