// Data files changed behind this copy's back, on screen: the question what to do with them, and the
// watch on the data folder that notices them while the program runs.
#pragma once

#include <QString>

enum class ChangesAnswer
{
    LoadOther, // the version on disk; this copy's changes to those files go into conflict copies
    KeepThis,  // this version; the one on disk goes into a conflict copy
    Cancel,    // nothing now; the next save asks again
};

// Asks what to do with the files named (changed on disk and here); closing the box cancels.
ChangesAnswer AskAboutChangedFiles(const QString& names);
// Watches the data folder in use, saved/ and the data files.
void WatchDataFolder();
