#include "lang/languages.h"

#include "app/widget_ids.h"
#include "base/today.h"
#include "lang/string_table.h"

void FillDayList(AppState& s)
{
    ClearItems(DayList);
    for (const QString& key : s.DayKeys)
        AddItem(DayList, -1, GetText(u"Days", key));
    SetState(DayList, s.SelectedDay);
    if (s.TodayIndex >= 0 && s.TodayIndex < int(s.DayKeys.size()))
        SetItemText(DayList, s.TodayIndex, QLatin1Char('-') + GetText(u"Days", s.DayKeys[s.TodayIndex]));
}

QString TodayDayKey()
{
    static const QString keys[] = {QStringLiteral("Sunday"),    QStringLiteral("Monday"),   QStringLiteral("Tuesday"),
                                   QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                   QStringLiteral("Saturday")};
    // QDate counts Monday = 1 ... Sunday = 7; the day keys start with Sunday = 0.
    return keys[Today().dayOfWeek() % 7];
}

QString ComposeWindowTitle(const AppState& s)
{
    return GetText(u"Global", u"WinTitle") + FillPlaceholders(GetText(u"Days", TodayDayKey()), QString(), QString()) +
           QStringLiteral(" - ") + s.Version;
}
