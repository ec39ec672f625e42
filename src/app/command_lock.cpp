/*
 * Prepares the working folder for a command that writes data files: takes its lock, refusing when
 * Trevamo holds it here or on another computer, then removes save leftovers and rolls back a write
 * cut off in place. On false the lock is not left held.
 */
#include "app/command_lock.h"

#include "app/single_copy.h"
#include "base/save_journal.h"
#include "storage/leftovers.h"

#include <QDir>
#include <cstdio>

namespace {

void Fail(const QString& problem)
{
    std::fprintf(stderr, "trevamo: %s\n", qUtf8Printable(problem));
}

} // namespace

bool HoldFolderForCommand()
{
    LockOwner owner;
    switch (LockWorkingFolder(&owner)) {
    case FolderLock::HeldByOther:
        Fail(QStringLiteral("Trevamo is running in %1; close it first.").arg(QDir::currentPath()));
        return false;
    // The lock names another computer; it is released again so the folder is left as it was.
    case FolderLock::Foreign:
        UnlockWorkingFolder();
        Fail(QStringLiteral("Trevamo on the computer %1 locked %2 (since %3); close it there first.")
                 .arg(owner.host, QDir::currentPath(),
                      owner.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        return false;
    case FolderLock::Taken:
    // Without a lock to take, the command goes on as if it had taken it.
    case FolderLock::Unavailable:
        break;
    }
    // What a save cut off here left behind goes first, or it would be put back over what the command writes.
    RemoveSaveLeftovers();
    bool failed = false;
    const QString restored = RollBackJournal(&failed);
    if (failed) {
        UnlockWorkingFolder();
        Fail(QStringLiteral("a save was cut off while %1 was written in place, and its old content cannot be put "
                            "back yet; start Trevamo to try again.")
                 .arg(restored));
        return false;
    }
    if (!restored.isEmpty())
        std::printf("A save was cut off while %s was written in place; it has been put back as it was before.\n",
                    qUtf8Printable(QDir::current().relativeFilePath(restored)));
    return true;
}
