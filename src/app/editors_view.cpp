/*
 * Copies the texts of the editors and profile fields into AppState.
 */
#include "app/editors_view.h"

#include "app/widget_ids.h"
#include "training/calendar_view.h"

void StoreNotesEditorText(AppState& s)
{
    s.NotesText = GetWidgetText(NotesEditor);
}

void StoreProfileFieldTexts(AppState& s)
{
    s.EditedProfileName = GetWidgetText(ProfileNameField);
    s.EditedProfileMotto = GetWidgetText(ProfileMottoField);
}

void StoreEditorTexts(AppState& s)
{
    StoreDiaryEditorText(s);
    StoreNotesEditorText(s);
    // Outside the profile's edit mode its fields are not read, so their texts never reach the
    // records then.
    if (s.ProfileEditing == 1)
        StoreProfileFieldTexts(s);
}
