/*
 * Makes, lists, prunes and restores dated backup folders of the data files. A backup is copied
 * into a hidden folder first and only then renamed to its yyyy-MM-dd-HHmmss name, so
 * ListDailyBackups never sees an unfinished one. Leftover hidden folders are removed before each
 * new backup. Names sort by their time and then by their number.
 */
#include "storage/daily_backups.h"

#include "base/replacing_file.h"
#include "base/state_folder.h"
#include "storage/config.h"
#include "storage/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

const QString PartialMark = QStringLiteral(".trevamo-partial");

// A number added to a name made twice in one second sorts after the name without one.
std::pair<QString, int> SortKey(const QString& name)
{
    // The first 17 characters are the time and anything after character 18 is the number, so "-10"
    // sorts after "-9" and a name without a number counts as 0.
    return {name.left(17), name.size() > 18 ? name.mid(18).toInt() : 0};
}

// ini.ini, tmp.txt and the files directly in saved/ as they exist, relative to the folder they are
// in; temporary files of saves and sync tools are no data.
QStringList DataFilesIn(const QString& folder)
{
    // The names are relative, so one list serves both for copying from the current folder and for
    // restoring from a backup.
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : {ConfigFileName, CounterFileName})
        if (QFileInfo(dir.filePath(name)).isFile())
            files.append(name);
    // QDir::Files leaves out subfolders of saved/, so backup folders inside it are not copied.
    for (const QString& name : QDir(dir.filePath(QStringLiteral("saved"))).entryList(QDir::Files, QDir::Name))
        if (!name.contains(QStringLiteral(".trevamo-save-")))
            files.append(QStringLiteral("saved/") + name);
    return files;
}

// A backup cut off before it was complete left its temporary folder.
void RemovePartialBackups(const QString& root)
{
    const QDir dir(root);
    // QDir::Hidden is needed to see the dot-named folders. Only folders whose inner name fits the
    // backup pattern are removed; other hidden folders stay.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (name.startsWith(u'.') && name.endsWith(PartialMark) &&
            IsDailyBackupName(name.mid(1).chopped(PartialMark.size())))
            QDir(dir.filePath(name)).removeRecursively();
}

} // namespace

QString DailyBackupRoot(const QString& configured)
{
    return configured.isEmpty() ? DefaultDailyBackupFolder : configured;
}

QString DailyBackupPath(const QString& configured)
{
    // A relative root is resolved against the current directory.
    return QDir::cleanPath(QDir::current().absoluteFilePath(DailyBackupRoot(configured)));
}

bool IsDailyBackupName(const QString& name)
{
    // Four, two, two and six digits, with an optional number of one to four digits.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}(-[0-9]{1,4})?$"));
    return pattern.match(name).hasMatch();
}

QStringList ListDailyBackups(const QString& root)
{
    // Only folders count; a file with a backup name is ignored.
    QStringList names = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) { return !IsDailyBackupName(name); });
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return SortKey(a) < SortKey(b); });
    return names;
}

bool DailyBackupDue(const QString& root, const QDate& day)
{
    // The prefix matches every backup of that day, numbered or not.
    const QString prefix = day.toString(QStringLiteral("yyyy-MM-dd-"));
    const QStringList names = ListDailyBackups(root);
    return std::none_of(names.begin(), names.end(), [&](const QString& name) { return name.startsWith(prefix); });
}

QString MakeDailyBackup(const QString& root, const QDate& day, const QTime& time)
{
    const QString base = day.toString(QStringLiteral("yyyy-MM-dd-")) + time.toString(QStringLiteral("HHmmss"));
    QString name = base;
    // Numbering starts at 2, and the test covers files as well as folders of that name.
    for (int number = 2; QFileInfo::exists(root + u'/' + name); ++number)
        name = base + u'-' + QString::number(number);
    RemovePartialBackups(root);
    const QString partial = root + QStringLiteral("/.") + name + PartialMark;
    // mkpath also creates root when it does not exist; any failure returns an empty name.
    if (!QDir().mkpath(partial + QStringLiteral("/saved")))
        return QString();
    for (const QString& file : DataFilesIn(QStringLiteral("."))) {
        // A failed copy removes the hidden folder, so no partial backup ever has a backup name.
        if (!CopyFileWhole(file, partial + u'/' + file)) {
            QDir(partial).removeRecursively();
            return QString();
        }
    }
    SyncFolder(partial + QStringLiteral("/saved"));
    SyncFolder(partial);
    // The rename is what makes the backup visible, since the hidden name does not fit
    // IsDailyBackupName.
    if (!QDir().rename(partial, root + u'/' + name)) {
        QDir(partial).removeRecursively();
        return QString();
    }
    SyncFolder(root);
    return name;
}

void PruneDailyBackups(const QString& root, int keep)
{
    // A keep below 1 means no pruning, not removing every backup.
    if (keep < 1)
        return;
    const QStringList names = ListDailyBackups(root);
    // Removes the oldest: with 10 backups and keep 7, indices 0 to 2 go.
    for (qsizetype i = 0; i + keep < names.size(); ++i)
        QDir(root + u'/' + names[i]).removeRecursively();
    SyncFolder(root);
}

bool RestoreDailyBackup(const QString& root, const QString& name, QString* failedFile)
{
    const QString backup = root + u'/' + name;
    // Only a folder under root whose name fits the backup pattern is restored.
    if (!IsDailyBackupName(name) || !QFileInfo(backup).isDir())
        return false;
    // Files are listed from the backup, so a current file that the backup lacks is left as it is.
    for (const QString& file : DataFilesIn(backup)) {
        // The first failure stops the restore; files copied before it stay replaced, and
        // failedFile must then point somewhere, since it is written without a check.
        if (!CopyFileWhole(backup + u'/' + file, file, InPlace::Allowed)) {
            *failedFile = file;
            return false;
        }
    }
    return true;
}
