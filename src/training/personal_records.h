// Personal records from the history: the best set, the most sets, the longest distance, the heaviest
// load and the estimated one-repetition maximum of each exercise, each with the day it was first set.
#pragma once

#include "app/app_state.h"

#include <QDate>
#include <vector>

enum class RecordKind : int
{
    MostRepetitions = 0, // in one set: the amount of an item with sets
    MostSets = 1,
    LongestDistance = 2, // kilometres of a distance item (count -1)
    HeaviestWeight = 3,
    OneRepMax = 4 // estimated from a weight and its repetitions (EstimatedOneRepMax)
};

struct PersonalRecord
{
    QString exercise;
    RecordKind kind = RecordKind::MostRepetitions;
    double value = 0;
    QDate date;
    bool operator==(const PersonalRecord&) const = default;
};

// Epley's estimate of the heaviest single repetition: weight x (1 + repetitions / 30); a single
// repetition is its own maximum. 0 without repetitions.
double EstimatedOneRepMax(double weight, int repetitions);

// The records of exercise, or of every exercise for "" (exercises in the order of their first
// training, each with the records it has, in RecordKind order). Days are dated by WeekMondays; a
// record is dated by the first day that reached it. Items are read as the calendar shows them (the
// day without leading and trailing blanks); nameless items and values of 0 set no record.
std::vector<PersonalRecord> PersonalRecords(const AppState& s, const QString& exercise, const QDate& today);
