#include "lang/languages.h"

#include "base/today.h"
#include "lang/string_table.h"

QString TodayDayKey()
{
    return AppState::DayKeys[size_t(DayIndexOf(Today()))];
}
