// The version check: one HTTP GET to a version server, and its outcome on the info page.
#pragma once

#include "app/app_state.h"

QString HttpGetValue(const QString& host, const QString& path, const QString& query, const QString& errorValue);
// The value of a whole HTTP response: the second "|" field of the body behind the header.
QString AnswerValue(const QByteArray& response);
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
