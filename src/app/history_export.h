// Exporting the whole training history as CSV: from the progress page, and from the command line.
#pragma once

#include "app/app_state.h"

// The reaction to a left click on ExportLink: asks for a file in a save dialogue (".csv" added to a
// name without extension, the program's own files refused there) and writes the history as it is
// now; reports the result in a message box.
void ExportHistory(AppState& s);

// trevamo --export-csv FILE, in a working folder: reads saved/history.txt without changing any file,
// writes target whole or not at all, and opens no window. Returns the exit status; errors are one
// line on standard error.
int RunExportCommand(const QString& target);
