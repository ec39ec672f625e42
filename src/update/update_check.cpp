// The update link of the info page: asks the version servers, then leads the user step by step to
// the download link, which is only shown, never opened.
#include "update/update_check.h"

#include "app/widget_ids.h"
#include "base/text_helpers.h"
#include "lang/string_table.h"

namespace {

struct VersionServerPair
{
    QString first = QStringLiteral(TREVAMO_VERSION_SERVER_1);
    QString second = QStringLiteral(TREVAMO_VERSION_SERVER_2);
};

VersionServerPair& VersionServers()
{
    static VersionServerPair servers;
    return servers;
}

QString AskVersionServer(const QString& server, const AppState& s)
{
    return TrimSpaces(HttpGetValue(server, QStringLiteral("/version_control.php"), QStringLiteral("v=") + s.Version,
                                   QStringLiteral("Error")));
}

void ShowOutcome(AppState& s, QStringView key, int nextState)
{
    SetWidgetText(UpdatesLink, GetText(u"Info", key));
    s.UpdateCheckState = nextState;
}

void QueryVersionServers(AppState& s)
{
    const QString error = QStringLiteral("Error");
    const QString current = QStringLiteral("1");
    s.UpdateAnswer = AskVersionServer(VersionServers().first, s);
    if (s.UpdateAnswer == current) {
        ShowOutcome(s, u"Updates2", 1);
        return;
    }
    if (s.UpdateAnswer != error) {
        ShowOutcome(s, u"Updates4", 2);
        return;
    }
    s.UpdateAnswer = AskVersionServer(VersionServers().second, s);
    if (s.UpdateAnswer == current)
        ShowOutcome(s, u"Updates2", 1);
    else if (s.UpdateAnswer == error)
        ShowOutcome(s, u"Updates3", 1);
    else
        ShowOutcome(s, u"Updates4", 3);
}

} // namespace

void SetVersionServers(const QString& first, const QString& second)
{
    VersionServers() = {first, second};
}

void CheckForUpdates(AppState& s)
{
    switch (s.UpdateCheckState) {
    case 0:
        QueryVersionServers(s);
        break;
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
