// The exercise catalogue.
#pragma once

#include "app/app_state.h"

void AddExercise(AppState& s, const QString& name, int32_t count, double amount, const QString& description,
                 std::optional<double> weight = std::nullopt);
void SetExercise(AppState& s, int index, const QString& name, int32_t count, double amount, const QString& description,
                 std::optional<double> weight = std::nullopt);
// False when there is no exercise index.
bool DeleteExercise(AppState& s, int index);
// The row of ExerciseCombo that shows an exercise.
QString ExerciseLabel(const ExerciseEntry& entry);

// The fields of the exercise form as typed.
struct ExerciseForm
{
    QString name;
    QString count;
    QString amount;
    QString description;
    QString weight; // "" for none
};

// Whether a number field of the form was taken, and why not.
enum class NumberCheck
{
    Accepted,
    NotANumber, // letters, two separators, nothing at all
    NotWhole,   // a fraction where sets or repetitions belong
    OutOfRange  // below FormNumberMinimum or above MaxFormNumber
};
struct ExerciseFormCheck
{
    NumberCheck count = NumberCheck::Accepted;
    NumberCheck amount = NumberCheck::Accepted;
    NumberCheck weight = NumberCheck::Accepted;
};
// The numbers the form takes: a count from -1 (a distance), amounts and weights from 0, all up to
// MaxFormNumber sets, repetitions, kilometres or kilograms.
inline constexpr int MinFormCount = -1;
inline constexpr int MaxFormNumber = 100000;

// Stores the form into exercise index: the name and description as typed, each number field only
// when it holds a number the exercise can have ("." or "," for decimals; whole sets and
// repetitions; the weight empty for none). A field that is refused leaves its value as it was, and
// a count that would make a fractional amount repetitions is kept back with it. Nothing without
// that exercise.
ExerciseFormCheck StoreExerciseForm(AppState& s, int index, const ExerciseForm& form);
// Appends the exercise a click on ExerciseAddButton makes: "Exercise"/"New", a distance of 0 km.
void AddNewExerciseEntry(AppState& s);
