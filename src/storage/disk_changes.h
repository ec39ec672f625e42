// Changes made to the data files by anything but this copy of the program (another computer through
// a sync tool, an editor), noticed by comparing each file with what this copy last read or wrote.
#pragma once

#include "app/app_state.h"
#include "storage/data_files.h"

#include <QList>

// Records every data file as it is on disk now. Start-up calls it before the loaders read the files:
// a change made between the stamp and the load shows later as a change, never as none.
void StampDataFiles(AppState& s);
void StampDataFile(AppState& s, DataFile file);
// The data files, tmp.txt aside, whose content on disk is not what this copy last read or wrote. A
// missing file is no change (the next save writes it again). A file whose time alone changed is
// stamped anew.
QList<DataFile> ChangedDataFiles(AppState& s);
// tmp.txt counts the saves for the numbered backups, whichever computer made them: a counter
// changed on disk is taken over (SaveCount), never asked about.
void TakeOverCounterFile(AppState& s);
