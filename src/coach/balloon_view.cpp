#include "app/widget_ids.h"
#include "coach/coach_view.h"
#include "lang/string_table.h"

void SetCoachMood(AppState& s, const QString& mood)
{
    struct Mood
    {
        QStringView name;
        const ImageHandle* image;
        const char16_t* description; // key of the "Access" group
    };
    const Mood moods[] = {
        {u"smile", &s.CoachSmileImage, u"MoodSmile"},          {u"smile2", &s.CoachSmile2Image, u"MoodSmile2"},
        {u"arrogant", &s.CoachArrogantImage, u"MoodArrogant"}, {u"neutral", &s.CoachNeutralImage, u"MoodNeutral"},
        {u"negative", &s.CoachNegativeImage, u"MoodNegative"},
    };
    for (const Mood& m : moods) {
        if (mood == m.name) {
            SetPictureImage(CoachPicture, *m.image);
            // A screen reader cannot see his face: it hears the mood with him and with his words.
            const QString description = GetText(u"Access", QStringView(m.description));
            SetAccessibleDescription(CoachPicture, description);
            SetAccessibleDescription(CoachSpeech, description);
            return;
        }
    }
}

void SetBalloonText(const QString& text)
{
    SetWidgetText(CoachSpeech, text);
}
