/*
 * Keeps a file's old bytes in a journal before an in-place save, and puts them back when a save
 * was cut off. BeginJournal writes the journal under a ".part" name, syncs it and renames it to
 * "journal". EndJournal drops it after a good save. RollBackJournal checks that the journal is
 * whole, overwrites its target with the kept bytes and removes it.
 */
#include "base/save_journal.h"

#include "base/state_folder.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// First line of every journal; a file that does not start with it is not taken for one.
static const QByteArray Magic = QByteArrayLiteral("trevamo journal 1\n");

static QString JournalPath(const QString& stateFolder)
{
    return stateFolder + QStringLiteral("/journal");
}

static bool WriteAll(int handle, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(handle, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool OverwriteInPlace(const QString& path, const QByteArray& bytes)
{
    // No O_TRUNC: the target keeps its old length until the new bytes are written, and O_CREAT
    // makes it again if it was removed.
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (handle < 0)
        return false;
    const bool ok = WriteAll(handle, bytes.constData(), bytes.size()) && ::ftruncate(handle, bytes.size()) == 0 &&
                    ::fsync(handle) == 0;
    return ::close(handle) == 0 && ok;
}

bool BeginJournal(const QString& target, const QByteArray& oldBytes)
{
    const QString folder = WorkingStateFolder();
    // A journal still present belongs to a save not yet put back; starting another would overwrite
    // the only copy of those old bytes.
    if (folder.isEmpty() || QFile::exists(JournalPath(folder)))
        return false;
    const QString part = JournalPath(folder) + QStringLiteral(".part");
    const QByteArray native = QFile::encodeName(part);
    const int handle = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (handle < 0)
        return false;
    // Layout, e.g. for target /d/a.ini with 120 old bytes: the magic line, "/d/a.ini\n", "120\n",
    // then the 120 bytes themselves.
    const QByteArray head = Magic + target.toUtf8() + '\n' + QByteArray::number(oldBytes.size()) + '\n';
    bool ok = WriteAll(handle, head.constData(), head.size()) &&
              WriteAll(handle, oldBytes.constData(), oldBytes.size()) && ::fsync(handle) == 0;
    ok = ::close(handle) == 0 && ok;
    // Only a complete journal carries the name that start-up looks for.
    if (!ok || ::rename(native.constData(), QFile::encodeName(JournalPath(folder)).constData()) != 0) {
        ::unlink(native.constData());
        return false;
    }
    SyncFolder(folder);
    return true;
}

void EndJournal()
{
    // Without create, ending or rolling back never makes the state folder; it only looks in it.
    const QString folder = WorkingStateFolder(false);
    if (folder.isEmpty())
        return;
    QFile::remove(JournalPath(folder));
    SyncFolder(folder);
}

QString RollBackJournal(bool* failed)
{
    if (failed)
        *failed = false;
    const QString folder = WorkingStateFolder(false);
    if (folder.isEmpty())
        return QString();
    QFile::remove(JournalPath(folder) + QStringLiteral(".part")); // never complete: its file was not touched
    QFile journal(JournalPath(folder));
    if (!journal.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray content = journal.readAll();
    journal.close();
    const qsizetype pathEnd = content.indexOf('\n', Magic.size());
    const qsizetype sizeEnd = pathEnd < 0 ? -1 : content.indexOf('\n', pathEnd + 1);
    bool number = false;
    // The size lies between the two newlines after the path; a missing newline leaves size at -1
    // and number false, which the check below rejects.
    const qint64 size = sizeEnd < 0 ? -1 : content.mid(pathEnd + 1, sizeEnd - pathEnd - 1).toLongLong(&number);
    // Only a journal that is whole was ever followed by a write in place; anything else is no journal.
    if (!content.startsWith(Magic) || !number || size < 0 || content.size() - sizeEnd - 1 != size) {
        journal.remove();
        return QString();
    }
    const QString target = QString::fromUtf8(content.mid(Magic.size(), pathEnd - Magic.size()));
    // On failure the journal is not removed, so a later call can try again.
    if (!OverwriteInPlace(target, content.mid(sizeEnd + 1))) {
        if (failed)
            *failed = true;
        return target;
    }
    journal.remove();
    SyncFolder(folder);
    return target;
}
