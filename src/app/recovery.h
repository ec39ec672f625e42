// Unsaved work is never only in memory for long: a recovery copy (storage/recovery_copy.h) follows
// the unsaved changes, is written when the session ends or a signal ends the program, goes with every
// complete save and with "Don't save", and is offered back at the next start.
#pragma once

#include "app/app_state.h"

// How often the running program brings the copy up to date.
inline constexpr int RecoveryRefreshMilliseconds = 30000;

// The timer's tick: writes the copy when the unsaved changes differ from it, removes it when nothing
// is unsaved any more.
void RefreshRecoveryCopy(AppState& s);
// Writes the copy now when anything is unsaved (the session ends).
void WriteRecoveryCopyNow(AppState& s);
// After a complete save and after "Don't save".
void DropRecoveryCopy(AppState& s);
// At start-up, once the data files are loaded and before the window shows them: when a copy exists,
// asks whether to restore the changes it holds. Restore puts them into the records of s, where they
// are unsaved changes; Discard removes the copy. True when restored.
bool OfferRecoveryCopy(AppState& s);
