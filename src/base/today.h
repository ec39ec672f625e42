// The one source of today's date. Tests pin it; nothing else asks the clock for the date.
#pragma once

#include <QDate>

QDate Today();
void PinToday(const QDate& date); // an invalid date unpins
