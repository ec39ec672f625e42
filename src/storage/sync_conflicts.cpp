/*
 * Recognises conflict copies by fragments of their names, lists those in the data folder and three
 * of its subfolders, and picks a free name for a copy the program makes itself.
 */
#include "storage/sync_conflicts.h"

#include <QDir>
#include <QFileInfo>

bool IsConflictCopy(const QString& fileName)
{
    // ".sync-conflict-" must match in case, while "conflicted copy" matches in any case.
    return fileName.contains(QStringLiteral(".sync-conflict-")) ||
           fileName.contains(QStringLiteral("conflicted copy"), Qt::CaseInsensitive);
}

QStringList FindConflictCopies()
{
    QStringList found;
    for (const QString& folder :
         {QString(), QStringLiteral("saved/"), QStringLiteral("media/"), QStringLiteral("languages/")}) {
        // The empty prefix stands for the data folder, so paths come out relative. Hidden names
        // are not listed without QDir::Hidden, and names come sorted.
        const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            const bool ofTheLock = name.startsWith(QStringLiteral("trevamo")) && name.endsWith(QStringLiteral(".lock"));
            if (IsConflictCopy(name) && !ofTheLock)
                found.append(folder + name);
        }
    }
    return found;
}

QString ConflictCopyName(const QString& path, const QDateTime& time)
{
    const QFileInfo file(path);
    const QString folder = file.path() == QStringLiteral(".") ? QString() : file.path() + u'/';
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    const QString stem = folder + file.completeBaseName() + QStringLiteral(".sync-conflict-") +
                         time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem + QStringLiteral("-trevamo") + suffix;
    // exists() is false for a symbolic link whose target is missing, so links are checked too. The
    // first retry is "-2".
    for (int number = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++number)
        name = stem + u'-' + QString::number(number) + QStringLiteral("-trevamo") + suffix;
    return name;
}
