// The whole training history as a CSV file (UTF-8, RFC 4180) for spreadsheets and scripts.
#pragma once

#include "app/app_state.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// A header row, then for every day in history order one row per exercise item (the day's text
// without leading and trailing blanks, as the calendar shows it) and, after them, one row holding
// the day's diary when it has one. Columns: Date (yyyy-MM-dd), Weekday (English), Exercise, Count,
// Amount, Description, Diary, Weight; an item row leaves Diary empty, a diary row the item columns.
// Amounts and weights are written with "." (Weight empty for an item without one). Each week is
// dated by its Monday (WeekMondays).
QByteArray HistoryCsv(const AppState& s, const QDate& today);

// Why an export did not write its file.
enum class CsvWriteResult
{
    Written,
    ProgramFile,
    FolderRefuses, // the folder takes no new file: the target is never written in place
    Failed         // nothing was written; an existing target is as it was
};
// Whether path names a file or folder the program reads and writes in its working folder: the data
// files, their backups, ini.ini, tmp.txt, the lock, languages and pictures, or would be created in
// one of those folders. Recognised by device and inode, whatever path leads to them (a link, a hard
// link, a bind mount).
bool IsProgramFile(const QString& path);
// Writes bytes to path through a temporary sibling that replaces it only when complete. Refuses the
// program's own files (IsProgramFile).
CsvWriteResult WriteCsvFile(const QString& path, const QByteArray& bytes);
