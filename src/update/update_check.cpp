// Asking the two version servers in turn, and what the answer means for the update link.
#include "update/update_check.h"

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

} // namespace

UpdateOutcome QueryVersionServers(AppState& s)
{
    const QString error = QStringLiteral("Error");
    const QString current = QStringLiteral("1");
    s.UpdateAnswer = AskVersionServer(VersionServers().first, s);
    if (s.UpdateAnswer == current)
        return {u"Updates2", 1};
    if (s.UpdateAnswer != error)
        return {u"Updates4", 2};
    s.UpdateAnswer = AskVersionServer(VersionServers().second, s);
    if (s.UpdateAnswer == current)
        return {u"Updates2", 1};
    if (s.UpdateAnswer == error)
        return {u"Updates3", 1};
    return {u"Updates4", 3};
}

void SetVersionServers(const QString& first, const QString& second)
{
    VersionServers() = {first, second};
}
