#include "training/stats.h"

#include "app/widget_ids.h"
#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "training/calendar.h"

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

void CountAppendedWeek(AppState& s)
{
    AddTo(s.Stats.emptyDays, 7);
    AddTo(s.Stats.daysSinceTraining, 7);
}

static void FillReviewBox(AppState& s, int box, int week, int day)
{
    static constexpr WidgetId Lists[6] = {ReviewList1, ReviewList2, ReviewList3, ReviewList4, ReviewList5, ReviewList6};
    static constexpr WidgetId Titles[6] = {ReviewTitle1, ReviewTitle2, ReviewTitle3,
                                           ReviewTitle4, ReviewTitle5, ReviewTitle6};
    if (week < 0 || week >= int(s.TrainingHistory.size()) || day < 0 || day > 6)
        return;
    const QString text = GetDayExercises(s, week, day);
    if (!IsBlank(text)) {
        for (const QString& item : DayItems(text))
            AddItem(Lists[box - 1], -1, SplitField(item, 1, u'|'));
    }
    SetWidgetText(Titles[box - 1], FillPlaceholders(GetText(u"Days", s.DayKeys[day]), QString(), QString()));
}

// Box j shows the day j days before today: first the earlier days of the selected week, then,
// counting back from last Sunday, the week before it.
void FillReview(AppState& s)
{
    const int today = CurrentDayIndex(s);
    for (int box = 1; box <= today && box <= 6; ++box)
        FillReviewBox(s, box, s.SelectedWeek, s.SelectedDay - box);
    if (s.WeekCount <= 1)
        return;
    for (int box = today + 1; box <= 6; ++box)
        FillReviewBox(s, box, s.SelectedWeek - 1, 7 + today - box);
}
