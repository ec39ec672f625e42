#include "base/replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Root passes access(W_OK) on any file, so a file without a single write permission bit counts as
// read-only for everybody: the program must not replace a file the user protected. Nor does it
// replace anything but a regular file.
static bool MayReplace(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::stat(native.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return false;
        return ::access(native.constData(), W_OK) == 0;
    }
    return errno == ENOENT;
}

// Best effort, as the sync of the file itself: a file system that cannot sync a folder keeps the
// renamed file all the same.
static void SyncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

ReplacingFile::ReplacingFile() = default;
ReplacingFile::~ReplacingFile() = default; // an uncommitted QSaveFile removes its temporary file

bool ReplacingFile::open(const QString& path)
{
    if (path.isEmpty() || !MayReplace(path))
        return false;
    auto saver = std::make_unique<QSaveFile>(path);
    if (saver->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        device_ = std::move(saver);
        return true;
    }
    // Only a folder that refuses new files makes the in-place write the better way; any other
    // failure (a full disk, say) must not cost the old file.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (!QFileInfo::exists(path) || ::access(folder.constData(), W_OK) == 0)
        return false;
    auto direct = std::make_unique<QFile>(path);
    if (!direct->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    device_ = std::move(direct);
    inPlace_ = true;
    return true;
}

bool ReplacingFile::write(const char* data, qint64 size)
{
    if (!device_ || device_->write(data, size) != size)
        failed_ = true;
    return !failed_;
}

bool ReplacingFile::commit()
{
    if (!device_)
        return false;
    bool ok = false;
    if (inPlace_) {
        auto& file = static_cast<QFile&>(*device_);
        ok = !failed_ && file.flush() && ::fsync(file.handle()) == 0;
        file.close();
    } else {
        auto& saver = static_cast<QSaveFile&>(*device_);
        if (failed_)
            saver.cancelWriting(); // commit then removes the temporary file and fails
        ok = saver.commit() && !failed_;
        if (ok)
            SyncFolderOf(saver.fileName());
    }
    device_.reset();
    return ok;
}

bool IsLeftoverOf(const QString& fileName, const QString& targetName)
{
    constexpr qsizetype SuffixLength = 7;
    if (fileName.size() != targetName.size() + SuffixLength || !fileName.startsWith(targetName) ||
        fileName[targetName.size()] != u'.')
        return false;
    for (QChar c : QStringView(fileName).sliced(targetName.size() + 1)) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}
