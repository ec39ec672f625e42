// Numbers as the interface language writes them: its decimal separator ("," in German).
#pragma once

#include <QString>

// The first character of "Global"/"DecimalSeparator"; "." when the text has none.
QChar DecimalSeparator();
// A stored number field (or a number) with the interface language's separator.
QString ShownNumber(QStringView storedField);
QString ShownNumber(double value);
