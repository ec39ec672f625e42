// Writing a file so that it replaces its target whole: the bytes go to a temporary sibling, which is
// synced and renamed over the target, then the folder is synced, since only then does the new name
// survive a power cut. Where the folder refuses a new file but the target itself is writable (a
// shared or managed folder), the target may be written in place instead, under the rollback journal
// (base/save_journal.h): a write cut off there leaves the old bytes to be put back.
#pragma once

#include "base/file_stamp.h"

#include <QByteArray>
#include <QString>

enum class InPlace
{
    Allowed, // the program's own files: their folder is the user's and may refuse new files
    Refused  // anything else: never written except whole
};

enum class OpenFailure
{
    None,
    FolderRefuses, // the folder takes no new file (and writing in place was refused)
    Other
};

class ReplacingFile
{
  public:
    ReplacingFile() = default;
    ~ReplacingFile(); // without commit the target stays as it was (a write in place is put back)
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False for an empty path, a folder, a target without write permission and a missing folder.
    bool open(const QString& path, InPlace inPlace = InPlace::Allowed);
    OpenFailure openFailure() const { return openFailure_; }
    bool write(const char* data, qint64 size);
    // Puts the written bytes in place; false when anything failed, also in an earlier write.
    bool commit();
    // After a successful commit: the file as written (its identity, size, time and the digest of the
    // bytes), taken from the file itself, so that a file put there by someone else right after the
    // commit does not pass for this one.
    const FileStamp& committedStamp() const { return stamp_; }

  private:
    void abandon();
    QString target_;
    QString temporary_;    // the temporary name, once it has one
    bool unnamed_ = false; // an unnamed file in the target's folder (O_TMPFILE), named at the commit
    bool inPlace_ = false;
    int handle_ = -1;
    qint64 written_ = 0;
    ContentDigest digest_;
    FileStamp stamp_;
    bool failed_ = false;
    OpenFailure openFailure_ = OpenFailure::None;
};

// Copies the bytes of from to to as a ReplacingFile writes them (complete or not at all); false when
// from cannot be read or to not written.
bool CopyFileWhole(const QString& from, const QString& to, InPlace inPlace = InPlace::Refused);

// The temporary siblings that saving leaves behind when the program ends between creating one and
// renaming it: the target's name, ".trevamo-save-" and six letters or digits, a name no user gives.
bool IsLeftoverOf(const QString& fileName, const QString& targetName);
