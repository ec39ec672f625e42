// The copy of the data files that the first save after "Erase all data" makes before it writes
// anything: the erase can be undone by copying them back. Data replaced by another folder's when the
// data folder changes are kept the same way.
#pragma once

#include <QDateTime>
#include <QString>

// "saved/backups/" + kind + "-" + the time as yyyy-MM-dd-HHmmss, with "-2", "-3", ... added when taken.
QString EraseBackupFolderName(const QDateTime& time, const QString& kind = QStringLiteral("erased"));
// Copies the data files, ini.ini and tmp.txt that exist, byte for byte, into folder (created; it
// must not exist yet), each synced. False when anything could not be copied.
bool CopyDataFilesTo(const QString& folder);
