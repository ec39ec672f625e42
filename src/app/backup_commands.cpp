/*
 * Runs the command-line commands that list and restore daily backups, without the window. Fail
 * prints to stderr and gives exit code 1. A restore checks the name against the listed backups,
 * holds the working folder through HoldFolder, and keeps the present data as a fresh backup before
 * restoring. It prunes only after success, and unlocks the folder on every path after the lock.
 */
#include "app/backup_commands.h"

#include "app/single_copy.h"
#include "base/save_journal.h"
#include "base/today.h"
#include "storage/daily_backups.h"
#include "storage/leftovers.h"
#include "storage/user_config.h"

#include <QDir>
#include <cstdio>

namespace {

// Every message starts with "trevamo: ", and the 1 returned becomes the process's exit code.
int Fail(const QString& problem)
{
    std::fprintf(stderr, "trevamo: %s\n", qUtf8Printable(problem));
    return 1;
}

// The folder of the daily backups as the user knows it.
QString Shown(const QString& root)
{
    // Relative roots are resolved against the working folder and cleaned, so the message names an
    // absolute path.
    return QDir::cleanPath(QDir::current().absoluteFilePath(root));
}

// The restore needs the folder to itself, as a save does.
bool HoldFolder()
{
    LockOwner owner;
    // Only a lock held by another program or another computer stops the restore; Taken and
    // Unavailable both go on.
    switch (LockWorkingFolder(&owner)) {
    case FolderLock::HeldByOther:
        Fail(QStringLiteral("Trevamo is running in %1; close it first.").arg(QDir::currentPath()));
        return false;
    case FolderLock::Foreign:
        // A foreign lock is still let go before returning.
        UnlockWorkingFolder();
        Fail(QStringLiteral("Trevamo on the computer %1 locked %2 (since %3); close it there first.")
                 .arg(owner.host, QDir::currentPath(),
                      owner.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
        return false;
    case FolderLock::Taken:
    case FolderLock::Unavailable:
        break;
    }
    // What a save cut off here left behind goes first, or it would be put back over the restored file.
    RemoveSaveLeftovers();
    bool failed = false;
    // A save cut off while writing in place is rolled back first; when that fails, the lock is
    // released and nothing is restored.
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

} // namespace

// The argument is not used; the list comes from the backup folder in the user's configuration.
int RunListBackupsCommand(const QString&)
{
    const QString root = DailyBackupRoot(ReadUserConfig().backupFolder);
    const QStringList names = ListDailyBackups(root);
    if (names.isEmpty())
        std::fprintf(stderr, "trevamo: no daily backups in %s yet\n", qUtf8Printable(Shown(root)));
    for (const QString& name : names)
        std::printf("%s\n", qUtf8Printable(name));
    return 0;
}

int RunRestoreCommand(const QString& name)
{
    const UserConfig config = ReadUserConfig();
    const QString root = DailyBackupRoot(config.backupFolder);
    if (!ListDailyBackups(root).contains(name))
        return Fail(QStringLiteral("there is no daily backup %1 in %2; trevamo --list-backups lists them.")
                        .arg(name, Shown(root)));
    if (!HoldFolder())
        return 1;
    // Takes a backup of the data as they are before any file is overwritten, so the restore can be
    // undone; when none can be made, the folder is unlocked and nothing is restored.
    const QString before = MakeDailyBackup(root, Today(), QTime::currentTime());
    if (before.isEmpty()) {
        UnlockWorkingFolder();
        return Fail(QStringLiteral("cannot keep the data as they are in %1; nothing was restored.").arg(Shown(root)));
    }
    QString failed;
    const bool restored = RestoreDailyBackup(root, name, &failed);
    // Pruning happens only after a successful restore, keeping at most backupsKept backups.
    if (restored)
        PruneDailyBackups(root, config.backupsKept);
    UnlockWorkingFolder();
    // On failure, failed names the file that could not be restored, and the message points to the
    // before backup.
    if (!restored)
        return Fail(QStringLiteral("cannot restore %1 from %2. The data as they were before are in the backup %3.")
                        .arg(failed, name, before));
    std::printf("Restored the daily backup %s. The data as they were before are kept as the backup %s.\n",
                qUtf8Printable(name), qUtf8Printable(before));
    return 0;
}
