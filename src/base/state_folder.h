// The program's own folders outside the data folder: what belongs to one working folder but must not
// travel with it (a sync tool would carry the data folder to other computers).
#pragma once

#include <QString>

// $XDG_STATE_HOME/trevamo/<key> for the current working folder (~/.local/state when XDG_STATE_HOME
// is unset or relative). The key is the first 16 hexadecimal digits of the SHA-256 of the working
// folder's absolute path with links resolved, so each working folder has a folder of its own; a
// file "folder" in it names the working folder for the user. With create it is created (mode 700)
// when missing, and "" when it cannot be; without, only its name is given (looking leaves no trace).
QString WorkingStateFolder(bool create = true);
// $XDG_RUNTIME_DIR/trevamo, or the state folder's "runtime" when XDG_RUNTIME_DIR is unset: where the
// locks live that must not outlast the login. Created when missing; "" when it cannot be.
QString RuntimeFolder();
// Makes a folder and its missing parents, each new one with mode 700; true when it exists afterwards.
bool MakePrivateFolder(const QString& path);
// Best effort: after a name was put in place or removed there, only a synced folder keeps it.
void SyncFolder(const QString& path);
