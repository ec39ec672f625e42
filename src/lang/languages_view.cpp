/*
 * Fills the language combo and the day list from AppState, and shows or hides the language note.
 * The combo selects the name equal to s.Language, or the first name when none matches. The day
 * list prefixes today's name with "-" only when TodayIndex is a valid index.
 */
#include "lang/languages_view.h"

#include "app/widget_ids.h"
#include "lang/string_table.h"

void FillLanguageCombo(AppState& s)
{
    ClearItems(LanguageCombo);
    if (s.LanguageNames.isEmpty())
        return;
    int selected = 0;
    for (int i = 0; i < s.LanguageNames.size(); ++i) {
        AddItem(LanguageCombo, -1, s.LanguageNames[i]);
        if (s.LanguageNames[i] == s.Language)
            selected = i;
    }
    SetState(LanguageCombo, selected);
}

void ShowLanguageNote(const AppState& s)
{
    SetHidden(LanguageNoteLabel, s.Language == s.ShownLanguage ? 1 : 0);
}

void FillDayList(AppState& s)
{
    ClearItems(DayList);
    for (const QString& key : s.DayKeys)
        AddItem(DayList, -1, GetText(u"Days", key));
    SetState(DayList, s.SelectedDay);
    if (s.TodayIndex >= 0 && s.TodayIndex < int(s.DayKeys.size()))
        SetItemText(DayList, s.TodayIndex, QLatin1Char('-') + GetText(u"Days", s.DayKeys[s.TodayIndex]));
}
