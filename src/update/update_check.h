// The version check: one HTTP GET to a version server, and what the answer means for the update link.
#pragma once

#include "app/app_state.h"

// The second "|" field of the body of host's answer to a GET of path?query; errorValue when the
// server cannot be reached, does not answer in time, answers with a status other than 2xx, or
// sends a body in a transfer coding that is malformed or cannot be undone.
QString HttpGetValue(const QString& host, const QString& path, const QString& query, const QString& errorValue);
// What the update link says after the servers were asked ("Info" key) and the UpdateCheckState the
// next click starts from.
struct UpdateOutcome
{
    QStringView key;
    int nextState = 0;
};
// Asks the first version server, and the second when the first fails; keeps the answer in
// UpdateAnswer.
UpdateOutcome QueryVersionServers(AppState& s);
// The two version servers, "host" or "host:port"; build settings that tests may replace.
void SetVersionServers(const QString& first, const QString& second);
