// The group/key/value preferences format of ini.ini and the language files; one open file program-wide.
#pragma once

#include "base/file_stamp.h"

#include <QString>

bool OpenPreferencesFile(const QString& path);
bool CreatePreferencesFile(const QString& path);
bool SelectGroup(const QString& name);
QString ReadValue(const QString& key, const QString& defaultText);
void WriteValue(const QString& key, const QString& value);
// Writes the file back when modified; true when nothing failed. stamp, when given, receives the file
// as written (empty when nothing was written).
bool ClosePreferencesFile(FileStamp* stamp = nullptr);
