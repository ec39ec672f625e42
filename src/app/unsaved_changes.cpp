/*
 * Takes snapshots of the records and options as SavedData. RememberSavedData stores one in
 * s.Saved, and HasUnsavedChanges compares a new snapshot with it.
 */
#include "app/unsaved_changes.h"

SavedData CurrentData(const AppState& s)
{
    SavedData data;
    data.history = s.TrainingHistory;
    data.catalogue = s.ExerciseCatalogue;
    data.plan = s.WeeklyPlan;
    data.notes = s.NotesText;
    // While ProfileEditing is 1, the edited fields are taken, so an unfinished profile edit
    // already counts as a change.
    const bool editing = s.ProfileEditing == 1;
    data.profileName = editing ? s.EditedProfileName : s.ProfileName;
    data.profileMotto = editing ? s.EditedProfileMotto : s.ProfileMotto;
    data.language = s.Language;
    data.colorSchemeOn = s.ColorSchemeOn;
    data.backupEvery = s.BackupEvery;
    return data;
}

void RememberSavedData(AppState& s)
{
    s.Saved = CurrentData(s);
}

bool HasUnsavedChanges(const AppState& s)
{
    return !(CurrentData(s) == s.Saved);
}
