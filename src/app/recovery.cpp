#include "app/recovery.h"

#include "app/single_copy.h"
#include "app/unsaved_changes.h"
#include "lang/string_table.h"
#include "storage/recovery_copy.h"

#include <cstdio>
#include <unistd.h>

static void WriteCopy(AppState& s, const SavedData& data)
{
    if (s.RecoveryCopyWritten == 1 && data == s.RecoveryData)
        return;
    if (WriteRecoveryCopy(data, s)) {
        s.RecoveryData = data;
        s.RecoveryCopyWritten = 1;
    }
}

void RefreshRecoveryCopy(AppState& s)
{
    if (s.StartedUp != 1)
        return;
    const SavedData data = CurrentData(s);
    if (data == s.Saved)
        DropRecoveryCopy(s);
    else
        WriteCopy(s, data);
}

void WriteRecoveryCopyNow(AppState& s)
{
    if (s.StartedUp != 1)
        return;
    const SavedData data = CurrentData(s);
    if (!(data == s.Saved))
        WriteCopy(s, data);
}

void DropRecoveryCopy(AppState& s)
{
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
    const QString when = writtenAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const int answer = ShowChoiceBox(GetText(u"Global", u"RecoveryTitle"),
                                     FillPlaceholders(GetText(u"Global", u"Recovery"), when, QString()),
                                     GetText(u"Global", u"Restore"), GetText(u"Global", u"Discard"), true);
    if (answer == AnswerAccept && ReadRecoveryCopy(s)) {
        s.RecoveryCopyWritten = 1; // follows the restored changes from here on
        return true;
    }
    if (answer != AnswerAccept)
        RemoveRecoveryCopy();
    return false;
}

void WatchForTheEnd(AppState& s)
{
    WatchEndSignals([&s] {
        WriteRecoveryCopyNow(s);
        UnlockWorkingFolder();
        std::fflush(nullptr);
        // The toolkit may be inside a message box here: nothing of it is torn down, the process ends.
        ::_exit(0);
    });
    WatchSessionEnd([&s] { WriteRecoveryCopyNow(s); });
}
