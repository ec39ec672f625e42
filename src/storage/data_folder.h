// Which folder the program works in. Everything is read and written relative to the current folder,
// so a data folder elsewhere means changing into it before anything else happens.
#pragma once

#include <QString>

// The one place that decides the data folder of this start: option (the --data-dir argument, made
// absolute) when given, else DataFolder of trevamo.conf, else "" for the current folder. The
// installed launcher asks the program (--data-folder) and prepares the folder it names. A configured
// folder that is missing (a drive not connected) is a problem, not a reason to start an empty diary
// elsewhere: then "" and problem says so.
QString ChosenDataFolder(const QString& option, QString* problem);
// Changes into folder ("" stays); false, with problem set, when it cannot.
bool EnterDataFolder(const QString& folder, QString* problem);
// The folder in use, absolute with links resolved.
QString DataFolderInUse();
