// The exercise catalogue.
#pragma once

#include "app/app_state.h"

void AddExercise(AppState& s, const QString& name, int32_t count, int32_t amount, const QString& description);
void SetExercise(AppState& s, int index, const QString& name, int32_t count, int32_t amount,
                 const QString& description);
// False when there is no exercise index.
bool DeleteExercise(AppState& s, int index);
// The row of ExerciseCombo that shows an exercise.
QString ExerciseLabel(const ExerciseEntry& entry);

// The four fields of the exercise form as typed.
struct ExerciseForm
{
    QString name;
    QString count;
    QString amount;
    QString description;
};
// Stores the form into exercise index, its numbers read with ParseInt; nothing without that exercise.
void StoreExerciseForm(AppState& s, int index, const ExerciseForm& form);
// The row of ExerciseCombo for the form: the texts as typed; the parsed numbers show once the combo is
// rebuilt.
QString ExerciseFormLabel(const ExerciseForm& form);
// Appends the exercise a click on ExerciseAddButton makes: "Exercise"/"New", a distance of 0 km.
void AddNewExerciseEntry(AppState& s);
