/*
 * Gives screen readers a name for each main-window widget that shows no text of its own. Text and
 * Named read the names from the string table, Named from its "Access" group.
 * NameWidgetsForScreenReaders first gives the picture buttons their texts, then ties each label in
 * TiedLabels to its field, then sets the remaining names from a table built on each call.
 */
#include "app/accessible_names.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"

#include <utility>

namespace {

// GetText takes views, so each UTF-16 literal is wrapped as a QStringView.
QString Text(const char16_t* group, const char16_t* key)
{
    return GetText(QStringView(group), QStringView(key));
}

// All purely accessible names sit in the "Access" group; visible titles that are reused go through
// Text with their own group.
QString Named(const char16_t* key)
{
    return Text(u"Access", key);
}

// Label, then the field it names, as they stand beside each other on the window.
constexpr std::pair<WidgetId, WidgetId> TiedLabels[] = {
    {ExerciseNameLabel, ExerciseNameField},
    {ExerciseCountLabel, ExerciseCountField},
    {ExerciseDescrLabel, ExerciseDescrField},
    {AllWeeksLabel, AllWeeksValue},
    {WithTrainingLabel, WithTrainingValue},
    {IntensiveLabel, IntensiveValue},
    {ExtremeLabel, ExtremeValue},
    {AllExercisesLabel, AllExercisesValue},
    {RepsLabel, RepsValue},
    {RoundsLabel, RoundsValue},
    {RestDaysLabel, RestDaysValue},
    {NotesLabel, NotesEditor},
    {DiaryLabel, DiaryEditor},
    {ReviewTitle1, ReviewList1},
    {ReviewTitle2, ReviewList2},
    {ReviewTitle3, ReviewList3},
    {ReviewTitle4, ReviewList4},
    {ReviewTitle5, ReviewList5},
    {ReviewTitle6, ReviewList6},
    {LanguageLabel, LanguageCombo},
    {ColorLabel, ColorCheckBox},
    {BackupEveryLabel, BackupSpin},
    {DataFolderLabel, DataFolderField},
    {BackupFolderLabel, BackupFolderField},
    {ReadmeLabel, ReadmeEditor},
    {VersionLabel, VersionField},
    {AuthorLabel, AuthorField},
    {MailLabel, MailField},
    {SkypeLabel, SkypeField},
    {ICQLabel, ICQField},
};

} // namespace

void NameWidgetsForScreenReaders(const AppState& s)
{
    // The save button reuses the visible "Save" text of the Global group, so the screen reader
    // says the same word a sighted user reads.
    MakePictureButton(SaveButton, Text(u"Global", u"Save"));
    MakePictureButton(CalendarAddButton, Named(u"AddToDay"));
    MakePictureButton(CalendarDeleteButton, Named(u"RemoveFromDay"));
    MakePictureButton(ExerciseAddButton, Named(u"NewExercise"));
    MakePictureButton(ExerciseDeleteButton, Named(u"DeleteExercise"));
    // The colour check box gets no text, only the CheckOnImage picture from the state.
    MakePictureButton(ColorCheckBox, QString(), s.CheckOnImage);
    MakeLinkTitle(StatsTitleLink);
    // Pairs run label first, field second, as TiedLabels lists them.
    for (const auto& [label, field] : TiedLabels)
        TieLabel(label, field);

    // A runtime array rather than a constexpr one, because the names are looked up from the string
    // table, which is only known after loading.
    const std::pair<WidgetId, QString> names[] = {
        {CalendarPanel, Named(u"Calendar")},
        {WeekCombo, Named(u"Week")},
        {DayList, Named(u"Weekday")},
        {CalendarList, Named(u"DayExercises")},
        {ExerciseCombo, Named(u"Exercise")},
        {ExercisePanel, Text(u"Exercise", u"ExerciseTitle")},
        {ExerciseAmountField, Named(u"Amount")},
        {StatsTitleBar, Text(u"Stat", u"TabTitle")},
        {CoachPanel, Named(u"CoachPanel")},
        {CoachPicture, Named(u"Coach")},
        {BalloonPicture, Named(u"Balloon")},
        {TabBar, Named(u"Pages")},
        {TodayPlanList, Named(u"TodayPlan")},
        {AvatarPicture, Named(u"Avatar")},
        {ProfileNameField, Named(u"ProfileName")},
        {ProfileMottoField, Named(u"ProfileMotto")},
        {UpdateLinkField, Named(u"UpdateLink")},
        {ProgressMeasureCombo, Named(u"Measure")},
        {ProgressExerciseCombo, Named(u"Exercise")},
        {ProgressChart, Named(u"Chart")},
        // "Keep" beside it on the page; heard alone, the count says what it counts.
        {BackupsKeptSpin, Named(u"BackupsKept")},
        // Both say "Change…" on the page; heard alone, each says what it changes.
        {DataFolderLink, Text(u"Options", u"DataFolderTitle")},
        {BackupFolderLink, Text(u"Options", u"BackupFolderTitle")},
    };
    // Each widget is named once, in table order.
    for (const auto& [id, name] : names)
        SetAccessibleName(id, name);
}
