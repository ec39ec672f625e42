// The update link of the info page: asks the version servers, then leads the user step by step to
// the download link, which is only shown, never opened. While the servers are asked the link says
// so, and the window stays alive but takes no input.
#include "update/update_check.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "ui/widgets.h"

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

// A script's answer often ends with a line break; spaces, tabs, CR and LF around the value are no
// part of it.
QString TrimBlanks(const QString& text)
{
    const auto blank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

QString AskVersionServer(const QString& server, const AppState& s)
{
    return TrimBlanks(HttpGetValue(server, QStringLiteral("/version_control.php"), QStringLiteral("v=") + s.Version,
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
        SetWidgetText(UpdatesLink, GetText(u"Info", u"Updates6"));
        SetBusy(1);
        QueryVersionServers(s);
        SetBusy(0);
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
