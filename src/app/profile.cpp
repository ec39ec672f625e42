/*
 * Switches the profile between being shown and being edited, taking over the field texts when
 * editing ends.
 */
#include "app/profile.h"

#include "app/editors_view.h"
#include "app/profile_view.h"
#include "app/tutorial_events.h"

void SwitchProfileEditing(AppState& s)
{
    // Flips 0 to 1 and 1 to 0.
    s.ProfileEditing = 1 - s.ProfileEditing;
    if (s.ProfileEditing == 0) {
        s.ProfileName = s.EditedProfileName;
        s.ProfileMotto = s.EditedProfileMotto;
    }
}

void ToggleProfileEditing(AppState& s)
{
    // The field texts are taken first, so that ending the edit uses what is typed now.
    StoreProfileFieldTexts(s);
    SwitchProfileEditing(s);
    ShowProfileEditing(s);
    // The tutorial hears that a name was given only when editing ends.
    if (s.ProfileEditing == 0)
        RaiseTutorialEvent(s, TutorialEventId::NameGiven);
}
