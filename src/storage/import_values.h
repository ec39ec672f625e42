// The values of imported CSV fields: numbers written with "." or ",", dates, durations and units,
// and the texts that become parts of a stored exercise item.
#pragma once

#include "base/numbers.h"

#include <QDate>
#include <QString>
#include <optional>

// A field's number: absent for an empty field (or blanks alone), nullopt for anything that is not
// a plain decimal number: an optional sign, digits, at most one "." or "," with digits after or
// before it. No thousands separators, no exponent; a magnitude above MaxImportNumber is refused too.
struct ImportNumber
{
    bool present = false;
    double value = 0;
};
inline constexpr double MaxImportNumber = 1e9;
std::optional<ImportNumber> ReadImportNumber(QStringView text);

// The calendar date at the start of a field: "2025-08-25" (a time of day after it, separated by a
// blank or "T", is ignored) or "25 Aug 2025" / "25 August 2025" (a time after ", " or a blank is
// ignored). Dates before 1900 are refused.
std::optional<QDate> ReadImportDate(QStringView text);

// A duration as whole seconds: "90", "90.4", "1:30" (minutes and seconds) or "1:02:03"; absent for
// an empty field; nullopt when unreadable.
std::optional<ImportNumber> ReadImportSeconds(QStringView text);

// Kilograms per unit of a weight unit ("kg", "kgs", "lb", "lbs", …), nullopt for an unknown one.
std::optional<double> KilogramsPerUnit(QStringView unit);
// Kilometres per unit of a distance unit ("km", "m", "mi", "ft", "yd", …), nullopt for an unknown one.
std::optional<double> KilometresPerUnit(QStringView unit);
inline constexpr double KilogramsPerPound = 0.45359237;
inline constexpr double KilometresPerMile = 1.609344;

// A name or description fit for a stored item: "|" and the backslash (the item separators) become
// "/", line breaks become blanks.
QString ItemFieldText(const QString& text);
// A diary text with every line break (CR, LF or CR LF) as CR LF, as diaries are held in memory.
QString DiaryLineBreaks(const QString& text);
