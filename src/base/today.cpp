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
