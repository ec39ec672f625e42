// The reactions to the exercise catalogue's widgets: each changes the records, then shows the change.
#pragma once

#include "app/app_state.h"

// A left click on ExerciseAddButton.
void AddNewExercise(AppState& s);
// A left click on ExerciseDeleteButton.
void DeleteSelectedExercise(AppState& s);
// Any event of ExerciseCombo: the form shows the chosen exercise.
void OnExerciseChosen(AppState& s);
// A change of a field of the exercise form goes straight into the chosen exercise.
void ApplyExerciseForm(AppState& s);
// A change of the name field: an exercise without a name has no details to edit.
void OnExerciseNameEdited(AppState& s);
