// Every text the coach says, shown in the balloon one after the other: the greeting, the six tutorial
// texts and the daily verdicts with each greeting and scolding line; and where the balloon's words
// must stand.
#pragma once

#include "app/tutorial_events.h"
#include "coach/coach_view.h"
#include "lang/string_table.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <array>
#include <functional>

// The area inside the outline of a balloon picture: from a point in the middle above its tail, the
// first dark pixel in each direction is the outline.
inline QRect InsideOutline(const QImage& balloon)
{
    const QPoint middle(balloon.width() / 2, balloon.height() / 4);
    auto outline = [&balloon](QPoint p) {
        const QColor c = balloon.pixelColor(p);
        return c.alpha() > 128 && c.lightness() < 160;
    };
    auto walk = [&](QPoint step) {
        QPoint p = middle;
        while (QRect(QPoint(), balloon.size()).contains(p + step) && !outline(p + step))
            p += step;
        return p;
    };
    return QRect(QPoint(walk({-1, 0}).x(), walk({0, -1}).y()), QPoint(walk({1, 0}).x(), walk({0, 1}).y()));
}

// Where the label draws its words, in its parent's coordinates.
inline QRect WordsRect(const QLabel* label)
{
    const QRect area = label->contentsRect();
    const QRect words =
        QFontMetrics(label->font()).boundingRect(area, int(label->alignment()) | Qt::TextWordWrap, label->text());
    return words.translated(label->pos());
}

// Whether the words keep 4 pixels off the outline on every side and stand centred between its left
// and right side; inside is InsideOutline in the label's parent's coordinates.
inline bool WordsStandInside(const QLabel* label, const QRect& inside)
{
    const QRect words = WordsRect(label);
    const int left = words.left() - inside.left(), right = inside.right() - words.right();
    return inside.adjusted(4, 4, -4, -4).contains(words) && qAbs(left - right) <= 1;
}

// Calls heard() after each text has been put into the balloon; the real window must be built.
inline void LetTheCoachSayEverything(AppState& s, const std::function<void()>& heard)
{
    using namespace Qt::Literals::StringLiterals;
    s.TodayIndex = 6; // tomorrow is Monday, the planned day
    s.ProfileName = u"Maximilian"_s;
    s.TutorialActive = 1;
    ShowDailyAssessment(s);
    heard();
    for (int event = 0; event < TutorialStepCount; ++event) {
        RaiseTutorialEvent(s, TutorialEventId(event));
        heard();
    }
    s.TutorialActive = 0;
    const QString planned = u"Bankdrücken|3|10|\\Kniebeugen|3|12|\\Klimmzüge|3|8|"_s;
    const std::array<QString, 7> tomorrowOnly{planned};
    const std::array<QString, 7> freeTomorrow{QString(), planned, planned, planned};
    for (const auto& plan : {tomorrowOnly, freeTomorrow, std::array<QString, 7>{}}) {
        s.WeeklyPlan = plan;
        for (int daysSinceTraining : {0, 1, 2, 9, 40}) {
            s.Stats.daysSinceTraining = daysSinceTraining;
            for (quint32 seed = 0; seed < 40; ++seed) {
                SeedRandom(seed);
                ShowDailyAssessment(s);
                heard();
            }
        }
    }
}
