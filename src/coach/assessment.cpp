/*
 * Builds the coach's daily message from the records: a greeting, a remark on the last training and
 * one on tomorrow's plan. The points these remarks add up pick a mood of neutral, smile or
 * negative.
 */
#include "base/text_helpers.h"
#include "coach/coach.h"
#include "lang/string_table.h"
#include "training/plan.h"

static QStringList ZurirTexts(std::initializer_list<QStringView> keys)
{
    QStringList texts;
    for (QStringView key : keys)
        texts.append(GetText(u"Zurir", key));
    return texts;
}

static QString Zurir(QStringView key)
{
    return GetText(u"Zurir", key);
}

int CountPlannedDays(const AppState& s)
{
    int days = 0;
    for (const QString& plan : s.WeeklyPlan) {
        if (!IsBlank(plan))
            ++days;
    }
    return days;
}

QString ComposeDailyAssessment(AppState& s)
{
    if (s.TutorialActive == 1)
        return FillPlaceholders(Zurir(u"Greeting"), BalloonLineBreak, QString());
    const QStringList scolding = ZurirTexts({u"Balls1", u"Balls2", u"Balls3"});
    const QStringList greetings = ZurirTexts({u"Hi1", u"Hi2", u"Hi3", u"Hi4", u"Hi5"});
    int score = 0;
    QString text = PickRandomLine(greetings) + BalloonLineBreak;

    // Whole days without training before today; negative when today or a later day of this week is trained.
    const int64_t idle = int64_t(s.Stats.daysSinceTraining) + s.TodayIndex - 7;
    if (idle <= 0) {
        text += Zurir(idle < 0 ? u"AlreadyTrained" : u"YesterdayTrained");
        ++score;
    } else if (idle == 1) {
        text += FillPlaceholders(Zurir(u"LastTrained"), QString::number(idle + 1), QString());
    } else {
        text += FillPlaceholders(Zurir(u"LongTrained"), QString::number(idle), QString());
        text += PickRandomLine(scolding);
        score -= 2;
    }

    // Sunday (6) wraps round to Monday (0).
    const int tomorrow = s.TodayIndex == 6 ? 0 : s.TodayIndex + 1;
    // Three or more non-blank days in WeeklyPlan count as a full plan.
    const bool fullPlan = CountPlannedDays(s) >= 3;
    if (IsBlank(GetPlanDay(s, tomorrow))) {
        text += Zurir(u"NoPlanTomorrow");
        text += Zurir(fullPlan ? u"Relax" : u"SmallPlan");
        score += fullPlan ? 1 : -1;
    } else {
        text += BalloonLineBreak + FillPlaceholders(Zurir(u"FollowingExercises"), PlanDayNames(s, tomorrow), QString());
        if (!fullPlan) {
            text += Zurir(u"SmallPlan2");
            --score;
        }
    }

    // The score runs from -3 to 2; only its sign picks the mood.
    s.CoachMood = score == 0  ? QStringLiteral("neutral")
                  : score > 0 ? QStringLiteral("smile")
                              : QStringLiteral("negative");
    return text;
}
