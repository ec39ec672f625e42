/*
 * Finds and makes the program's private folders: a state folder for each working folder, keyed by
 * a hash of its resolved path, and a runtime folder for locks. Both are made through
 * MakePrivateFolder.
 */
#include "base/state_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static QString FromEnvironment(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : fallback;
}

static QString StateHome()
{
    return FromEnvironment("XDG_STATE_HOME", QDir::homePath() + QStringLiteral("/.local/state")) +
           QStringLiteral("/trevamo");
}

bool MakePrivateFolder(const QString& path)
{
    // A relative path is taken from the current folder and cleaned, so the climb through parents
    // ends at the root, whose parent is itself.
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !MakePrivateFolder(parent))
        return false;
    // A mkdir that fails because another process made the folder first still counts as success.
    return ::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || QFileInfo(clean).isDir();
}

void SyncFolder(const QString& path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

QString WorkingStateFolder(bool create)
{
    const QString working = QDir::current().canonicalPath();
    const QByteArray hash = QCryptographicHash::hash(working.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Only 16 of the 64 hexadecimal digits name the folder.
    const QString folder = StateHome() + u'/' + QString::fromLatin1(hash.left(16));
    if (!create)
        return folder;
    if (!MakePrivateFolder(folder))
        return QString();
    QFile name(folder + QStringLiteral("/folder"));
    // Written only when missing; a failed open just leaves it out.
    if (!name.exists() && name.open(QIODevice::WriteOnly))
        name.write(QFile::encodeName(working) + '\n');
    return folder;
}

QString RuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder =
        QDir::isAbsolutePath(runtime) ? runtime + QStringLiteral("/trevamo") : StateHome() + QStringLiteral("/runtime");
    return MakePrivateFolder(folder) ? folder : QString();
}
