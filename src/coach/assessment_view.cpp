#include "app/widget_ids.h"
#include "coach/coach.h"
#include "coach/coach_view.h"

void ShowDailyAssessment(AppState& s)
{
    const QString text = ComposeDailyAssessment(s);
    // The tutorial's greeting asks for the name first; the daily verdict shows its mood.
    if (s.TutorialActive == 1) {
        if (s.ColorSchemeOn == 1)
            SetColor(ProfileLink, FrontColor, AppState::MarkColor);
    } else {
        SetCoachMood(s, s.CoachMood);
    }
    SetBalloonText(text);
}
