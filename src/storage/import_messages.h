// What the import tells the user, in the interface language: why a file is refused, which rows were
// not understood, and what importing it would change. The window and the command line say the same.
#pragma once

#include "storage/csv_import.h"
#include "storage/history_import.h"

#include <QString>

// The "Errors" message for a file refused whole (status is not Read), with path in it.
QString ImportFailureText(const CsvImport& import, const QString& path);

// Whether some rows have fewer fields than the header: a file cut off or written by hand, whose
// other rows are imported only when the user agrees.
bool HasShortRows(const CsvImport& import);
// The question about them, naming their lines (at most maxLines of them).
QString ShortRowsText(const CsvImport& import, int maxLines);

// The summary before anything changes: the file and its format, the date range, days, items,
// diary texts, new exercises, items skipped as already there, weeks added, and the rows not
// understood, each with its line and what is wrong (at most maxProblems of them, then how many
// more). Without the closing question, which the window and the command line ask each in their way.
QString ImportSummaryText(const CsvImport& import, const ImportSummary& summary, const QString& path, int maxProblems);
// Whether importing would change anything at all.
inline bool ImportChangesAnything(const ImportSummary& summary)
{
    return summary.items > 0 || summary.diaries > 0;
}
