/*
 * Keeps a recovery copy that follows the unsaved changes. RecoveryData holds what was last written
 * and RecoveryCopyWritten whether a copy exists, so unchanged data are not written again.
 */
#include "app/recovery.h"

#include "app/editors_view.h"
#include "app/recovery_view.h"
#include "app/unsaved_changes.h"
#include "storage/recovery_copy.h"

static void WriteCopy(AppState& s, const SavedData& data)
{
    // Data already in the copy are not written again.
    if (s.RecoveryCopyWritten == 1 && data == s.RecoveryData)
        return;
    // On failure the state stays as it was, so the next call tries again.
    if (WriteRecoveryCopy(data, s)) {
        s.RecoveryData = data;
        s.RecoveryCopyWritten = 1;
    }
}

void RefreshRecoveryCopy(AppState& s)
{
    // Does nothing before start-up has finished.
    if (s.StartedUp != 1)
        return;
    StoreEditorTexts(s);
    const SavedData data = CurrentData(s);
    // Nothing is unsaved, so the copy goes.
    if (data == s.Saved)
        DropRecoveryCopy(s);
    else
        WriteCopy(s, data);
}

void WriteRecoveryCopyNow(AppState& s)
{
    if (s.StartedUp != 1)
        return;
    StoreEditorTexts(s);
    const SavedData data = CurrentData(s);
    // Unlike the timer's tick, this never removes a copy.
    if (!(data == s.Saved))
        WriteCopy(s, data);
}

void DropRecoveryCopy(AppState& s)
{
    // Only a copy written or restored in this run is removed.
    if (s.RecoveryCopyWritten == 0)
        return;
    RemoveRecoveryCopy();
    s.RecoveryCopyWritten = 0;
    s.RecoveryData = SavedData();
}

bool OfferRecoveryCopy(AppState& s)
{
    QDateTime writtenAt;
    if (!FindRecoveryCopy(&writtenAt))
        return false;
    const bool restore = AskRestoreRecoveryCopy(writtenAt);
    // When restore is chosen but reading fails, the copy stays on disk and false is returned.
    if (restore && ReadRecoveryCopy(s)) {
        s.RecoveryCopyWritten = 1; // follows the restored changes from here on
        return true;
    }
    if (!restore)
        RemoveRecoveryCopy();
    return false;
}
