// The import on screen: the open dialogue, the progress while the file is read, the questions, and
// the window showing the history after an import.
#pragma once

#include "app/app_state.h"
#include "storage/csv_import.h"
#include "storage/history_import.h"

// The CSV file the user chose, or "" when cancelled.
QString AskImportFileName();
// Reads path; after half a second a progress dialogue shows, whose Cancel gives the status Cancelled.
CsvImport ReadImportFile(const QString& path);
// Whether the user agrees to import a file without its rows of too few columns.
bool AskLeaveOutShortRows(const CsvImport& import);
// The summary of what importing would change, with Import and Cancel; true for Import. When it
// would change nothing, the summary says so with an OK button only, and the answer is false.
bool AskImport(const CsvImport& import, const ImportSummary& summary, const QString& path);
// The calendar, the diary, the exercise combo and the progress page after the history and the
// catalogue changed. The review and the statistics, like after erasing all data, describe the
// history as it was loaded until the next start.
void ShowImportedHistory(AppState& s);
