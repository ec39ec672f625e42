#include "app/reset_view.h"

#include "app/color_scheme.h"
#include "app/widget_ids.h"
#include "lang/languages_view.h"
#include "lang/string_table.h"
#include "training/calendar_view.h"
#include "training/exercises_view.h"
#include "training/stats_view.h"

void ShowErasedData(AppState& s)
{
    SetPictureImage(ColorCheckBox, s.CheckOnImage);
    ApplyColorScheme(s);
    FillLanguageCombo(s);
    ShowLanguageNote(s);

    ShowDay(s, s.SelectedWeek, s.SelectedDay);
    FillWeekCombo(s);
    // The day list and the diary editor follow the new selection, so that neither shows a day or a
    // diary of the erased history (the editor would write its text back into the new week).
    SetState(DayList, s.SelectedDay);
    ShowDiary(s, s.SelectedWeek, s.SelectedDay);

    FillExerciseCombo(s);
    ShowSelectedExercise(s);
    ClearExerciseForm();
    SetExerciseDetailsDisabled(s, 1);

    ClearReview();
    FillReview(s);

    ClearItems(TodayPlanList);
    SetWidgetText(NotesEditor, QString());
}

void ShowResetStage(const AppState& s)
{
    static constexpr const char16_t* Keys[] = {u"Reset1", u"Reset2", u"Reset3", u"Reset4"};
    const int stage = s.ResetStage >= 0 && s.ResetStage < 4 ? s.ResetStage : 0;
    SetWidgetText(ResetLink, GetText(u"Options", Keys[stage]));
}
