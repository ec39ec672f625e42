// The text file layer of the data files: UTF-16LE lines with CR LF, one byte and one 32-bit field,
// all through a 4096-byte buffer.
#pragma once

#include "base/file_stamp.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

struct TextFileHandle;
struct TextFileDeleter
{
    void operator()(TextFileHandle* file) const;
};
// A handle dropped without CloseTextFile is closed; a created file is then discarded, not committed.
using TextFile = std::unique_ptr<TextFileHandle, TextFileDeleter>;

enum class ByteOrderMark
{
    None,
    Utf16LE,
    Utf8,
    Utf16BE
};

TextFile OpenTextFile(const QString& path); // empty handle on failure
// Writes into a temporary sibling; CloseTextFile commits it over path (the old file stays whole
// until then, and stays whole when anything fails). Where the folder takes no new file, a writable
// target is written in place. Fails for a missing folder, a folder of that name and a target
// without write permission.
TextFile CreateTextFile(const QString& path);
ByteOrderMark SkipByteOrderMark(TextFileHandle& file);
// One line without its line end; LF, CR, CR LF and U+0000 end a line. "" at the end of the file.
QString ReadTextLine(TextFileHandle& file);
int64_t WriteTextLine(TextFileHandle& file, QStringView text);
int ReadFileByte(TextFileHandle& file);      // sign-extended; 0 when nothing is left
int32_t ReadFileInt32(TextFileHandle& file); // little-endian; missing bytes read as 0
void WriteFileByte(TextFileHandle& file, int value);
void WriteFileInt32(TextFileHandle& file, int32_t value);
bool IsAtEnd(TextFileHandle& file);
// Flushes pending bytes and closes; a created file is synced and renamed over its target, and the
// folder synced. True when everything was written; on false the old file is untouched (unless it
// was written in place). The handle is empty afterwards. stamp, when given, receives the created
// file as written (empty when it was not).
bool CloseTextFile(TextFile& file, FileStamp* stamp = nullptr);
int64_t QueryFileSize(const QString& path); // -1 missing or empty path, -2 a folder
