/*
 * Makes a byte-for-byte copy of the data files into a fresh folder below saved/backups/.
 * EraseBackupFolderName picks a name that is not yet taken. CopyDataFilesTo creates that folder
 * and copies into it, and it refuses a folder that already exists, so no earlier copy is mixed in.
 */
#include "storage/erase_backup.h"

#include "base/replacing_file.h"
#include "base/state_folder.h"
#include "storage/config.h"
#include "storage/data_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString EraseBackupFolderName(const QDateTime& time, const QString& kind)
{
    const QString base =
        QStringLiteral("saved/backups/") + kind + u'-' + time.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString name = base;
    // When both base and base-2 exist, the loop returns base-3.
    for (int number = 2; QFileInfo::exists(name); ++number)
        name = base + u'-' + QString::number(number);
    return name;
}

bool CopyDataFilesTo(const QString& folder)
{
    // Created here and nowhere else: the program's one folder of its own below saved/.
    if (QFileInfo::exists(folder) || !QDir().mkpath(folder + QStringLiteral("/saved")))
        return false;
    for (const QString& name : {ExerciseFileName, HistoryFileName, PlanFileName, NotesFileName, ProfileFileName,
                                ConfigFileName, CounterFileName}) {
        // Files that do not exist are skipped. The first copy that fails ends the call with false,
        // and the folder is left as far as it got.
        if (QFileInfo::exists(name) && !CopyFileWhole(name, folder + u'/' + name))
            return false;
    }
    // The syncs go from the innermost folder outwards, so the entries of each new folder, and the
    // new folder itself, are written out.
    SyncFolder(folder + QStringLiteral("/saved"));
    SyncFolder(folder);
    SyncFolder(QFileInfo(folder).absolutePath());
    return true;
}
