#include "app/single_copy.h"

#include <QDir>
#include <QLockFile>
#include <memory>

static std::unique_ptr<QLockFile>& HeldLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

FolderLock LockWorkingFolder()
{
    UnlockWorkingFolder();
    auto lock = std::make_unique<QLockFile>(QDir::current().absoluteFilePath(QStringLiteral("trevamo.lock")));
    // A copy may run for days: only a holder that no longer runs makes a lock stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        HeldLock() = std::move(lock);
        return FolderLock::Taken;
    }
    return lock->error() == QLockFile::LockFailedError ? FolderLock::HeldByOther : FolderLock::Unavailable;
}

void UnlockWorkingFolder()
{
    HeldLock().reset();
}
