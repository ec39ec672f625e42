// The exercise catalogue on screen: its combo box and the exercise form.
#pragma once

#include "app/app_state.h"
#include "training/exercises.h"

void FillExerciseCombo(AppState& s);
void ShowSelectedExercise(AppState& s);
// Enables or disables the count, amount and description fields; acts only on a change.
void SetExerciseDetailsDisabled(AppState& s, int state);
void ClearExerciseForm();
// Called once by the window build after the form's fields exist: the name and description fields
// refuse "|" and the backslash, the separators of the stored exercise items.
void SetUpExerciseForm();
// The row chosen in ExerciseCombo; -1 for none.
int ChosenExercise();
ExerciseForm ReadExerciseForm();
// Whether the name field of the form is empty: then the other fields are disabled.
bool ExerciseNameEmpty();
// Shows form as the row of exercise index in ExerciseCombo, still selected.
void ShowExerciseFormRow(int index, const ExerciseForm& form);
// The flash of ExerciseAddButton or ExerciseDeleteButton after a click.
void FlashExerciseAdded(const AppState& s);
void FlashExerciseDeleted(const AppState& s);
