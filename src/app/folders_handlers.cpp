#include "app/folders_handlers.h"

#include "app/editors_view.h"
#include "app/folders_view.h"

#include "app/other_changes.h"
#include "app/other_changes_view.h"
#include "app/save_all.h"
#include "app/single_copy.h"
#include "app/startup.h"
#include "app/unsaved_changes.h"
#include "lang/string_table.h"
#include "storage/daily_backups.h"
#include "storage/data_folder.h"
#include "storage/erase_backup.h"
#include "storage/folder_copy.h"
#include "storage/user_config.h"

#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {

QString Text(const char16_t* key)
{
    return GetText(u"Options", QStringView(key));
}

// Changes this computer's configuration; false (reported) when it could not be written.
bool Remember(const std::function<void(UserConfig&)>& change)
{
    UserConfig config = ReadUserConfig();
    change(config);
    if (WriteUserConfig(config))
        return true;
    ShowError(u"UserConfig", UserConfigPath());
    return false;
}

// Makes target the working folder with this copy's lock on it, cleaned up after saves cut off there;
// false when another copy runs there or the user chose not to open a folder another computer may
// still use.
bool TakeFolder(const QString& target)
{
    if (!QDir::setCurrent(target)) {
        ShowError(u"FolderCopy", target);
        return false;
    }
    LockOwner owner;
    switch (LockWorkingFolder(&owner)) {
    case FolderLock::HeldByOther:
        ShowError(u"Running", target);
        return false;
    case FolderLock::Foreign:
        if (!AskOpenForeignLock(owner))
            return false;
        TakeForeignLock();
        break;
    case FolderLock::Taken:
        break;
    case FolderLock::Unavailable:
        return true;
    }
    // Before anything is copied there: a save cut off in that folder gets its file back first.
    CleanUpCutOffSaves();
    return true;
}

// Back in the folder this copy came from, which it holds again.
void GoBack(const QString& old)
{
    UnlockWorkingFolder();
    QDir::setCurrent(old);
    LockWorkingFolder();
}

// In target, which this copy holds: puts the data there as the user wants. False when nothing is to
// change (cancelled or failed, and reported).
bool PrepareFolder(const QString& old, const QString& target)
{
    bool withData = true;
    if (HoldsData(QStringLiteral("."))) {
        const DiaryThere answer = AskAboutDiaryThere(target, old);
        if (answer == DiaryThere::Cancel)
            return false;
        withData = answer == DiaryThere::Replace;
        const QString kept = EraseBackupFolderName(QDateTime::currentDateTime(), QStringLiteral("replaced"));
        if (withData && !CopyDataFilesTo(kept)) {
            ShowError(u"FolderCopy", QDir(target).filePath(kept));
            return false;
        }
    }
    QString failed;
    if (!CopyDataFolder(old, target, withData, &failed)) {
        ShowError(u"FolderCopy", QDir(target).filePath(failed));
        return false;
    }
    return true;
}

} // namespace

void ChooseDataFolder(AppState& s)
{
    const QString old = DataFolderInUse();
    const QString chosen = AskDataFolder(old);
    const QString target = chosen.isEmpty() ? QString() : QDir(chosen).canonicalPath();
    if (target.isEmpty())
        return;
    if (target == old) {
        // Chosen again, it is the folder of the next starts too (after a start with --data-dir).
        Remember([&](UserConfig& config) { config.dataFolder = target; });
        return;
    }
    if (target.startsWith(old + u'/')) {
        ShowMessage(Text(u"DataFolderTitle"), Text(u"FolderInside"), target, old, false);
        return;
    }
    // The link takes no focus: text typed right before may not be handed over yet.
    StoreEditorTexts(s);
    if (HasUnsavedChanges(s)) {
        if (!AskSaveBeforeSwitch() || !SaveAndRemember(s))
            return;
    }
    UnlockWorkingFolder();
    if (!TakeFolder(target) || !PrepareFolder(old, target)) {
        GoBack(old);
        return;
    }
    Remember([&](UserConfig& config) { config.dataFolder = target; });
    if (!LoadSwitchedFolder(s))
        Shutdown();
    WatchDataFolder();
    ShowMessage(Text(u"DataFolderTitle"), Text(u"Switched"), target, old, false);
}

void ChooseBackupFolder(AppState& s)
{
    const QString chosen = AskBackupFolder(DailyBackupPath(s.BackupFolder));
    const QString target = chosen.isEmpty() ? QString() : QDir(chosen).canonicalPath();
    if (target.isEmpty())
        return;
    if (!QFileInfo(target).isWritable()) {
        ShowError(u"BackupFolder", target);
        return;
    }
    const QString byDefault = QDir::cleanPath(QDir::current().absoluteFilePath(DefaultDailyBackupFolder));
    const QString folder = target == byDefault ? QString() : target;
    if (!Remember([&](UserConfig& config) { config.backupFolder = folder; }))
        return;
    s.BackupFolder = folder;
    ShowFolders(s);
}

void KeepBackups(AppState& s, int count)
{
    s.BackupsKept = count;
    Remember([&](UserConfig& config) { config.backupsKept = count; });
}
