/*
 * Deletes the temporary files that cut-off saves left beside the program's data files, folder by
 * folder, checking each name against its possible target before removing it.
 */
#include "storage/leftovers.h"

#include "base/replacing_file.h"
#include "storage/config.h"
#include "storage/data_files.h"

#include <QDir>
#include <QRegularExpression>

static bool IsBackupName(const QString& name)
{
    static const QRegularExpression backup(QStringLiteral("^history[0-9]+\\.txt$"));
    return backup.match(name).hasMatch();
}

// Leftovers carry the target's name plus a suffix of fixed length.
static void RemoveLeftovers(const QString& folder, const QStringList& targets, bool backups)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The target is the name up to its last dot, so "ini.ini.x" gives "ini.ini". IsLeftoverOf
        // then decides about the rest.
        const QString target = name.section(u'.', 0, -2);
        if ((targets.contains(target) || (backups && IsBackupName(target))) && IsLeftoverOf(name, target))
            QFile::remove(dir.filePath(name));
    }
}

void RemoveSaveLeftovers()
{
    RemoveLeftovers(QStringLiteral("."), {ConfigFileName, CounterFileName}, false);
    QStringList saved;
    // The data file constants carry their folder. Inside saved/ only the bare file name is
    // compared.
    for (const QString& path : {ExerciseFileName, HistoryFileName, PlanFileName, NotesFileName, ProfileFileName})
        saved.append(path.section(u'/', -1));
    RemoveLeftovers(QStringLiteral("saved"), saved, false);
    // The backups folder has no fixed targets, so only backup-named targets qualify.
    RemoveLeftovers(QStringLiteral("saved/backups"), {}, true);
}
