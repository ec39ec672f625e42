#include "fuzz_support.h"

#include "ui/widgets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

void EnterScratchFolder()
{
    static QTemporaryDir* folder = nullptr;
    if (folder)
        return;
    // Saves sync to disk; on a memory file system that costs nothing, so the fuzzer stays fast.
    const QString memory = QStringLiteral("/dev/shm");
    folder = QDir(memory).exists() ? new QTemporaryDir(memory + QStringLiteral("/trevamo-fuzz-XXXXXX"))
                                   : new QTemporaryDir; // lives as long as the fuzzer
    QDir(folder->path()).mkpath(QStringLiteral("saved/backups"));
    QDir::setCurrent(folder->path());
    SetMessageBoxRecorder([](const QString&, const QString&) {});
    SetPauseEnabled(false);
}

void WriteScratchFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray ReadScratchFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
