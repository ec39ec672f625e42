// One running copy per working folder: two copies would save over each other's changes.
#pragma once

#include <QDateTime>
#include <QString>

enum class FolderLock
{
    Taken,       // this copy holds the working folder
    HeldByOther, // another running copy on this computer holds it
    Foreign,     // a lock written on another computer, which cannot be checked from here
    Unavailable  // no lock can be made anywhere: nothing to hold
};

// Who wrote a lock that this computer cannot check, and when (the lock file's modification time).
struct LockOwner
{
    QString host;
    QDateTime time;
};

// Locks the working folder with trevamo.lock, a lock file in the format of QLockFile that also holds
// an advisory lock (flock) while the copy runs, and with a second lock in the runtime folder named by
// the working folder's device and inode, which holds where the folder takes no new file. A lock whose
// holder no longer runs, and an empty or unreadable lock file, are stale and taken over. A lock
// written by another computer is not touched: the result is Foreign and owner says who, and the
// caller decides with TakeForeignLock or UnlockWorkingFolder. A lock this copy held before (in
// another folder) is released first.
FolderLock LockWorkingFolder(LockOwner* owner = nullptr);
// After Foreign: the user chose to open the folder all the same; the lock becomes this copy's.
void TakeForeignLock();
// Removes trevamo.lock when this copy holds it and releases both locks.
void UnlockWorkingFolder();
