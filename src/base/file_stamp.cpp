/*
 * Records a file's identity, size, times and a content digest, and tells later whether the file
 * changed. ContentDigest collects bytes into 64 KiB blocks and hashes each full block into two
 * chains. StampOf reads a whole file through it, and ChangedOnDisk compares the stat fields first
 * and reads the content only when they differ.
 */
#include "base/file_stamp.h"

#include <QFile>
#include <QHash>
#include <QtEndian>
#include <sys/stat.h>

static constexpr qsizetype BlockSize = 64 * 1024;

// Bytes are copied into block_ until it holds BlockSize, then hashed. Example: two pieces of 40
// KiB; the first leaves 40 KiB waiting, the second adds 24 KiB to complete the block, which is
// hashed, and leaves 16 KiB waiting.
void ContentDigest::add(const char* data, qint64 size)
{
    total_ += size;
    while (size > 0) {
        const qint64 room = BlockSize - block_.size();
        const qint64 taken = qMin(room, size);
        block_.append(data, taken);
        data += taken;
        size -= taken;
        if (block_.size() == BlockSize)
            hashBlock();
    }
}

void ContentDigest::hashBlock()
{
    // Each chain is seeded with its own previous value, so block order counts; the second seed is
    // XORed with a constant so that the two chains differ.
    first_ = qHashBits(block_.constData(), size_t(block_.size()), first_);
    second_ = qHashBits(block_.constData(), size_t(block_.size()), second_ ^ 0x9e3779b97f4a7c15ULL);
    block_.clear();
}

QByteArray ContentDigest::result()
{
    // The last partial block is hashed here; the 24 bytes are both chains and the byte count, each
    // little-endian.
    hashBlock();
    QByteArray digest(24, '\0');
    qToLittleEndian<quint64>(first_, digest.data());
    qToLittleEndian<quint64>(second_, digest.data() + 8);
    qToLittleEndian<qint64>(total_, digest.data() + 16);
    return digest;
}

static FileStamp FromStat(const struct stat& info)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    // Seconds times 10^9 plus the nanosecond part.
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

FileStamp StampOf(const QString& path)
{
    QFile file(path);
    struct stat info;
    // A file that cannot be opened or stat'ed, or that is not a regular file, gives a stamp with
    // exists false; stat comes from the open handle, so the identity matches the bytes read.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || ::fstat(file.handle(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return {};
    FileStamp stamp = FromStat(info);
    ContentDigest digest;
    char buffer[BlockSize];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            return {};
        if (count == 0)
            break;
        digest.add(buffer, count);
    }
    stamp.digest = digest.result();
    return stamp;
}

FileStamp StampOfHandle(int handle, const QByteArray& digest)
{
    struct stat info;
    if (::fstat(handle, &info) != 0)
        return {};
    FileStamp stamp = FromStat(info);
    stamp.digest = digest;
    return stamp;
}

bool ChangedOnDisk(const FileStamp& recorded, const QString& path, FileStamp* current)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        if (current)
            *current = FileStamp();
        return false;
    }
    FileStamp now = FromStat(info);
    // The recorded digest is copied so that == compares only the stat fields. A match means
    // unchanged without reading the file.
    now.digest = recorded.digest;
    if (recorded.exists && now == recorded) {
        if (current)
            *current = recorded;
        return false;
    }
    now = StampOf(path);
    if (current)
        *current = now;
    // Only a content difference counts: a file touched but holding the same bytes gives false,
    // while current receives its new stamp.
    return now.exists && (!recorded.exists || now.digest != recorded.digest);
}
