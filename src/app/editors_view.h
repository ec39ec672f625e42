// The editors and fields whose text the records take over on their events.
#pragma once

#include "app/app_state.h"

// NotesText takes the text of NotesEditor.
void StoreNotesEditorText(AppState& s);
// EditedProfileName and EditedProfileMotto take the texts of the profile fields.
void StoreProfileFieldTexts(AppState& s);
// The notes, the diary and the profile being edited as the editors and fields show them, before a
// save or the close check: a click on the save picture or the close box takes no focus, so the
// editors' own events may not have come yet.
void StoreEditorTexts(AppState& s);
