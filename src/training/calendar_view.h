// The calendar on screen: the week and day choice, the day's rows and the diary editor.
#pragma once

#include "app/app_state.h"

// Puts the diary of that day into DiaryEditor and remembers the day as the editor's.
void ShowDiary(AppState& s, int week, int day);
// Stores the text of DiaryEditor as the diary of the day it shows; returns the editor's text.
QString StoreDiaryEditorText(AppState& s);
void ShowDay(AppState& s, int week, int day);
void FillWeekCombo(AppState& s);
// Shows the selected week and day in WeekCombo and DayList.
void ShowSelectedDay(const AppState& s);
// The row chosen in WeekCombo, DayList and CalendarList; -1 for none.
int ChosenWeek();
int ChosenDay();
int ChosenDayRow();
// A row added to or removed from the day shown, with the button's flash.
void ShowAddedDayItem(const AppState& s, const QString& item);
void ShowRemovedDayRow(const AppState& s, int row);
