// Copying the data to another folder when the user chooses where the data live.
#pragma once

#include <QString>

// Whether folder holds a training diary: ini.ini, tmp.txt or a data file below saved/.
bool HoldsData(const QString& folder);
// Copies the data folder from into to (both absolute; to may hold data only when withData is
// false, or after the caller kept them). With data, ini.ini, tmp.txt and the files of saved/ replace
// those of to and the backups below saved/backups/ are added where their names are free. Always the
// pictures and language files are added where missing, and with them, into a folder that had no
// pictures yet, the installed launcher's record of them. Every file is written whole. False, with
// failedFile naming the file, when one could not be copied: the files this call created are removed
// again.
bool CopyDataFolder(const QString& from, const QString& to, bool withData, QString* failedFile);
