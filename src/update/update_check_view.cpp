/*
 * Each click on the update link moves through UpdateCheckState: state 0 asks the version servers
 * while the window is kept alive and shows the outcome, later states show follow-up texts, and
 * state 3 replaces the link with a field holding the server's answer.
 */
#include "update/update_check_view.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "update/update_check.h"
#include "update/waiting.h"

static void ShowOutcome(AppState& s, QStringView key, int nextState)
{
    SetWidgetText(UpdatesLink, GetText(u"Info", key));
    s.UpdateCheckState = nextState;
}

void CheckForUpdates(AppState& s)
{
    switch (s.UpdateCheckState) {
    case 0: {
        SetWidgetText(UpdatesLink, GetText(u"Info", u"Updates6"));
        SetBusy(1);
        // Installed only for the length of the query and removed right after it.
        SetWaitingHandler(KeepWindowAlive);
        const UpdateOutcome outcome = QueryVersionServers(s);
        SetWaitingHandler(nullptr);
        ShowOutcome(s, outcome.key, outcome.nextState);
        SetBusy(0);
        break;
    }
    case 1:
        ShowOutcome(s, u"Updates1", 0);
        break;
    case 2:
        ShowOutcome(s, u"Updates5", 3);
        break;
    case 3:
        SetWidgetText(UpdateLinkField, s.UpdateAnswer);
        SetHidden(UpdatesLink, 1);
        SetHidden(UpdateLinkField, 0);
        break;
    }
}
