// The preferences parser with lookups and write-back: any file opens, lookups never crash, and a
// value written reads back unchanged; a file written back parses to what it was written from.
#include "fuzz_support.h"

#include "base/preferences_file.h"

#include <cstdlib>

static QString Word(const QByteArray& bytes, qsizetype from, qsizetype length)
{
    QString word;
    for (qsizetype i = from; i < from + length && i < bytes.size(); ++i) {
        const char c = bytes[i];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            word.append(QLatin1Char(c));
    }
    return word.isEmpty() ? QStringLiteral("Key") : word;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterScratchFolder();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = QStringLiteral("fuzz.ini");
    WriteScratchFile(path, bytes);

    const QString group = Word(bytes, 0, 6);
    const QString key = Word(bytes, 6, 6);
    const QString value = QStringLiteral("v") + Word(bytes, 12, 8) + QStringLiteral(" \t");
    if (!OpenPreferencesFile(path))
        std::abort();
    SelectGroup(group);
    ReadValue(key, QStringLiteral("default"));
    SelectGroup(QString());
    ReadValue(key, QStringLiteral("default"));
    SelectGroup(group);
    WriteValue(key, value);
    ClosePreferencesFile();

    // Reading back gives the value written, and rewriting a written file is stable (the first
    // rewrite may still add the UTF-8 mark that a file created empty was written without).
    QByteArray previous;
    for (int round = 0; round < 2; ++round) {
        OpenPreferencesFile(path);
        SelectGroup(group);
        if (ReadValue(key, QStringLiteral("missing")) != value)
            std::abort();
        WriteValue(key, value);
        ClosePreferencesFile();
        const QByteArray written = ReadScratchFile(path);
        if (round == 1 && written != previous)
            std::abort();
        previous = written;
    }
    return 0;
}
