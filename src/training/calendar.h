// The calendar: date conventions, the training history and its days.
#pragma once

#include "app/app_state.h"

#include <QStringList>

int CurrentDayIndex();
int CurrentWeekStart();
// The number of weeks in the history.
int WeekCount(const AppState& s);
void AddWeek(AppState& s, int32_t weekStart);
// The items of a DayExerciseList: none for "", else the backslash-separated fields.
QStringList DayItems(const QString& text);
// Field n (from 1) of one "|"-separated exercise item, as a view into it; "" past the last field.
QStringView ItemField(QStringView item, int n);
// dayText with item appended as its last item.
QString AppendDayItem(const QString& dayText, const QString& item);
QString GetDayExercises(const AppState& s, int week, int day);
void SetDayExercises(AppState& s, int week, int day, const QString& text);
QString GetDayDiary(const AppState& s, int week, int day);
void SetDayDiary(AppState& s, int week, int day, const QString& text);
void RemoveDayItem(AppState& s, int week, int day, int position);
void CatchUpWeeks(AppState& s);
QString CalendarRowText(const QString& item);
// Appends exercise (its index in the catalogue) as one item to the selected day, or to the plan day
// while the plan is edited. The item, or "" when there is no such exercise or day.
QString AddExerciseToDay(AppState& s, int exercise);
