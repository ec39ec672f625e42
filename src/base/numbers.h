// Decimal numbers: read as users type them and as the data files store them, and written back.
// Whole numbers go through ParseInt; these are for the amounts and weights that may have decimals.
#pragma once

#include <QString>
#include <optional>

// The most decimals a stored amount or weight keeps (a metre of a kilometre and finer).
inline constexpr int StoredDecimals = 6;

// A number as a user types it: blanks (spaces, tabs) around it, an optional sign, digits with at
// most one "." or "," among or before them ("5.5", "5,5", ",5", "5."), at most StoredDecimals digits
// after the separator. Anything else (letters, two separators, an exponent, no digit) is nullopt.
std::optional<double> ParseDecimal(QStringView text);

// A number field of a data file: ParseInt's reading of the whole part (so a file that a reader of
// whole numbers handles reads the same), plus the fraction after a "." that follows decimal digits.
double ParseStoredDecimal(QStringView text);

// Whether text is a number as the data files store it: an optional "-", digits, and "." with digits.
bool IsStoredDecimal(QStringView text);

// value as plain decimal with "." and at most `decimals` decimals, rounded, without trailing zeros
// ("5.5", "100", "-1"): the form every data file stores.
QString DecimalText(double value, int decimals = StoredDecimals);

// A stored number as a user reads it: the decimal separator of the interface language in place of ".".
QString ShownDecimal(double value, QChar separator);
// A stored number field as the screen shows it: a stored decimal with separator in place of ".";
// any other text (a hand-edited file) as it stands.
QString ShownNumberField(QStringView field, QChar separator);
