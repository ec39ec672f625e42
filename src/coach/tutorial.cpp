#include "app/widget_ids.h"
#include "coach/coach.h"
#include "lang/string_table.h"

#include <array>

namespace {

struct Marking
{
    WidgetId widget;
    int kind;
    int color;
};

enum class Filled
{
    Nothing,
    Name,
    NameAndBreak
};

struct TutorialStepInfo
{
    QStringView event;
    QStringView text; // key in group Zurir
    Filled filled;
    QStringView mood; // empty: the mood stays
    std::array<Marking, 2> markings;
    int markingCount;
};

// Step i answers event i and leaves TutorialStep at i + 1; the last one ends the tutorial.
const std::array<TutorialStepInfo, 6> Steps{{
    {u"NameGiven",
     u"Tutorial1",
     Filled::NameAndBreak,
     u"arrogant",
     {{{ExerciseTitleLabel, FrontColor, AppState::MarkColor}}},
     1},
    {u"ExerciseAdded",
     u"Tutorial2",
     Filled::Nothing,
     u"smile2",
     {{{CalendarPanel, BackColor, AppState::MarkBackColor},
       {ExerciseTitleLabel, FrontColor, AppState::NormalTextColor}}},
     2},
    {u"CalendarAdded",
     u"Tutorial3",
     Filled::Name,
     u"arrogant",
     {{{CalendarPanel, BackColor, AppState::PanelColor}, {DiaryEditor, BackColor, AppState::MarkBackColor}}},
     2},
    {u"DiaryUsed",
     u"Tutorial4",
     Filled::Nothing,
     u"neutral",
     {{{DiaryEditor, BackColor, AppState::FieldColor}, {PlanLink, FrontColor, AppState::MarkColor}}},
     2},
    {u"PlanActivated", u"Tutorial5", Filled::Nothing, {}, {{{CalendarPanel, BackColor, AppState::MarkBackColor}}}, 1},
    {u"PlanUsed", u"Tutorial6", Filled::Nothing, u"arrogant", {{{CalendarPanel, BackColor, AppState::PanelColor}}}, 1},
}};

} // namespace

void TutorialEvent(AppState& s, const QString& event)
{
    for (int i = 0; i < int(Steps.size()); ++i) {
        const TutorialStepInfo& step = Steps[i];
        if (event != step.event)
            continue;
        if (i + 1 < int(Steps.size()))
            s.TutorialStep = i + 1;
        else
            s.TutorialActive = 0;
        QString text = GetText(u"Zurir", step.text);
        if (step.filled != Filled::Nothing)
            text = FillPlaceholders(text, s.ProfileName,
                                    step.filled == Filled::NameAndBreak ? BalloonLineBreak : QString());
        SetBalloonText(text);
        if (!step.mood.isEmpty())
            SetCoachMood(s, step.mood.toString());
        if (s.ColorSchemeOn == 1) {
            for (int m = 0; m < step.markingCount; ++m)
                SetColor(step.markings[m].widget, step.markings[m].kind, step.markings[m].color);
        }
        return;
    }
}
