/*
 * Puts the folder part of the Options page on screen and asks its questions, with every text taken
 * from the Options group of the string table. ShowFolders gets the data folder from the storage
 * layer, not from s, and derives the backup path from s.BackupFolder. The question helpers turn a
 * box answer into a bool or a DiaryThere.
 */
#include "app/folders_view.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "storage/daily_backups.h"
#include "storage/data_folder.h"
#include "ui/widgets.h"

namespace {

QString Text(const char16_t* key)
{
    return GetText(u"Options", QStringView(key));
}

} // namespace

void ShowFolders(const AppState& s)
{
    ShowPath(DataFolderField, DataFolderInUse());
    ShowPath(BackupFolderField, DailyBackupPath(s.BackupFolder));
}

QString AskDataFolder(const QString& from)
{
    return AskFolderName(Text(u"DataFolderTitle"), from);
}

QString AskBackupFolder(const QString& from)
{
    return AskFolderName(Text(u"BackupFolderTitle"), from);
}

bool AskSaveBeforeSwitch()
{
    // The fifth argument is true here, while the import questions pass false. Only AnswerAccept
    // means the changes may be saved first.
    return ShowChoiceBox(Text(u"DataFolderTitle"), Text(u"SaveFirst"), Text(u"SaveAndSwitch"),
                         GetText(u"Global", u"Cancel"), true) == AnswerAccept;
}

DiaryThere AskAboutDiaryThere(const QString& target, const QString& old)
{
    // FillPlaceholders puts target and old into the HoldsData text, in that order.
    const int answer = ShowQuestionBox(Text(u"HoldsDataTitle"), FillPlaceholders(Text(u"HoldsData"), target, old),
                                       Text(u"UseThere"), Text(u"ReplaceThere"), GetText(u"Global", u"Cancel"));
    switch (answer) {
    case AnswerAccept:
        return DiaryThere::Use;
    case AnswerDiscard:
        return DiaryThere::Replace;
    // Any answer other than accept or discard, the Cancel button included, becomes
    // DiaryThere::Cancel, so nothing changes.
    default:
        return DiaryThere::Cancel;
    }
}
