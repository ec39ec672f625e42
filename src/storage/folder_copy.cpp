/*
 * Copies one data folder into another in two passes. The first pass gathers the entries, each
 * marked as either replacing a file or copied only where missing. The second pass copies them one
 * by one and records the targets that did not exist before. On a failure only those new files are
 * removed; files that were replaced keep their new content. Every folder written into is synced at
 * the end.
 */
#include "storage/folder_copy.h"

#include "base/replacing_file.h"
#include "base/state_folder.h"
#include "storage/config.h"
#include "storage/data_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

struct Entry
{
    QString path;  // relative to the data folder
    bool replaces; // replaces a file of that name; else only copied where missing
};

// Temporary files of saves, of sync tools and of the launcher are nobody's data.
bool IsTemporary(const QString& name)
{
    // Names that start with a dot, or that contain ".trevamo-save-" anywhere, count as temporary.
    return name.startsWith(u'.') || name.contains(QStringLiteral(".trevamo-save-"));
}

void AddFiles(const QString& from, const QString& folder, bool below, bool replaces, QList<Entry>& entries)
{
    QDirIterator it(from + u'/' + folder, QDir::Files,
                    below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        // The path is made relative by dropping "from/": with from "/a", the file "/a/saved/x.txt"
        // becomes "saved/x.txt".
        const QString path = it.next().mid(from.size() + 1);
        // Files inside a hidden folder are skipped too, because their relative path contains "/.".
        if (!IsTemporary(it.fileName()) && !path.contains(QStringLiteral("/.")))
            entries.append({path, replaces});
    }
}

} // namespace

bool HoldsData(const QString& folder)
{
    const QDir dir(folder);
    for (int file = 0; file < DataFileCount; ++file)
        if (QFileInfo::exists(dir.filePath(DataFilePath(DataFile(file)))))
            return true;
    return false;
}

bool CopyDataFolder(const QString& from, const QString& to, bool withData, QString* failedFile)
{
    QList<Entry> entries;
    if (withData) {
        for (const QString& name : {ConfigFileName, CounterFileName})
            if (QFileInfo(from + u'/' + name).isFile())
                entries.append({name, true});
        AddFiles(from, QStringLiteral("saved"), false, true, entries);
        // The backups are gathered recursively and never replace a file of the same name.
        AddFiles(from, QStringLiteral("saved/backups"), true, false, entries);
    }
    // This is checked before anything is copied, because the copy itself creates media/.
    const bool hadPictures = QFileInfo(to + QStringLiteral("/media")).isDir();
    AddFiles(from, QStringLiteral("media"), false, false, entries);
    AddFiles(from, QStringLiteral("languages"), false, false, entries);
    const QString record = QStringLiteral(".shipped.sha256");
    if (!hadPictures && QFileInfo(from + u'/' + record).isFile())
        entries.append({record, false});

    QStringList created;
    QStringList folders;
    for (const Entry& entry : entries) {
        const QString target = to + u'/' + entry.path;
        // A dangling link counts as existing as well, since QFileInfo::exists follows links. A
        // copy-only entry therefore never writes through such a link or over it.
        const bool existed = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
        if (existed && !entry.replaces)
            continue;
        const QString folder = QFileInfo(target).path();
        if (!QDir().mkpath(folder) ||
            !CopyFileWhole(from + u'/' + entry.path, target, entry.replaces ? InPlace::Allowed : InPlace::Refused)) {
            for (const QString& file : created)
                QFile::remove(file);
            *failedFile = entry.path;
            return false;
        }
        // Only targets that did not exist before are recorded, so the clean-up after a failure
        // never deletes a file that the target folder already had.
        if (!existed)
            created.append(target);
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString& folder : folders)
        SyncFolder(folder);
    SyncFolder(to);
    return true;
}
