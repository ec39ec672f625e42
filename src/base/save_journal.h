// The rollback journal of saves written in place: before a file is overwritten where its folder takes
// no new file, its old bytes are kept, complete and synced, in the working folder's state folder.
// The journal goes only once the new bytes are complete and synced, so a save cut off at any moment
// leaves either the journal (and the old file can be put back) or the whole new file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Keeps the old bytes of target (an absolute path). False when they cannot be kept, or a journal of
// an earlier save is still waiting to be put back: then target must not be touched.
bool BeginJournal(const QString& target, const QByteArray& oldBytes);
// The new bytes are complete and synced: the journal goes.
void EndJournal();
// Puts the old bytes of a journal back into its file (written in place, then truncated and synced)
// and removes the journal. Returns the file put back, "" when there was nothing to put back; sets
// failed when a journal exists that could not be put back (it stays for the next attempt).
QString RollBackJournal(bool* failed = nullptr);
// Writes bytes over path from its start, then cuts it to their length and syncs: no moment leaves it
// shorter than the bytes that are already written, and nothing is truncated before.
bool OverwriteInPlace(const QString& path, const QByteArray& bytes);
