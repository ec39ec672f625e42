// Erasing all data behind ResetLink, after two confirmations given by clicking the link again.
#include "app/color_scheme.h"
#include "app/save_all.h"
#include "app/widget_ids.h"
#include "lang/languages.h"
#include "lang/string_table.h"
#include "storage/erase_backup.h"
#include "training/calendar.h"
#include "training/exercises.h"
#include "training/stats.h"

static constexpr WidgetId ReviewLists[] = {ReviewList1, ReviewList2, ReviewList3,
                                           ReviewList4, ReviewList5, ReviewList6};
static constexpr WidgetId ReviewTitles[] = {ReviewTitle1, ReviewTitle2, ReviewTitle3,
                                            ReviewTitle4, ReviewTitle5, ReviewTitle6};

// Replaces the data in memory only; the files keep the old data until the next save. The profile,
// the settings of the backups, the tutorial and the statistics stay as they are.
static void EraseAllData(AppState& s)
{
    s.SelectedDay = s.TodayIndex;
    s.SelectedWeek = 0;

    s.ColorSchemeOn = 1;
    s.Language = QStringLiteral("English");
    SetPictureImage(ColorCheckBox, s.CheckOnImage);
    ApplyColorScheme(s);
    FillLanguageCombo(s);
    ShowLanguageNote(s);

    s.TrainingHistory.clear();
    s.WeekCount = 0;
    AddWeek(s, CurrentWeekStart());
    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    FillWeekCombo(s);
    // The day list and the diary editor follow the new selection, so that neither shows a day or a
    // diary of the erased history (the editor would write its text back into the new week).
    SetState(DayList, s.SelectedDay);
    ShowDiary(s, s.SelectedWeek, s.SelectedDay);

    s.ExerciseCatalogue.clear();
    FillExerciseCombo(s);
    ShowSelectedExercise(s);
    ClearExerciseForm();
    SetExerciseDetailsDisabled(s, 1);

    for (WidgetId list : ReviewLists)
        ClearItems(list);
    for (WidgetId title : ReviewTitles)
        SetWidgetText(title, GetText(u"Global", u"Empty"));
    FillReview(s);

    for (QString& plan : s.WeeklyPlan)
        plan.clear();
    ClearItems(TodayPlanList);
    s.NotesText.clear();
    SetWidgetText(NotesEditor, QString());
}

void ResetAllData(AppState& s)
{
    switch (s.ResetStage) {
    case 0:
        SetWidgetText(ResetLink, GetText(u"Options", u"Reset2"));
        s.ResetStage = 1;
        break;
    case 1:
        SetWidgetText(ResetLink, GetText(u"Options", u"Reset3"));
        s.ResetStage = 2;
        break;
    case 2:
        EraseAllData(s);
        SetWidgetText(ResetLink, GetText(u"Options", u"Reset4"));
        s.ResetStage = 3;
        // The files still hold the data; the next save keeps them in this folder before it writes.
        if (s.EraseBackupFolder.isEmpty())
            s.EraseBackupFolder = EraseBackupFolderName(QDateTime::currentDateTime());
        ShowMessage(GetText(u"Options", u"ErasedTitle"), GetText(u"Options", u"Erased"), s.EraseBackupFolder, QString(),
                    false);
        break;
    default:
        SetWidgetText(ResetLink, GetText(u"Options", u"Reset1"));
        s.ResetStage = 0;
        break;
    }
}
