#include "app/single_copy.h"

#include "base/state_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString LockName = QStringLiteral("trevamo.lock");

struct HeldLocks
{
    int folderHandle = -1;
    QString folderPath; // removed at the end when this copy wrote it
    bool wroteFolderLock = false;
    int runtimeHandle = -1;
};

HeldLocks& Held()
{
    static HeldLocks held;
    return held;
}

enum class Grab
{
    Held,      // handle locked and still naming the path
    Busy,      // another process holds it
    Impossible // cannot be opened or locked
};

// Opens path (creating it when create is set and it can be) and takes the advisory lock without
// waiting. A copy that ends removes its lock file, which another copy may have opened meanwhile:
// the lock counts only when the name still leads to the locked file.
Grab GrabLock(const QString& path, int& handle)
{
    const QByteArray native = QFile::encodeName(path);
    for (int attempt = 0; attempt < 10; ++attempt) {
        handle = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (handle < 0)
            handle = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
        if (handle < 0)
            return Grab::Impossible;
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(handle);
            handle = -1;
            return error == EWOULDBLOCK ? Grab::Busy : Grab::Impossible;
        }
        struct stat opened, named;
        if (::fstat(handle, &opened) == 0 && ::stat(native.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino)
            return Grab::Held;
        ::close(handle);
        handle = -1;
    }
    return Grab::Impossible;
}

// The lock of the folder itself, beside the user's other runtime files: it works whatever the
// folder allows, and a moved folder keeps it.
QString RuntimeLockPath()
{
    struct stat folder;
    const QString runtime = RuntimeFolder();
    if (runtime.isEmpty() || ::stat(".", &folder) != 0)
        return QString();
    return runtime + QStringLiteral("/folder-%1-%2.lock").arg(quint64(folder.st_dev)).arg(quint64(folder.st_ino));
}

// The content QLockFile writes: process id, program name, host name, and a line of its own.
QByteArray LockContent()
{
    return QByteArray::number(qint64(::getpid())) + "\ntrevamo\n" + QSysInfo::machineHostName().toUtf8() + "\n\n";
}

QByteArray ReadAll(int handle)
{
    QByteArray content;
    char buffer[512];
    ::lseek(handle, 0, SEEK_SET);
    for (;;) {
        const ssize_t count = ::read(handle, buffer, sizeof buffer);
        if (count <= 0 || content.size() > 4096)
            return content;
        content.append(buffer, count);
    }
}

void WriteFolderLock()
{
    HeldLocks& held = Held();
    const QByteArray content = LockContent();
    held.wroteFolderLock =
        ::ftruncate(held.folderHandle, 0) == 0 &&
        ::pwrite(held.folderHandle, content.constData(), size_t(content.size()), 0) == content.size();
    ::fsync(held.folderHandle);
}

} // namespace

FolderLock LockWorkingFolder(LockOwner* owner)
{
    UnlockWorkingFolder();
    HeldLocks& held = Held();
    const QString runtimePath = RuntimeLockPath();
    Grab runtime = Grab::Impossible;
    if (!runtimePath.isEmpty())
        runtime = GrabLock(runtimePath, held.runtimeHandle);
    if (runtime == Grab::Busy)
        return FolderLock::HeldByOther;

    held.folderPath = QDir::current().absoluteFilePath(LockName);
    const Grab folder = GrabLock(held.folderPath, held.folderHandle);
    if (folder == Grab::Busy) {
        UnlockWorkingFolder();
        return FolderLock::HeldByOther;
    }
    if (folder == Grab::Impossible)
        return runtime == Grab::Held ? FolderLock::Taken : FolderLock::Unavailable;

    // Nobody here holds it. A lock from another computer (a synced or restored folder) may still be
    // in use there; an empty or unreadable one, or one of this computer, is stale.
    const QList<QByteArray> lines = ReadAll(held.folderHandle).split('\n');
    const QString host = lines.size() >= 3 ? QString::fromUtf8(lines[2]).trimmed() : QString();
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        if (owner) {
            owner->host = host;
            owner->time = QFileInfo(held.folderPath).lastModified();
        }
        return FolderLock::Foreign;
    }
    WriteFolderLock();
    return FolderLock::Taken;
}

void TakeForeignLock()
{
    if (Held().folderHandle >= 0)
        WriteFolderLock();
}

void UnlockWorkingFolder()
{
    HeldLocks& held = Held();
    if (held.folderHandle >= 0) {
        if (held.wroteFolderLock)
            ::unlink(QFile::encodeName(held.folderPath).constData());
        ::close(held.folderHandle);
    }
    if (held.runtimeHandle >= 0)
        ::close(held.runtimeHandle);
    held = HeldLocks();
}
