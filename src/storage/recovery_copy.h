// The recovery copy: unsaved changes as they are in memory, kept outside the data folder (in the
// working folder's state folder, base/state_folder.h) in the data files' own formats, so that a user
// can read them: saved/exercises.txt, saved/history.txt, saved/plan.txt, saved/notes.txt,
// saved/profile.txt and ini.ini below "recovery", and "about.txt" with the time they were written.
#pragma once

#include "app/app_state.h"

#include <QDateTime>

// Replaces the copy as a whole: the files go into "recovery.new", which takes the place of the old
// copy once complete. The version and day keys come from s. False when it could not be written.
bool WriteRecoveryCopy(const SavedData& data, const AppState& s);
// Whether a complete copy exists, and when it was written. A copy cut off before it was complete
// is removed.
bool FindRecoveryCopy(QDateTime* writtenAt = nullptr);
// Loads the copy into the records of s (history with its statistics, catalogue, plan, notes,
// profile, settings); false when it cannot be read.
bool ReadRecoveryCopy(AppState& s);
void RemoveRecoveryCopy();
