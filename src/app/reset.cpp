#include "app/reset.h"

#include "app/reset_view.h"
#include "training/calendar.h"

void EraseAllData(AppState& s)
{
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
}

void ResetAllData(AppState& s)
{
    if (s.ResetStage == 2) {
        EraseAllData(s);
        ShowErasedData(s);
    }
    s.ResetStage = s.ResetStage >= 0 && s.ResetStage < 3 ? s.ResetStage + 1 : 0;
    ShowResetStage(s);
}
