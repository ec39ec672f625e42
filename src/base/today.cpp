/*
 * Serves today's date (a pinned one, if set) and maps dates to Monday-first day indexes.
 */
#include "base/today.h"

static QDate pinnedDate;

QDate Today()
{
    return pinnedDate.isValid() ? pinnedDate : QDate::currentDate();
}

void PinToday(const QDate& date)
{
    pinnedDate = date;
}

int DayIndexOf(const QDate& date)
{
    return WeekdayToDayIndex[size_t(date.dayOfWeek() % 7)]; // QDate counts Monday = 1 ... Sunday = 7
}
