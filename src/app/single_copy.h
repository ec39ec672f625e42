// One running copy per working folder: two copies would save over each other's changes.
#pragma once

enum class FolderLock
{
    Taken,       // this copy holds the working folder
    HeldByOther, // another running copy holds it
    Unavailable  // no lock can be made there (a folder that takes no new file): nothing to hold
};

// Locks the working folder with a lock file, taking over the lock of a copy that ended without
// removing it. A lock this copy held before (in another folder) is released first.
FolderLock LockWorkingFolder();
void UnlockWorkingFolder();
