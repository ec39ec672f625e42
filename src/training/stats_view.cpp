/*
 * Fills six review boxes, each a list with a title, with the exercise names of the days before the
 * selected day. Where the selected week runs out, it counts back into the week before.
 */
#include "training/stats_view.h"

#include "app/widget_ids.h"
#include "base/text_helpers.h"
#include "lang/string_table.h"
#include "training/calendar.h"

static constexpr WidgetId ReviewLists[6] = {ReviewList1, ReviewList2, ReviewList3,
                                            ReviewList4, ReviewList5, ReviewList6};
static constexpr WidgetId ReviewTitles[6] = {ReviewTitle1, ReviewTitle2, ReviewTitle3,
                                             ReviewTitle4, ReviewTitle5, ReviewTitle6};

static void FillReviewBox(AppState& s, int box, int week, int day)
{
    // Days outside the history or the week are skipped, and the box stays as it was.
    if (week < 0 || week >= int(s.TrainingHistory.size()) || day < 0 || day > 6)
        return;
    const QString text = GetDayExercises(s, week, day);
    if (!IsBlank(text)) {
        for (const QString& item : DayItems(text))
            AddItem(ReviewLists[box - 1], -1, SplitField(item, 1, u'|'));
    }
    // The title names the weekday even when the day is blank and its list stays empty.
    SetWidgetText(ReviewTitles[box - 1], FillPlaceholders(GetText(u"Days", s.DayKeys[day]), QString(), QString()));
}

// Box j shows the day j days before today: first the earlier days of the selected week, then,
// counting back from last Sunday, the week before it.
void FillReview(AppState& s)
{
    const int today = CurrentDayIndex();
    // With today index 3 and that day selected, boxes 1 to 3 show days 2, 1 and 0 of the selected
    // week. Boxes 4 to 6 then show days 6, 5 and 4 of the week before.
    for (int box = 1; box <= today && box <= 6; ++box)
        FillReviewBox(s, box, s.SelectedWeek, s.SelectedDay - box);
    // With no earlier week, the remaining boxes are left untouched.
    if (WeekCount(s) <= 1)
        return;
    for (int box = today + 1; box <= 6; ++box)
        FillReviewBox(s, box, s.SelectedWeek - 1, 7 + today - box);
}

void ClearReview()
{
    for (WidgetId list : ReviewLists)
        ClearItems(list);
    for (WidgetId title : ReviewTitles)
        SetWidgetText(title, GetText(u"Global", u"Empty"));
}
