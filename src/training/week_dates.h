// The calendar dates of the stored weeks. A week stores only the day of the year of its Monday
// (weekStart), never the year; the dates come from the newest week's Monday, which ini.ini keeps
// (NewestWeek), counted back through the weekStart values of the older weeks.
#pragma once

#include "app/app_state.h"

#include <QDate>
#include <vector>

// The Monday of the week that holds date.
QDate MondayOf(const QDate& date);
// The weekStart of a week that begins on monday: its day of the year.
int32_t WeekStartOf(const QDate& monday);
// Whether weekStart can stand for monday: its day of the year counted from 1 January of the
// Monday's year, of the year before (a value past the year's end) or of the year after (0 or below).
bool WeekStartNames(int32_t weekStart, const QDate& monday);

// The Monday of the newest week of the history: s.NewestMonday when the newest weekStart names it;
// otherwise the first Monday from this week on that weekStart names (a clock set back leaves a later
// newest week), else this week's Monday, as the load makes the newest week the current one.
QDate NewestWeekMonday(const AppState& s, const QDate& today);

// The Monday of every week of the history, oldest first, one per week. The newest week starts on
// NewestWeekMonday; each older week on the latest Monday before the next week's that its weekStart
// names, or the week right before when it names none. Weeks missing from the history (a gap) are
// thus counted, and a year turns wherever the weekStart values say it did.
std::vector<QDate> WeekMondays(const AppState& s, const QDate& today);

// Puts count empty weeks before the first week (an empty history: weeks ending with this week),
// dated each a week before the next, so that the history reaches back to earlier dates. The selected
// week and the diary's week move with their week; the week combo needs filling again.
void AddWeeksBefore(AppState& s, int count, const QDate& today);
