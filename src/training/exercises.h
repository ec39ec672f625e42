// The exercise catalogue, its combo box and the exercise form.
#pragma once

#include "app/app_state.h"

void AddExercise(AppState& s, const QString& name, int32_t count, int32_t amount, const QString& description);
void SetExercise(AppState& s, int index, const QString& name, int32_t count, int32_t amount,
                 const QString& description);
void DeleteExercise(AppState& s, int index);
QString ExerciseLabel(const ExerciseEntry& entry);
void FillExerciseCombo(AppState& s);
void ShowSelectedExercise(AppState& s);
void ApplyExerciseForm(AppState& s);
// Enables or disables the count, amount and description fields; acts only on a change.
void SetExerciseDetailsDisabled(AppState& s, int state);
void ClearExerciseForm();
// The reactions to a left click on ExerciseAddButton and ExerciseDeleteButton.
void AddNewExercise(AppState& s);
void DeleteSelectedExercise(AppState& s);
// Called once by the window build after the form's fields exist: the name and description fields
// refuse "|" and the backslash, the separators of the stored exercise items.
void SetUpExerciseForm();
