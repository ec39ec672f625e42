#include "training/exercises_view.h"

#include "app/widget_ids.h"
#include "lang/decimal_separator.h"
#include "lang/string_table.h"

void FillExerciseCombo(AppState& s)
{
    ClearItems(ExerciseCombo);
    if (s.ExerciseCatalogue.empty())
        return;
    for (const ExerciseEntry& entry : s.ExerciseCatalogue)
        AddItem(ExerciseCombo, -1, ExerciseLabel(entry));
    SetState(ExerciseCombo, int(s.ExerciseCatalogue.size()) - 1);
}

void ShowSelectedExercise(AppState& s)
{
    const int row = GetState(ExerciseCombo);
    if (row < 0 || row >= int(s.ExerciseCatalogue.size()))
        return;
    const ExerciseEntry& entry = s.ExerciseCatalogue[row];
    SetWidgetText(ExerciseNameField, entry.name);
    SetWidgetText(ExerciseCountField, QString::number(entry.count));
    SetWidgetText(ExerciseAmountField, ShownNumber(entry.amount));
    SetWidgetText(ExerciseDescrField, entry.description);
    SetWidgetText(ExerciseWeightField, entry.weight ? ShownNumber(*entry.weight) : QString());
    ShowExerciseFormCheck(s, row, ExerciseFormCheck());
}

void SetUpExerciseForm()
{
    const QString separators = QStringLiteral("|\\");
    SetRejectedCharacters(ExerciseNameField, separators);
    SetRejectedCharacters(ExerciseDescrField, separators);
}

void SetExerciseDetailsDisabled(AppState& s, int state)
{
    if (state == s.DetailsDisabled)
        return;
    for (WidgetId id : {ExerciseCountField, ExerciseAmountField, ExerciseDescrField, ExerciseWeightField})
        SetDisabled(id, state);
    s.DetailsDisabled = state;
}

void ClearExerciseForm()
{
    for (WidgetId id :
         {ExerciseNameField, ExerciseCountField, ExerciseAmountField, ExerciseDescrField, ExerciseWeightField})
        SetWidgetText(id, QString());
}

int ChosenExercise()
{
    return GetState(ExerciseCombo);
}

ExerciseForm ReadExerciseForm()
{
    return {GetWidgetText(ExerciseNameField), GetWidgetText(ExerciseCountField), GetWidgetText(ExerciseAmountField),
            GetWidgetText(ExerciseDescrField), GetWidgetText(ExerciseWeightField)};
}

bool ExerciseNameEmpty()
{
    return GetWidgetText(ExerciseNameField).isEmpty();
}

void ShowExerciseRow(const AppState& s, int index)
{
    if (index < 0 || index >= int(s.ExerciseCatalogue.size()))
        return;
    SetItemText(ExerciseCombo, index, ExerciseLabel(s.ExerciseCatalogue[size_t(index)]));
    SetState(ExerciseCombo, index);
}

// A refused field is marked in the colours of the program's other marks, whatever the scheme: it
// says that what it shows is not what is stored.
static void MarkNumberField(const AppState& s, WidgetId field, NumberCheck check, const QString& kept, int minimum)
{
    const bool refused = check != NumberCheck::Accepted;
    const bool scheme = s.SchemeColorsShown == 1;
    if (refused) {
        SetColor(field, FrontColor, s.MarkColor);
        SetColor(field, BackColor, s.MarkBackColor);
    } else if (GetWidgetInfo(field).backColor == s.MarkBackColor) {
        SetColor(field, FrontColor, scheme ? s.NormalTextColor : PlatformColor(PlatformText));
        SetColor(field, BackColor, scheme ? s.FieldColor : PlatformColor(PlatformField));
    }
    QString tip;
    if (check == NumberCheck::NotANumber)
        tip = FillPlaceholders(GetText(u"Exercise", u"NotANumber"), kept, QString());
    else if (check == NumberCheck::NotWhole)
        tip = FillPlaceholders(GetText(u"Exercise", u"NotWhole"), kept, QString());
    else if (check == NumberCheck::OutOfRange)
        tip = FillPlaceholders(GetText(u"Exercise", u"OutOfRange"), QString::number(minimum),
                               QString::number(MaxFormNumber));
    SetToolTip(field, tip);
}

void ShowExerciseFormCheck(const AppState& s, int index, const ExerciseFormCheck& check)
{
    if (index < 0 || index >= int(s.ExerciseCatalogue.size()))
        return;
    const ExerciseEntry& entry = s.ExerciseCatalogue[size_t(index)];
    MarkNumberField(s, ExerciseCountField, check.count, QString::number(entry.count), MinFormCount);
    MarkNumberField(s, ExerciseAmountField, check.amount, ShownNumber(entry.amount), 0);
    MarkNumberField(s, ExerciseWeightField, check.weight, entry.weight ? ShownNumber(*entry.weight) : QString(), 0);
}

void FlashExerciseAdded(const AppState& s)
{
    FlashPicture(ExerciseAddButton, s.AddedImage, s.AddImage);
}

void FlashExerciseDeleted(const AppState& s)
{
    FlashPicture(ExerciseDeleteButton, s.DeletedImage, s.DeleteImage);
}
