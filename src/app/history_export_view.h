// The save dialogue of the history export.
#pragma once

#include <QString>

// The file the user chose in the save dialogue, starting from suggested, with ".csv" added and the
// program's own files refused; "" when cancelled.
QString AskExportFileName(const QString& suggested);
