#include "base/replacing_file.h"

#include "base/save_journal.h"
#include "base/state_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static const QString TemporaryMark = QStringLiteral(".trevamo-save-");

// Root passes access(W_OK) on any file, so a file without a single write permission bit counts as
// read-only for everybody: the program must not replace a file the user protected. Nor does it
// replace anything but a regular file.
static bool MayReplace(const QByteArray& native)
{
    struct stat info;
    if (::stat(native.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return false;
        return ::access(native.constData(), W_OK) == 0;
    }
    return errno == ENOENT;
}

// A new file gets the mode a plain create would give it; a replaced one keeps its own.
static mode_t ModeFor(const QByteArray& target)
{
    struct stat info;
    if (::stat(target.constData(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

static bool ReadWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

static QByteArray RandomLetters()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray text(6, 'a');
    for (char& c : text)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return text;
}

ReplacingFile::~ReplacingFile()
{
    abandon();
}

// Leaves the target as it was: the temporary file goes, a write in place is put back.
void ReplacingFile::abandon()
{
    if (handle_ < 0)
        return;
    ::close(handle_);
    handle_ = -1;
    if (inPlace_)
        RollBackJournal();
    else if (!unnamed_)
        ::unlink(QFile::encodeName(temporary_).constData());
    inPlace_ = false;
}

bool ReplacingFile::open(const QString& path, InPlace inPlace)
{
    abandon();
    failed_ = false;
    unnamed_ = false;
    inPlace_ = false;
    temporary_.clear();
    written_ = 0;
    digest_ = ContentDigest();
    stamp_ = FileStamp();
    openFailure_ = OpenFailure::Other;
    if (path.isEmpty())
        return false;
    // A link stays a link: the file it names is replaced.
    target_ = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth < 40 && QFileInfo(target_).isSymLink(); ++depth)
        target_ = QFileInfo(target_).symLinkTarget();
    const QByteArray native = QFile::encodeName(target_);
    if (!MayReplace(native))
        return false;
    const QByteArray folder = QFile::encodeName(QFileInfo(target_).absolutePath());
    // An unnamed file gets its name only when it is complete: a save cut off before leaves nothing.
    if (::access("/proc/self/fd", X_OK) == 0)
        handle_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    unnamed_ = handle_ >= 0;
    if (!unnamed_) {
        QByteArray pattern = QFile::encodeName(target_ + TemporaryMark) + "XXXXXX";
        handle_ = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (handle_ >= 0)
            temporary_ = QFile::decodeName(pattern);
    }
    if (handle_ >= 0) {
        ::fchmod(handle_, ModeFor(native));
        openFailure_ = OpenFailure::None;
        return true;
    }
    // Only a folder that refuses new files makes the in-place write the better way; any other
    // failure (a full disk, say) must not cost the old file.
    if (!QFileInfo::exists(target_) || ::access(folder.constData(), W_OK) == 0)
        return false;
    openFailure_ = OpenFailure::FolderRefuses;
    QByteArray old;
    if (inPlace == InPlace::Refused || !ReadWhole(target_, old))
        return false;
    if (!BeginJournal(target_, old))
        return false;
    handle_ = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
    if (handle_ < 0) {
        EndJournal();
        return false;
    }
    inPlace_ = true;
    openFailure_ = OpenFailure::None;
    return true;
}

bool ReplacingFile::write(const char* data, qint64 size)
{
    if (handle_ < 0 || failed_) {
        failed_ = true;
        return false;
    }
    digest_.add(data, size);
    while (size > 0) {
        const ssize_t count = ::write(handle_, data, size_t(size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            failed_ = true;
            return false;
        }
        data += count;
        size -= count;
        written_ += count;
    }
    return true;
}

bool ReplacingFile::commit()
{
    if (handle_ < 0)
        return false;
    if (failed_) {
        abandon();
        return false;
    }
    // In place the old bytes past the new end go only now, once every new byte is written.
    bool ok = (!inPlace_ || ::ftruncate(handle_, written_) == 0) && ::fsync(handle_) == 0;
    if (ok)
        stamp_ = StampOfHandle(handle_, digest_.result());
    if (inPlace_) {
        ok = ::close(handle_) == 0 && ok;
        handle_ = -1;
        inPlace_ = false;
        if (ok) {
            EndJournal();
        } else {
            RollBackJournal();
            stamp_ = FileStamp();
        }
        return ok;
    }
    // The unnamed file is linked under a temporary name of the program's own, then renamed over the
    // target: a link cannot replace a name.
    if (ok && unnamed_) {
        QByteArray pattern = QFile::encodeName(target_ + TemporaryMark) + "XXXXXX";
        ok = false;
        const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(handle_);
        for (int attempt = 0; attempt < 100 && !ok; ++attempt) {
            std::memcpy(pattern.data() + pattern.size() - 6, RandomLetters().constData(), 6);
            ok = ::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, pattern.constData(), AT_SYMLINK_FOLLOW) == 0;
            if (!ok && errno != EEXIST)
                break;
        }
        if (ok)
            temporary_ = QFile::decodeName(pattern);
    }
    ok = ::close(handle_) == 0 && ok;
    handle_ = -1;
    const QByteArray temporary = QFile::encodeName(temporary_);
    if (!ok || ::rename(temporary.constData(), QFile::encodeName(target_).constData()) != 0) {
        if (!temporary_.isEmpty())
            ::unlink(temporary.constData());
        stamp_ = FileStamp();
        return false;
    }
    SyncFolder(QFileInfo(target_).absolutePath());
    return true;
}

bool CopyFileWhole(const QString& from, const QString& to, InPlace inPlace)
{
    QByteArray bytes;
    ReplacingFile copy;
    return ReadWhole(from, bytes) && copy.open(to, inPlace) && copy.write(bytes.constData(), bytes.size()) &&
           copy.commit();
}

bool IsLeftoverOf(const QString& fileName, const QString& targetName)
{
    constexpr qsizetype RandomLength = 6;
    if (fileName.size() != targetName.size() + TemporaryMark.size() + RandomLength ||
        !fileName.startsWith(targetName + TemporaryMark))
        return false;
    for (QChar c : QStringView(fileName).last(RandomLength)) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}
