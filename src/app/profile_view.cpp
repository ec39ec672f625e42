/*
 * Shows the profile in its current mode: labels or fields, and with the rest of the window
 * disabled while it is edited.
 */
#include "app/profile_view.h"

#include "app/save_view.h"
#include "app/widget_ids.h"
#include "lang/string_table.h"

void ShowProfileEditing(const AppState& s)
{
    // e serves directly as the hidden and disabled flag: labels are hidden at 1, fields at 0.
    const int e = s.ProfileEditing;
    SetHidden(ProfileMottoLabel, e);
    SetHidden(ProfileMottoField, 1 - e);
    SetHidden(ProfileNameLabel, e);
    SetHidden(ProfileNameField, 1 - e);
    for (WidgetId id : {TabBar, CalendarPanel, PlanLink, SaveButton, ExercisePanel})
        SetDisabled(id, e);
    // The save button gets its ordinary picture again, and a tooltip that says why it is off.
    SetPictureImage(SaveButton, s.SaveImage);
    ExplainSaveButton(s);
    // The picture is chosen by a click on it while the profile is edited: by keyboard too.
    if (e == 1)
        MakePictureButton(AvatarPicture, GetText(u"Access", u"Avatar"));
    else
        MakePicturePlain(AvatarPicture);
    // The labels are filled only when editing ends; while editing they are hidden.
    if (e == 0) {
        SetWidgetText(ProfileNameLabel, s.ProfileName);
        SetWidgetText(ProfileMottoLabel, s.ProfileMotto);
    }
    SetWidgetText(ProfileLink, GetText(u"Start", e == 1 ? u"Profile2" : u"Profile"));
    // The link colour changes only while the colour scheme is on.
    if (s.ColorSchemeOn == 1)
        SetColor(ProfileLink, FrontColor, e == 1 ? AppState::MarkColor : AppState::NormalTextColor);
}
