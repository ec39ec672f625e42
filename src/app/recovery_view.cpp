#include "app/recovery_view.h"

#include "app/recovery.h"
#include "app/single_copy.h"
#include "lang/string_table.h"
#include "ui/widgets.h"

#include <cstdio>
#include <unistd.h>

bool AskRestoreRecoveryCopy(const QDateTime& writtenAt)
{
    const QString when = writtenAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return ShowChoiceBox(GetText(u"Global", u"RecoveryTitle"),
                         FillPlaceholders(GetText(u"Global", u"Recovery"), when, QString()),
                         GetText(u"Global", u"Restore"), GetText(u"Global", u"Discard"), true) == AnswerAccept;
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
