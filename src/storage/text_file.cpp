/*
 * Reads and writes UTF-16LE text lines, single bytes and little-endian 32-bit integers through a
 * TextFileHandle with one 4096-byte buffer. A handle from OpenTextFile reads: SkipByteOrderMark
 * comes first, then the read calls take bytes from the read-ahead that Fill refills from the file.
 * A handle from CreateTextFile writes: bytes collect in the buffer and go to the ReplacingFile
 * when it fills, and CloseTextFile flushes and commits. Read calls on a writing handle find
 * nothing, and write calls on a reading handle do nothing.
 */
#include "storage/text_file.h"

#include "base/replacing_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

static constexpr qsizetype BufferSize = 4096;

struct TextFileHandle
{
    QFile reader;
    ReplacingFile writer;
    // This is set only by CreateTextFile. While it is set, Fill never reads from the file.
    bool writing = false;
    std::array<char, BufferSize> buffer;
    // Reading: the unread read-ahead is buffer[begin, end). Writing: buffer[0, pending) waits.
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype pending = 0;
};

void TextFileDeleter::operator()(TextFileHandle* file) const
{
    delete file; // an uncommitted writer leaves the target as it was
}

TextFile OpenTextFile(const QString& path)
{
    TextFile file(new TextFileHandle);
    file->reader.setFileName(path);
    // The file is opened unbuffered because the handle does its own read-ahead. An empty path or a
    // failed open gives a null TextFile.
    if (path.isEmpty() || !file->reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return file;
}

TextFile CreateTextFile(const QString& path)
{
    TextFile file(new TextFileHandle);
    if (!file->writer.open(path))
        return {};
    file->writing = true;
    return file;
}

// Makes at least `wanted` unread bytes (at most BufferSize) available; false when the file has fewer.
static bool Fill(TextFileHandle& file, qsizetype wanted)
{
    if (file.end - file.begin >= wanted)
        return true;
    if (file.writing)
        return false;
    const qsizetype kept = file.end - file.begin;
    // Unread bytes move to the front so the read can use the rest of the buffer. With 1 byte left
    // and 2 wanted, up to 4095 more are read.
    std::memmove(file.buffer.data(), file.buffer.data() + file.begin, size_t(kept));
    file.begin = 0;
    file.end = kept;
    // read returns 0 at the end and -1 on error, and both stop the loop.
    while (file.end < wanted) {
        const qint64 count = file.reader.read(file.buffer.data() + file.end, BufferSize - file.end);
        if (count <= 0)
            break;
        file.end += count;
    }
    return file.end >= wanted;
}

static const uchar* Unread(const TextFileHandle& file)
{
    return reinterpret_cast<const uchar*>(file.buffer.data() + file.begin);
}

ByteOrderMark SkipByteOrderMark(TextFileHandle& file)
{
    // A shorter file is checked against the bytes it has. Only the mark is consumed: ReadTextLine
    // decodes little-endian whatever mark was found.
    Fill(file, 4);
    const qsizetype available = file.end - file.begin;
    const uchar* p = Unread(file);
    if (available >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        file.begin += 2;
        return ByteOrderMark::Utf16LE;
    }
    if (available >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        file.begin += 3;
        return ByteOrderMark::Utf8;
    }
    if (available >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
        file.begin += 2;
        return ByteOrderMark::Utf16BE;
    }
    return ByteOrderMark::None;
}

static void AppendUnits(QString& line, const uchar* bytes, qsizetype count)
{
    if (count == 0)
        return;
    const qsizetype old = line.size();
    // Most lines fit into the read-ahead: one allocation of their exact size.
    if (old == 0)
        line = QString(count, Qt::Uninitialized);
    else
        line.resize(old + count);
    // Converts count units from the file's little-endian bytes into the string's storage.
    qFromLittleEndian<char16_t>(bytes, count, line.data() + old);
}

QString ReadTextLine(TextFileHandle& file)
{
    QString line;
    for (;;) {
        // At the end an empty string comes back, the same as for an empty line, and IsAtEnd tells
        // the two apart.
        if (!Fill(file, 2)) {
            file.begin = file.end; // a single odd byte at the very end is dropped
            return line;
        }
        // Scan the whole read-ahead for the line end and take the text before it in one piece.
        const uchar* p = Unread(file);
        // An odd trailing byte is not counted. It stays unread, and Fill moves it to the front.
        const qsizetype units = (file.end - file.begin) / 2;
        qsizetype i = 0;
        char16_t unit = 0;
        for (; i < units; ++i) {
            unit = char16_t(p[2 * i] | p[2 * i + 1] << 8);
            // CR, LF and NUL all end a line. The first comparison lets ordinary characters pass
            // with one test.
            if (unit <= u'\r' && (unit == u'\n' || unit == u'\r' || unit == u'\0'))
                break;
        }
        AppendUnits(line, p, i);
        file.begin += 2 * i;
        // When the read-ahead holds no line end, the text so far is kept and more is read.
        if (i == units)
            continue;
        file.begin += 2;
        // Fill may move the bytes, so Unread is taken again. A CR LF pair counts as one line end:
        // 41 00 0D 00 0A 00 gives "A" and consumes all six bytes.
        if (unit == u'\r' && Fill(file, 2) && Unread(file)[0] == '\n' && Unread(file)[1] == 0)
            file.begin += 2;
        return line;
    }
}

int ReadFileByte(TextFileHandle& file)
{
    if (!Fill(file, 1))
        return 0;
    // The byte comes back sign-extended, from -128 to 127. At the end the result is 0, the same as
    // for a zero byte.
    return int(static_cast<signed char>(file.buffer[size_t(file.begin++)]));
}

int32_t ReadFileInt32(TextFileHandle& file)
{
    Fill(file, 4);
    uchar bytes[4] = {};
    // Near the end fewer than 4 bytes are taken and the missing high bytes are zero, so 34 12
    // gives 0x1234.
    const qsizetype count = std::min<qsizetype>(4, file.end - file.begin);
    std::memcpy(bytes, Unread(file), size_t(count));
    file.begin += count;
    return qFromLittleEndian<int32_t>(bytes);
}

bool IsAtEnd(TextFileHandle& file)
{
    // This may read ahead from the file but consumes nothing.
    return !Fill(file, 1);
}

static void Flush(TextFileHandle& file)
{
    if (file.pending > 0)
        file.writer.write(file.buffer.data(), file.pending);
    file.pending = 0;
}

static void WriteUnits(TextFileHandle& file, const char16_t* units, qsizetype count)
{
    while (count > 0) {
        // Room is counted in whole units, so a unit is never split across a flush.
        const qsizetype room = (BufferSize - file.pending) / 2;
        if (room == 0) {
            Flush(file);
            continue;
        }
        const qsizetype n = std::min(count, room);
        qToLittleEndian<char16_t>(units, n, file.buffer.data() + file.pending);
        file.pending += 2 * n;
        units += n;
        count -= n;
    }
}

int64_t WriteTextLine(TextFileHandle& file, QStringView text)
{
    if (!file.writing)
        return 0;
    WriteUnits(file, text.utf16(), text.size());
    // When four bytes are free, the little-endian CR LF goes in with one copy.
    if (BufferSize - file.pending >= 4) {
        std::memcpy(file.buffer.data() + file.pending, "\r\0\n\0", 4);
        file.pending += 4;
    } else {
        WriteUnits(file, u"\r\n", 2);
    }
    // This is the byte count written, so "abc" gives 2 × (3 + 2) = 10.
    return 2 * (int64_t(text.size()) + 2);
}

static void WriteBytes(TextFileHandle& file, const uchar* bytes, qsizetype count)
{
    if (!file.writing)
        return;
    for (qsizetype i = 0; i < count; ++i) {
        if (file.pending == BufferSize)
            Flush(file);
        file.buffer[size_t(file.pending++)] = char(bytes[i]);
    }
}

void WriteFileByte(TextFileHandle& file, int value)
{
    // Only the low 8 bits are kept: -1 gives FF and 300 gives 2C.
    const uchar byte = uchar(value & 0xFF);
    WriteBytes(file, &byte, 1);
}

void WriteFileInt32(TextFileHandle& file, int32_t value)
{
    uchar bytes[4];
    qToLittleEndian<int32_t>(value, bytes);
    WriteBytes(file, bytes, 4);
}

bool CloseTextFile(TextFile& file, FileStamp* stamp)
{
    if (!file)
        return false;
    bool ok = true;
    // A reading handle needs no commit and closes with true.
    if (file->writing) {
        Flush(*file);
        ok = file->writer.commit();
        // The stamp is filled after the commit attempt, whatever its result, and only for a
        // writing handle.
        if (stamp)
            *stamp = file->writer.committedStamp();
    }
    file.reset();
    return ok;
}

int64_t QueryFileSize(const QString& path)
{
    QString name = path;
    while (name.endsWith(u'\\'))
        name.chop(1);
    if (name.isEmpty())
        return -1;
    const QFileInfo info(name);
    if (info.isDir())
        return -2;
    if (!info.exists())
        return -1;
    return info.size();
}
