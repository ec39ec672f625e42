/*
 * Shows the coach's next tutorial step after a tutorial event: the balloon text, the coach's mood
 * and the widget highlights. ShowTutorialLesson indexes a constant table that holds one lesson per
 * event. It fills in the profile name where the lesson asks for it, and recolors up to two
 * widgets; in most lessons this restores the widget the previous lesson marked and marks the next
 * one.
 */
#include "app/widget_ids.h"
#include "coach/coach_view.h"
#include "lang/string_table.h"

#include <array>

namespace {

struct Marking
{
    WidgetId widget;
    int kind;
    int color;
};

// The placeholders a lesson fills: none, {replace} with the profile name, or both {replace} and
// {replace2}, the latter with BalloonLineBreak.
enum class Filled
{
    Nothing,
    Name,
    NameAndBreak
};

struct Lesson
{
    QStringView text; // key in group Zurir
    Filled filled;
    QStringView mood; // empty: the mood stays
    std::array<Marking, 2> markings;
    // How many entries of markings are used; the rest are skipped.
    int markingCount;
};

// Lesson i follows event i, and points the user at what the next step waits for.
const std::array<Lesson, TutorialStepCount> Lessons{{
    {u"Tutorial1", Filled::NameAndBreak, u"arrogant", {{{ExerciseTitleLabel, FrontColor, AppState::MarkColor}}}, 1},
    {u"Tutorial2",
     Filled::Nothing,
     u"smile2",
     {{{CalendarPanel, BackColor, AppState::MarkBackColor},
       {ExerciseTitleLabel, FrontColor, AppState::NormalTextColor}}},
     2},
    {u"Tutorial3",
     Filled::Name,
     u"arrogant",
     {{{CalendarPanel, BackColor, AppState::PanelColor}, {DiaryEditor, BackColor, AppState::MarkBackColor}}},
     2},
    {u"Tutorial4",
     Filled::Nothing,
     u"neutral",
     {{{DiaryEditor, BackColor, AppState::FieldColor}, {PlanLink, FrontColor, AppState::MarkColor}}},
     2},
    {u"Tutorial5", Filled::Nothing, {}, {{{CalendarPanel, BackColor, AppState::MarkBackColor}}}, 1},
    {u"Tutorial6", Filled::Nothing, u"arrogant", {{{CalendarPanel, BackColor, AppState::PanelColor}}}, 1},
}};

} // namespace

void ShowTutorialLesson(AppState& s, TutorialEventId answered)
{
    const Lesson& lesson = Lessons[size_t(answered)];
    QString text = GetText(u"Zurir", lesson.text);
    if (lesson.filled != Filled::Nothing)
        text =
            FillPlaceholders(text, s.ProfileName, lesson.filled == Filled::NameAndBreak ? BalloonLineBreak : QString());
    SetBalloonText(text);
    // An empty mood, as in Tutorial5, keeps the previous lesson's mood.
    if (!lesson.mood.isEmpty())
        SetCoachMood(s, lesson.mood.toString());
    // Highlights change only while ColorSchemeOn is exactly 1; the text and mood change either
    // way.
    if (s.ColorSchemeOn == 1) {
        for (int m = 0; m < lesson.markingCount; ++m)
            SetColor(lesson.markings[m].widget, lesson.markings[m].kind, lesson.markings[m].color);
    }
}
