/*
 * Erases the data in memory on the third click of the reset link, and keeps the files' old
 * contents for the next save to copy aside.
 */
#include "app/reset.h"

#include "app/reset_view.h"
#include "lang/string_table.h"
#include "storage/erase_backup.h"
#include "training/calendar.h"

#include <QDateTime>

void EraseAllData(AppState& s)
{
    // The selection goes to today in week 0. After the history is cleared, the current week is
    // added as its only week.
    s.SelectedDay = s.TodayIndex;
    s.SelectedWeek = 0;
    s.ColorSchemeOn = 1;
    s.Language = QStringLiteral("English");
    s.TrainingHistory.clear();
    AddWeek(s, CurrentWeekStart());
    s.ExerciseCatalogue.clear();
    for (QString& plan : s.WeeklyPlan)
        plan.clear();
    s.NotesText.clear();
    // The files still hold the data; the next save keeps them in this folder before it writes.
    if (s.EraseBackupFolder.isEmpty())
        s.EraseBackupFolder = EraseBackupFolderName(QDateTime::currentDateTime());
}

void ResetAllData(AppState& s)
{
    // Decided before the stage moves on: the erase happens on the click made at stage 2.
    const bool erase = s.ResetStage == 2;
    if (erase) {
        EraseAllData(s);
        ShowErasedData(s);
    }
    // Stages go 0, 1, 2, 3, then back to 0; any other value also becomes 0. So the third click
    // erases, and the fourth starts over.
    s.ResetStage = s.ResetStage >= 0 && s.ResetStage < 3 ? s.ResetStage + 1 : 0;
    ShowResetStage(s);
    if (erase)
        ShowMessage(GetText(u"Options", u"ErasedTitle"), GetText(u"Options", u"Erased"), s.EraseBackupFolder, QString(),
                    false);
}
