// Writing a file so that it replaces its target whole: the bytes go to a temporary sibling, which is
// synced and renamed over the target, then the folder is synced, since only then does the new name
// survive a power cut. Where the folder refuses a new file but the target itself is writable (a
// shared or managed folder), the target is written in place instead.
#pragma once

#include <QString>
#include <memory>

class QFileDevice;

class ReplacingFile
{
  public:
    ReplacingFile();
    ~ReplacingFile(); // without commit the target stays as it was (unless written in place)
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False for an empty path, a folder, a target without write permission and a missing folder.
    bool open(const QString& path);
    bool write(const char* data, qint64 size);
    // Puts the written bytes in place; false when anything failed, also in an earlier write.
    bool commit();

  private:
    std::unique_ptr<QFileDevice> device_;
    bool inPlace_ = false;
    bool failed_ = false;
};

// The temporary siblings that saving leaves behind when the program ends between creating one and
// renaming it: the target's name, a dot and six letters or digits.
bool IsLeftoverOf(const QString& fileName, const QString& targetName);
