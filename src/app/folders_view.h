// The folders on the Options page on screen: the data folder in use and the daily backups' folder,
// the dialogues that choose another, and the questions on the way.
#pragma once

#include "app/app_state.h"

// Shows both folders, each cut short in the middle where it is long, the whole path as tooltip.
void ShowFolders(const AppState& s);
// The folder chosen in the dialogue, starting in from; "" when cancelled.
QString AskDataFolder(const QString& from);
QString AskBackupFolder(const QString& from);
// Whether the unsaved changes may be saved before the data folder changes (else nothing changes).
bool AskSaveBeforeSwitch();

enum class DiaryThere
{
    Use,     // the diary already in the chosen folder
    Replace, // this diary, over the one there (kept first)
    Cancel,
};
// The chosen folder target already holds a diary: which one to use from now on.
DiaryThere AskAboutDiaryThere(const QString& target, const QString& old);
