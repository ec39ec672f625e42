// Data files changed behind this copy's back, mostly another computer's save that a sync tool
// brought in: never overwritten silently, never merged silently. Conflict copies, the sync tools'
// and the program's own, are named to the user.
#pragma once

#include "app/app_state.h"
#include "storage/data_files.h"

// Before a save. Changed files that hold no unsaved changes here are loaded (the user is told);
// for changed files that do, the question names them and offers to load the other version (the
// unsaved changes to those files go into conflict copies first), to keep this version (the other
// version goes into a conflict copy) or to cancel. False when the save must not go on.
bool SettleChangesOnDisk(AppState& s);
// Right before file is written during a save: a change that came in after SettleChangesOnDisk is
// kept as a conflict copy, whose name is added to kept. False when that copy could not be made
// (reported): then the file must not be written.
bool KeepLateChange(AppState& s, DataFile file, QStringList& kept);
// The folder watch reported a change: conflict copies new to this run are named, a counter file
// changed elsewhere is taken over, and changed data files are settled as before a save (cancel
// leaves them for the next save).
void OnFilesChanged(AppState& s);
// Names the conflict copies in the data folder that were not named in this run yet.
void ReportConflictCopies(AppState& s);
