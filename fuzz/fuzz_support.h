// Shared set-up of the fuzz targets: a scratch working folder and silent message boxes.
#pragma once

#include <QByteArray>
#include <QString>

// Makes a temporary working folder with saved/ and saved/backups/ the current folder, once.
void EnterScratchFolder();
// Writes bytes to a file below the current folder, replacing it.
void WriteScratchFile(const QString& path, const QByteArray& bytes);
QByteArray ReadScratchFile(const QString& path);
