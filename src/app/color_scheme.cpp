/*
 * Paints the window's widgets in the colours AppState holds, and keeps the page links marked for
 * the page on view. ApplyColorScheme sets SchemeColorsShown to 1 before it calls PaintLinks, so
 * the links take the scheme's text and link colours from then on; ShowPage calls PaintLinks again
 * on each page change. ToggleColorScheme flips ColorSchemeOn between 0 and 1 and paints only when
 * switching on.
 */
#include "app/color_scheme.h"

#include "app/widget_ids.h"

#include <initializer_list>
#include <utility>

// Gives every widget in ids the same colour for one kind, such as BackColor, FrontColor or
// LineColor.
static void Paint(std::initializer_list<WidgetId> ids, int kind, int color)
{
    for (WidgetId id : ids)
        SetColor(id, kind, color);
}

void PaintLinks(AppState& s)
{
    // Until ApplyColorScheme has run, SchemeColorsShown is not 1 and the platform's own text and
    // link colours are used.
    const bool scheme = s.SchemeColorsShown == 1;
    const int text = scheme ? s.NormalTextColor : PlatformColor(PlatformText);
    const int link = scheme ? s.LinkBlue : PlatformColor(PlatformLink);
    const std::pair<WidgetId, WidgetId> pageLinks[] = {
        {StartPage, StartLink}, {ReviewPage, ReviewLink},     {OptionsPage, OptionsLink},
        {InfoPage, InfoLink},   {ProgressPage, ProgressLink},
    };
    // The link of the page on view gets the text colour, so it reads as not a link; every other
    // page link gets the link colour.
    for (const auto& [page, pageLink] : pageLinks)
        SetColor(pageLink, FrontColor, page == s.ShownPage ? text : link);
    // These links lead to no page, so they are never marked as current and always take the link
    // colour.
    for (WidgetId id : {ResetLink, UpdatesLink, ExportLink, DataFolderLink, BackupFolderLink})
        SetColor(id, FrontColor, link);
}

void ApplyColorScheme(AppState& s)
{
    const int panel = s.PanelColor;
    const int field = s.FieldColor;
    const int bar = s.BarColor;
    // Set before PaintLinks below reads it, so the links use the scheme's colours from this
    // painting on.
    s.SchemeColorsShown = 1;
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
    // The link of the page on view is marked, whichever page that is.
    Paint({StartLink, ReviewLink, OptionsLink, InfoLink, ProgressLink}, BackColor, bar);
    PaintLinks(s);
    Paint({StartPage, ReviewPage, OptionsPage, InfoPage, DiaryLabel, PlanLink, ProfileLink, ProfileNameLabel,
           ProfileMottoLabel},
          BackColor, panel);
    Paint({TodayPlanList, DiaryEditor, NotesEditor}, BackColor, field);
    Paint({NotesLabel, ReviewTitle1, ReviewTitle2, ReviewTitle3, ReviewTitle4, ReviewTitle5, ReviewTitle6}, BackColor,
          panel);
    Paint({ReviewList1, ReviewList2, ReviewList3, ReviewList4, ReviewList5, ReviewList6}, BackColor, field);
    Paint({ColorLabel, LanguageLabel, ResetLink}, BackColor, panel);
    Paint({BackupEveryLabel, StoragesLabel, DataFolderLabel, BackupFolderLabel, BackupsKeptLabel, BackupsKeptUnitLabel,
           DataFolderLink, BackupFolderLink},
          BackColor, panel);
    Paint({BackupSpin, BackupsKeptSpin}, BackColor, field);
    Paint({AuthorLabel, ICQLabel, MailLabel, ReadmeLabel, SkypeLabel, VersionLabel, UpdatesLink}, BackColor, panel);
    // The statistics title link is painted in the normal text colour on the bar, not in the link
    // colour.
    Paint({StatsTitleLink}, FrontColor, s.NormalTextColor);
    Paint({StatsTitleLink}, BackColor, bar);
    Paint({CoachPanel}, BackColor, panel);
    Paint({StatsTitleBar}, BackColor, bar);
    Paint({AllWeeksLabel, WithTrainingLabel, IntensiveLabel, ExtremeLabel, AllExercisesLabel, RepsLabel, RoundsLabel,
           RestDaysLabel},
          BackColor, panel);
    Paint({CoachSpeech}, BackColor, s.White);
    Paint({ProgressPage, ExportLink}, BackColor, panel);
    Paint({ProgressChart}, BackColor, field);
}

void ToggleColorScheme(AppState& s)
{
    if (s.ColorSchemeOn == 0) {
        SetPictureImage(ColorCheckBox, s.CheckOnImage);
        ApplyColorScheme(s);
    } else {
        // Switching off repaints nothing: the platform colours return at the next start. The links
        // keep marking the page on view in the scheme's colours until then.
        SetPictureImage(ColorCheckBox, s.CheckOffImage);
    }
    // Flips between 0 and 1 after the branch, which tested the old value.
    s.ColorSchemeOn = 1 - s.ColorSchemeOn;
}
