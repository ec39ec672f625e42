// The text file layer of the data files: UTF-16LE lines with CR LF, one byte and one 32-bit field,
// all through a 4096-byte buffer.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

struct TextFileHandle;
struct TextFileDeleter
{
    void operator()(TextFileHandle* file) const;
};
using TextFile = std::unique_ptr<TextFileHandle, TextFileDeleter>;

enum class ByteOrderMark { None, Utf16LE, Utf8, Utf16BE };

TextFile OpenTextFile(const QString& path); // empty handle on failure
// Writes into a temporary sibling; CloseTextFile commits it over path (the old file stays whole
// until then, and stays whole when anything fails).
TextFile CreateTextFile(const QString& path);
ByteOrderMark SkipByteOrderMark(TextFileHandle& file);
QString ReadTextLine(TextFileHandle& file);
int64_t WriteTextLine(TextFileHandle& file, const QString& text);
int ReadFileByte(TextFileHandle& file);
int32_t ReadFileInt32(TextFileHandle& file);
void WriteFileByte(TextFileHandle& file, int value);
void WriteFileInt32(TextFileHandle& file, int32_t value);
bool IsAtEnd(TextFileHandle& file);
// Flushes pending bytes and closes; for a created file, commits it. True when everything was written.
bool CloseTextFile(TextFile& file);
int64_t QueryFileSize(const QString& path); // -1 missing or empty path, -2 a folder
