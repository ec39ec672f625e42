#include "training/exercises.h"

#include "app/widget_ids.h"
#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "training/flash.h"
#include "training/tutorial_events.h"

void AddExercise(AppState& s, const QString& name, int32_t count, int32_t amount, const QString& description)
{
    s.ExerciseCatalogue.push_back({name, count, amount, description});
}

static bool IsExercise(const AppState& s, int index)
{
    return index >= 0 && index < int(s.ExerciseCatalogue.size());
}

void SetExercise(AppState& s, int index, const QString& name, int32_t count, int32_t amount, const QString& description)
{
    if (IsExercise(s, index))
        s.ExerciseCatalogue[index] = {name, count, amount, description};
}

void DeleteExercise(AppState& s, int index)
{
    if (!IsExercise(s, index))
        return;
    s.ExerciseCatalogue.erase(s.ExerciseCatalogue.begin() + index);
    FillExerciseCombo(s);
    ShowSelectedExercise(s);
}

// The combo row of an exercise from its texts; a count below 1 shows the amount as a distance.
static QString LabelText(const QString& name, int32_t count, const QString& countText, const QString& amountText,
                         const QString& description)
{
    if (count < 1)
        return name + QStringLiteral(": ") + amountText + QStringLiteral(" km | ") + description;
    return name + QStringLiteral(": ") + countText + QStringLiteral(" - ") + amountText + QStringLiteral(" | ") +
           description;
}

QString ExerciseLabel(const ExerciseEntry& entry)
{
    return LabelText(entry.name, entry.count, QString::number(entry.count), QString::number(entry.amount),
                     entry.description);
}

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
    if (!IsExercise(s, row))
        return;
    const ExerciseEntry& entry = s.ExerciseCatalogue[row];
    SetWidgetText(ExerciseNameField, entry.name);
    SetWidgetText(ExerciseCountField, QString::number(entry.count));
    SetWidgetText(ExerciseAmountField, QString::number(entry.amount));
    SetWidgetText(ExerciseDescrField, entry.description);
}

void ApplyExerciseForm(AppState& s)
{
    const int row = GetState(ExerciseCombo);
    if (!IsExercise(s, row))
        return;
    const QString name = GetWidgetText(ExerciseNameField);
    const QString countText = GetWidgetText(ExerciseCountField);
    const QString amountText = GetWidgetText(ExerciseAmountField);
    const QString description = GetWidgetText(ExerciseDescrField);
    const int32_t count = ParseInt(countText);
    SetExercise(s, row, name, count, ParseInt(amountText), description);
    // The row shows the texts as typed; the parsed numbers show once the combo is rebuilt.
    SetItemText(ExerciseCombo, row, LabelText(name, count, countText, amountText, description));
    SetState(ExerciseCombo, row);
}

void AddNewExercise(AppState& s)
{
    if (s.TutorialActive == 1 && s.TutorialStep == 1)
        RaiseTutorialEvent(s, QStringLiteral("ExerciseAdded"));
    AddExercise(s, GetText(u"Exercise", u"New"), -1, 0, QString());
    FillExerciseCombo(s);
    ShowSelectedExercise(s);
    SetExerciseDetailsDisabled(s, 0);
    FlashPicture(ExerciseAddButton, s.AddedImage, s.AddImage);
}

void DeleteSelectedExercise(AppState& s)
{
    DeleteExercise(s, GetState(ExerciseCombo));
    FlashPicture(ExerciseDeleteButton, s.DeletedImage, s.DeleteImage);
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
    for (WidgetId id : {ExerciseCountField, ExerciseAmountField, ExerciseDescrField})
        SetDisabled(id, state);
    s.DetailsDisabled = state;
}

void ClearExerciseForm()
{
    for (WidgetId id : {ExerciseNameField, ExerciseCountField, ExerciseAmountField, ExerciseDescrField})
        SetWidgetText(id, QString());
}
