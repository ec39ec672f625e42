// Conflict copies: what a file-sync tool leaves beside a file that two computers changed before they
// were in step again, and the program's own, named the same way. Nothing merges them silently.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Names as Syncthing ("history.sync-conflict-20240501-093012-ABCDEFG.txt"), Dropbox and Nextcloud
// ("history (conflicted copy 2024-05-01).txt", "history (Mara's conflicted copy …).txt") make them.
bool IsConflictCopy(const QString& fileName);
// The conflict copies in the data folder and in saved/, media/ and languages/, as paths relative to
// it. Hidden names and copies of trevamo.lock are left aside: they hold nobody's data.
QStringList FindConflictCopies();
// The name under which a version of path (relative to the data folder) is kept, made at time:
// "saved/history.txt" gives "saved/history.sync-conflict-20240501-093012-trevamo.txt"; "-2", "-3", …
// is added to the time when that name is taken.
QString ConflictCopyName(const QString& path, const QDateTime& time);
