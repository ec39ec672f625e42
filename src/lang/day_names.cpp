/*
 * Today's weekday key from AppState::DayKeys, indexed by DayIndexOf(Today()).
 */
#include "lang/languages.h"

#include "base/today.h"

QString TodayDayKey()
{
    return AppState::DayKeys[size_t(DayIndexOf(Today()))];
}
