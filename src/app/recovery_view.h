// The recovery copy on screen: the question at start, and the toolkit's ends of a run that write it.
#pragma once

#include "app/app_state.h"

#include <QDateTime>

// Asks whether to restore the unsaved changes of a copy written at writtenAt; true for restore.
bool AskRestoreRecoveryCopy(const QDateTime& writtenAt);
// SIGTERM, SIGHUP, SIGINT and the session's end: unsaved changes go into the copy, the lock is
// released, and a signal ends the program with status 0.
void WatchForTheEnd(AppState& s);
