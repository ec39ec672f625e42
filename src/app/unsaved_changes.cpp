#include "app/unsaved_changes.h"

#include "app/widget_ids.h"
#include "training/calendar.h"

SavedData LoadedData(const AppState& s)
{
    SavedData data;
    data.history = s.TrainingHistory;
    data.catalogue = s.ExerciseCatalogue;
    data.plan = s.WeeklyPlan;
    data.notes = s.NotesText;
    data.profileName = s.ProfileName;
    data.profileMotto = s.ProfileMotto;
    data.language = s.Language;
    data.colorSchemeOn = s.ColorSchemeOn;
    data.backupEvery = s.BackupEvery;
    return data;
}

// The diary editor hands its text over first, as it does when it loses the focus.
SavedData CurrentData(AppState& s)
{
    StoreDiaryEditorText(s);
    SavedData data = LoadedData(s);
    data.notes = GetWidgetText(NotesEditor);
    if (s.ProfileEditing == 1) {
        data.profileName = GetWidgetText(ProfileNameField);
        data.profileMotto = GetWidgetText(ProfileMottoField);
    }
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
