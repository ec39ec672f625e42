// The one source of today's date. Tests pin it; nothing else asks the clock for the date.
#pragma once

#include <QDate>
#include <array>

QDate Today();
void PinToday(const QDate& date); // an invalid date unpins

// The platform's weekday (Sunday = 0 ... Saturday = 6) to the program's DayIndex (Monday = 0 ...
// Sunday = 6): the one mapping every per-weekday array goes through.
inline constexpr std::array<int, 7> WeekdayToDayIndex{6, 0, 1, 2, 3, 4, 5};
// The DayIndex of a date.
int DayIndexOf(const QDate& date);
