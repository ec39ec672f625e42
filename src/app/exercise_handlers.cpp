/*
 * Handlers for the exercise catalogue: each changes the catalogue through the training code, then
 * refills or redraws the combo and the form.
 */
#include "app/exercise_handlers.h"

#include "app/tutorial_events.h"
#include "training/exercises.h"
#include "training/exercises_view.h"

static void SetExerciseDetailsFromName(AppState& s)
{
    // The details stay disabled while the name field is empty.
    SetExerciseDetailsDisabled(s, ExerciseNameEmpty() ? 1 : 0);
}

void AddNewExercise(AppState& s)
{
    RaiseTutorialEvent(s, TutorialEventId::ExerciseAdded);
    AddNewExerciseEntry(s);
    FillExerciseCombo(s);
    ShowSelectedExercise(s);
    // A new exercise starts with its details enabled, whatever the name field shows.
    SetExerciseDetailsDisabled(s, 0);
    FlashExerciseAdded(s);
}

void DeleteSelectedExercise(AppState& s)
{
    if (DeleteExercise(s, ChosenExercise())) {
        FillExerciseCombo(s);
        ShowSelectedExercise(s);
    }
    // The deleted flash is shown even when DeleteExercise returns false.
    FlashExerciseDeleted(s);
}

void OnExerciseChosen(AppState& s)
{
    ShowSelectedExercise(s);
    SetExerciseDetailsFromName(s);
}

void ApplyExerciseForm(AppState& s)
{
    const int row = ChosenExercise();
    // A chosen row outside the catalogue, below 0 or past its end, leaves the records unchanged.
    if (row < 0 || row >= int(s.ExerciseCatalogue.size()))
        return;
    const ExerciseForm form = ReadExerciseForm();
    StoreExerciseForm(s, row, form);
    ShowExerciseFormRow(row, form);
}

void OnExerciseNameEdited(AppState& s)
{
    SetExerciseDetailsFromName(s);
    ApplyExerciseForm(s);
}
