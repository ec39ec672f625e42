/*
 * Shows the save button's pictures during a save and its tooltip while it is off.
 */
#include "app/save_view.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"

void ShowSaving(const AppState& s)
{
    SetPictureImage(SaveButton, s.SavingImage);
}

void ShowSaved(const AppState& s)
{
    SetPictureImage(SaveButton, s.SavedImage);
    // The saved picture stays for 500 ms before the ordinary one returns.
    Pause(500);
    SetPictureImage(SaveButton, s.SaveImage);
}

void ExplainSaveButton(const AppState& s)
{
    QString why;
    // Profile editing is checked first. When neither mode is on, the tooltip is empty.
    if (s.ProfileEditing == 1)
        why = GetText(u"Access", u"SaveOffProfile");
    else if (s.PlanEditMode == 1)
        why = GetText(u"Access", u"SaveOffPlan");
    SetToolTip(SaveButton, why);
}
