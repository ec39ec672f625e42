#include "app/color_scheme.h"

#include "app/widget_ids.h"

#include <initializer_list>

static void Paint(std::initializer_list<WidgetId> ids, int kind, int color)
{
    for (WidgetId id : ids)
        SetColor(id, kind, color);
}

void ApplyColorScheme(AppState& s)
{
    const int panel = s.PanelColor;
    const int field = s.FieldColor;
    const int bar = s.BarColor;
    SetWindowColor(s.WindowColor);
    Paint({CalendarPanel}, BackColor, panel);
    Paint({CalendarList}, BackColor, field);
    Paint({CalendarList}, LineColor, s.GridLineColor);
    Paint({DayList}, BackColor, field);
    Paint({ExercisePanel, ExerciseNameLabel, ExerciseCountLabel, ExerciseDividerLabel, ExerciseDescrLabel,
           ExerciseTitleLabel},
          BackColor, panel);
    Paint({ExerciseNameField, ExerciseAmountField, ExerciseCountField, ExerciseDescrField}, BackColor, field);
    Paint({TabBar}, BackColor, bar);
    Paint({StartLink}, FrontColor, s.NormalTextColor);
    Paint({StartLink}, BackColor, bar);
    for (WidgetId link : {ReviewLink, OptionsLink, InfoLink, ProgressLink}) {
        SetColor(link, FrontColor, s.LinkBlue);
        SetColor(link, BackColor, bar);
    }
    Paint({StartPage, ReviewPage, OptionsPage, InfoPage, DiaryLabel, PlanLink, ProfileLink, ProfileNameLabel,
           ProfileMottoLabel},
          BackColor, panel);
    Paint({TodayPlanList, DiaryEditor, NotesEditor}, BackColor, field);
    Paint({NotesLabel, ReviewTitle1, ReviewTitle2, ReviewTitle3, ReviewTitle4, ReviewTitle5, ReviewTitle6}, BackColor,
          panel);
    Paint({ReviewList1, ReviewList2, ReviewList3, ReviewList4, ReviewList5, ReviewList6}, BackColor, field);
    Paint({ColorLabel, LanguageLabel, ResetLink}, BackColor, panel);
    Paint({ResetLink}, FrontColor, s.LinkBlue);
    Paint({BackupEveryLabel, StoragesLabel, DataFolderLabel, BackupFolderLabel, BackupsKeptLabel, BackupsKeptUnitLabel,
           DataFolderLink, BackupFolderLink},
          BackColor, panel);
    Paint({DataFolderLink, BackupFolderLink}, FrontColor, s.LinkBlue);
    Paint({BackupSpin, BackupsKeptSpin}, BackColor, field);
    Paint({AuthorLabel, ICQLabel, MailLabel, ReadmeLabel, SkypeLabel, VersionLabel, UpdatesLink}, BackColor, panel);
    Paint({StatsTitleLink}, FrontColor, s.NormalTextColor);
    Paint({StatsTitleLink}, BackColor, bar);
    Paint({CoachPanel}, BackColor, panel);
    Paint({StatsTitleBar}, BackColor, bar);
    Paint({AllWeeksLabel, WithTrainingLabel, IntensiveLabel, ExtremeLabel, AllExercisesLabel, RepsLabel, RoundsLabel,
           RestDaysLabel},
          BackColor, panel);
    Paint({CoachSpeech}, BackColor, s.White);
    Paint({ProgressPage, ExportLink}, BackColor, panel);
    Paint({ExportLink}, FrontColor, s.LinkBlue);
    Paint({ProgressChart}, BackColor, field);
}

void ToggleColorScheme(AppState& s)
{
    if (s.ColorSchemeOn == 0) {
        SetPictureImage(ColorCheckBox, s.CheckOnImage);
        ApplyColorScheme(s);
    } else {
        // Switching off repaints nothing: the platform colours return at the next start.
        SetPictureImage(ColorCheckBox, s.CheckOffImage);
    }
    s.ColorSchemeOn = 1 - s.ColorSchemeOn;
}
