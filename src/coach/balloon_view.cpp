#include "app/widget_ids.h"
#include "coach/coach_view.h"

void SetCoachMood(AppState& s, const QString& mood)
{
    const std::pair<QStringView, const ImageHandle*> moods[] = {
        {u"smile", &s.CoachSmileImage},     {u"smile2", &s.CoachSmile2Image},     {u"arrogant", &s.CoachArrogantImage},
        {u"neutral", &s.CoachNeutralImage}, {u"negative", &s.CoachNegativeImage},
    };
    for (const auto& [name, image] : moods) {
        if (mood == name) {
            SetPictureImage(CoachPicture, *image);
            return;
        }
    }
}

void SetBalloonText(const QString& text)
{
    SetWidgetText(CoachSpeech, text);
}
