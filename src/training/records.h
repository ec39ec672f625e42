// The training records kept in AppState: exercises, weeks, days and the statistics counters.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

struct ExerciseEntry
{
    ExerciseEntry() = default;
    // Without a weight an exercise is the four fields it always was.
    ExerciseEntry(QString name_, int32_t count_, double amount_, QString description_,
                  std::optional<double> weight_ = std::nullopt)
        : name(std::move(name_)), count(count_), amount(amount_), description(std::move(description_)), weight(weight_)
    {
    }
    QString name;
    int32_t count = 0; // number of sets; -1 marks a distance exercise
    double amount = 0; // repetitions per set (whole), or kilometres
    QString description;
    std::optional<double> weight; // the load in kilograms, when there is one
    bool operator==(const ExerciseEntry&) const = default;
};

struct TrainingDay
{
    QString exercises; // a DayExerciseList: items name|count|amount|description[|weight] joined by a backslash
    QString diary;     // line breaks are CR LF in memory
    bool operator==(const TrainingDay&) const = default;
};

struct TrainingWeek
{
    int32_t weekStart = 0;           // day of the year of the week's Monday
    std::array<TrainingDay, 7> days; // index = DayIndex, Monday = 0
    bool operator==(const TrainingWeek&) const = default;
};

struct TrainingStats
{
    int32_t weeksWithTraining = 0;
    int32_t weeksIntensive = 0;
    int32_t weeksExtreme = 0;
    int32_t exerciseTotal = 0;
    int32_t setsTotal = 0;
    int32_t repsTotal = 0;
    int32_t emptyDays = 0;
    int32_t daysSinceTraining = 0;
    int32_t trainingDaysThisWeek = 0;
};
