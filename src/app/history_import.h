// Importing a training history from a CSV file: from the progress page, and from the command line.
#pragma once

#include "app/app_state.h"

// The reaction to a left click on ImportLink: asks for a file in an open dialogue, reads it (a
// progress dialogue with Cancel when that takes longer than half a second), refuses a file it cannot
// read with a message, asks before leaving out rows with too few columns, and shows the summary of
// what would change. Only after Import are the days, diaries and new exercises put into the records,
// as unsaved changes like any other; nothing is written.
void ImportHistory(AppState& s);

// trevamo --import-csv FILE [--dry-run], in a working folder: prints the same summary and, unless
// dryRun, writes saved/history.txt (after a numbered backup of it) and saved/exercises.txt through the
// replacing save. Refused while the program runs in the folder. Rows with too few columns are left
// out only when the user answers yes on standard input. Returns the exit status.
int RunImportCommand(const QString& file, bool dryRun);
