// Daily backups: after the first complete save of a day, ini.ini, tmp.txt and the files of saved/
// (not its backups) are copied into a folder of their own below the backup folder, named by the day
// and time they were made ("2024-05-01-093012"). The oldest go once more than the number to keep
// exist. Any of them can be put back.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

inline const QString DefaultDailyBackupFolder = QStringLiteral("saved/backups/daily");

// configured, or the default in the data folder when it is "".
QString DailyBackupRoot(const QString& configured);
// The same as an absolute path, as the user is shown it.
QString DailyBackupPath(const QString& configured);
bool IsDailyBackupName(const QString& name);
// The backups below root, oldest first.
QStringList ListDailyBackups(const QString& root);
// No backup below root was made on day.
bool DailyBackupDue(const QString& root, const QDate& day);
// Copies the data files into a new backup named by day and time (made complete under a temporary
// name, then renamed); its name, or "" when it could not be made (nothing is left then).
QString MakeDailyBackup(const QString& root, const QDate& day, const QTime& time);
// Removes the oldest backups until keep remain; keep below 1 removes none.
void PruneDailyBackups(const QString& root, int keep);
// Copies the files of backup name back over the data files, each whole. False, with failedFile set,
// when one could not be read or written (the files before it are back already).
bool RestoreDailyBackup(const QString& root, const QString& name, QString* failedFile);
