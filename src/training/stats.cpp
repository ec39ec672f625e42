#include "training/stats.h"

#include "base/text_helpers.h"
#include "base/today.h"
#include "training/calendar.h"
#include "training/week_dates.h"

#include <algorithm>

// The counters are 32-bit and wrap like the sums they always were; the addition is done unsigned
// so that a hand-edited history with huge numbers cannot overflow a signed integer.
static void AddTo(int32_t& counter, int32_t value)
{
    counter = int32_t(uint32_t(counter) + uint32_t(value));
}

static bool IsBlankView(QStringView text)
{
    for (QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

// Runs once per stored day while the history loads, so it works on views and allocates nothing.
void AccumulateDayStats(AppState& s, const QString& text)
{
    TrainingStats& st = s.Stats;
    if (IsBlankView(text)) {
        AddTo(st.emptyDays, 1);
        AddTo(st.daysSinceTraining, 1);
        return;
    }
    AddTo(st.trainingDaysThisWeek, 1);
    st.daysSinceTraining = 0;
    QStringView rest(text);
    for (bool more = true; more;) {
        const qsizetype separator = rest.indexOf(u'\\');
        more = separator >= 0;
        const QStringView item = more ? rest.left(separator) : rest;
        rest = more ? rest.mid(separator + 1) : QStringView();
        AddTo(st.exerciseTotal, 1);
        const int32_t count = ParseInt(ItemField(item, 2));
        const int32_t amount = ParseInt(ItemField(item, 3));
        if (count > 0) {
            AddTo(st.setsTotal, count);
            AddTo(st.repsTotal, amount);
        }
    }
}

void ClassifyWeek(AppState& s)
{
    TrainingStats& st = s.Stats;
    const int32_t days = st.trainingDaysThisWeek;
    if (days >= 1 && days <= 2)
        AddTo(st.weeksWithTraining, 1);
    else if (days >= 3 && days <= 5)
        AddTo(st.weeksIntensive, 1);
    else if (days >= 6)
        AddTo(st.weeksExtreme, 1);
}

int32_t RestDays(const AppState& s)
{
    const QDate today = Today();
    const std::vector<QDate> mondays = WeekMondays(s, today);
    int32_t ahead = 0;
    for (size_t week = 0; week < mondays.size(); ++week) {
        for (int day = 0; day < 7; ++day) {
            if (mondays[week].addDays(day) >= today && IsBlank(s.TrainingHistory[week].days[size_t(day)].exercises))
                AddTo(ahead, 1);
        }
    }
    // A fresh history counted no empty day at all: nothing to take away from.
    return std::max(0, int32_t(uint32_t(s.Stats.emptyDays) - uint32_t(ahead)));
}

void CountAppendedWeek(AppState& s)
{
    AddTo(s.Stats.emptyDays, 7);
    AddTo(s.Stats.daysSinceTraining, 7);
}
