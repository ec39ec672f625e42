// Weeks as a user fills them, for the benchmarks: training on four days with two to four items each
// (one a distance, one with a comma, one with quotes), and a diary on the Wednesday of every third
// week. weekStart is left to the caller.
#pragma once

#include "training/records.h"

#include <vector>

inline std::vector<TrainingWeek> GeneratedWeeks(int weeks)
{
    const QString items[] = {QStringLiteral("Kniebeugen|4|12|langsam, tief"), QStringLiteral("Laufen|-1|8|Uferweg"),
                             QStringLiteral("Liegestütze|3|20|"), QStringLiteral("Klimmzüge|5|6|breiter \"Griff\"")};
    std::vector<TrainingWeek> history(static_cast<size_t>(weeks));
    for (int w = 0; w < weeks; ++w) {
        TrainingWeek& week = history[size_t(w)];
        for (int day : {0, 2, 4, 5}) {
            QString text;
            for (int i = 0; i < 2 + (w + day) % 3; ++i)
                text += (i ? QStringLiteral("\\") : QString()) + items[(w + day + i) % 4];
            week.days[size_t(day)].exercises = text;
        }
        if (w % 3 == 0)
            week.days[2].diary = QStringLiteral("Gut geschlafen, Beine noch schwer.\r\nMorgen Ruhetag.");
    }
    return history;
}
