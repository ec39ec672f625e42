// The calendar: date conventions, the training history, its days and its view.
#pragma once

#include "app/app_state.h"

#include <QStringList>

int CurrentDayIndex(const AppState& s);
int CurrentWeekStart();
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
// Puts the diary of that day into DiaryEditor and remembers the day as the editor's.
void ShowDiary(AppState& s, int week, int day);
// Stores the text of DiaryEditor as the diary of the day it shows.
void StoreDiaryEditorText(AppState& s);
void RemoveDayItem(AppState& s, int week, int day, int position);
void CatchUpWeeks(AppState& s);
QString CalendarRowText(const QString& item);
void ShowDay(AppState& s, int week, int day);
void FillWeekCombo(AppState& s);
void AddSelectedExerciseToDay(AppState& s);
void RemoveSelectedDayRow(AppState& s);
