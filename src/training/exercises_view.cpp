/*
 * Moves catalogue data between AppState and the exercise widgets. It fills ExerciseCombo, copies
 * the chosen entry into the four form fields, reads those fields back as an ExerciseForm, and
 * flashes the add and delete buttons. The combo is filled in catalogue order, so a combo row
 * equals a catalogue index. DetailsDisabled in AppState remembers the state of the three detail
 * fields, so widgets are touched only when it changes.
 */
#include "training/exercises_view.h"

#include "app/widget_ids.h"

void FillExerciseCombo(AppState& s)
{
    ClearItems(ExerciseCombo);
    // An empty catalogue leaves the combo cleared, with no row selected.
    if (s.ExerciseCatalogue.empty())
        return;
    for (const ExerciseEntry& entry : s.ExerciseCatalogue)
        AddItem(ExerciseCombo, -1, ExerciseLabel(entry));
    // Selects the last row, so an exercise just appended shows as chosen after a refill: three
    // entries select row 2.
    SetState(ExerciseCombo, int(s.ExerciseCatalogue.size()) - 1);
}

void ShowSelectedExercise(AppState& s)
{
    const int row = GetState(ExerciseCombo);
    // A combo with no row (-1), or a row past the catalogue, leaves the form unchanged.
    if (row < 0 || row >= int(s.ExerciseCatalogue.size()))
        return;
    const ExerciseEntry& entry = s.ExerciseCatalogue[row];
    SetWidgetText(ExerciseNameField, entry.name);
    SetWidgetText(ExerciseCountField, QString::number(entry.count));
    SetWidgetText(ExerciseAmountField, QString::number(entry.amount));
    SetWidgetText(ExerciseDescrField, entry.description);
}

void SetUpExerciseForm()
{
    // The backslash escape makes this a two-character set: the bar and one backslash.
    const QString separators = QStringLiteral("|\\");
    SetRejectedCharacters(ExerciseNameField, separators);
    SetRejectedCharacters(ExerciseDescrField, separators);
}

void SetExerciseDetailsDisabled(AppState& s, int state)
{
    // If the stored state does not match the widgets, a call with the stored value changes
    // nothing.
    if (state == s.DetailsDisabled)
        return;
    // The name field is not in this list, so a name can still be typed while the details are
    // disabled.
    for (WidgetId id : {ExerciseCountField, ExerciseAmountField, ExerciseDescrField})
        SetDisabled(id, state);
    s.DetailsDisabled = state;
}

void ClearExerciseForm()
{
    for (WidgetId id : {ExerciseNameField, ExerciseCountField, ExerciseAmountField, ExerciseDescrField})
        SetWidgetText(id, QString());
}

int ChosenExercise()
{
    return GetState(ExerciseCombo);
}

ExerciseForm ReadExerciseForm()
{
    return {GetWidgetText(ExerciseNameField), GetWidgetText(ExerciseCountField), GetWidgetText(ExerciseAmountField),
            GetWidgetText(ExerciseDescrField)};
}

bool ExerciseNameEmpty()
{
    return GetWidgetText(ExerciseNameField).isEmpty();
}

void ShowExerciseFormRow(int index, const ExerciseForm& form)
{
    SetItemText(ExerciseCombo, index, ExerciseFormLabel(form));
    // Selecting the row again keeps the edited exercise chosen after its text changes.
    SetState(ExerciseCombo, index);
}

void FlashExerciseAdded(const AppState& s)
{
    FlashPicture(ExerciseAddButton, s.AddedImage, s.AddImage);
}

void FlashExerciseDeleted(const AppState& s)
{
    FlashPicture(ExerciseDeleteButton, s.DeletedImage, s.DeleteImage);
}
