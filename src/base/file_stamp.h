// What a file on disk was when the program last read or wrote it: enough to tell, before the next
// save, whether anything else (another computer's sync tool, an editor) changed it meanwhile.
#pragma once

#include <QByteArray>
#include <QString>

struct FileStamp
{
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // the inode's change time: no program can set it back
    QByteArray digest;   // of the content
    bool operator==(const FileStamp&) const = default;
};

// A digest of bytes given in pieces of any size: the same bytes give the same digest however they
// were cut. Two chains of Qt's seeded hash over 64 KiB blocks, 128 bits: it tells versions of a file
// apart at memory speed, where a cryptographic hash would cost a large history tens of milliseconds
// at every save; nobody forges a training diary.
class ContentDigest
{
  public:
    void add(const char* data, qint64 size);
    QByteArray result();

  private:
    void hashBlock();
    QByteArray block_;
    size_t first_ = 0;
    size_t second_ = 1;
    qint64 total_ = 0;
};

// Reads the whole file; exists is false when it cannot be read.
FileStamp StampOf(const QString& path);
// The identity, size and time of an open file, with the digest of what was written to it.
FileStamp StampOfHandle(int handle, const QByteArray& digest);
// Whether path holds other content than recorded: false when it is missing. Cheap when nothing
// happened: identity, size and times are compared first, and the content is read only when they
// differ (a file renamed into place after it was stamped, as every save does, is read once more).
// current, when given, receives the file's stamp as it is now (recorded when unread).
bool ChangedOnDisk(const FileStamp& recorded, const QString& path, FileStamp* current = nullptr);
