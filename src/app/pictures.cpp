/*
 * Connects each picture file in media/ to the AppState field that holds it. LoadPictures,
 * TakePictures and ReloadPictures all walk the same table in the same order.
 */
#include "app/pictures.h"

#include "ui/widgets.h"

namespace {

struct PictureFile
{
    const char16_t* path;
    // Pointer to the member of AppState that receives this picture.
    ImageHandle AppState::*field;
};

// The order decides which path LoadPictures reports when more than one picture is missing.
constexpr PictureFile Pictures[] = {
    {u"media/save.png", &AppState::SaveImage},
    {u"media/save2.png", &AppState::SavingImage},
    {u"media/saved.png", &AppState::SavedImage},
    {u"media/add.png", &AppState::AddImage},
    {u"media/del.png", &AppState::DeleteImage},
    {u"media/added.png", &AppState::AddedImage},
    {u"media/del2.png", &AppState::DeletedImage},
    {u"media/avatar.png", &AppState::AvatarImage},
    {u"media/check.png", &AppState::CheckOffImage},
    {u"media/checked.png", &AppState::CheckOnImage},
    {u"media/coach_zurir_smile.png", &AppState::CoachSmileImage},
    {u"media/coach_balloon.png", &AppState::BalloonImage},
    {u"media/coach_zurir_arrogant.png", &AppState::CoachArrogantImage},
    {u"media/coach_zurir_smile2.png", &AppState::CoachSmile2Image},
    {u"media/coach_zurir_neutral.png", &AppState::CoachNeutralImage},
    {u"media/coach_zurir_negative.png", &AppState::CoachNegativeImage},
};

} // namespace

QString LoadPictures(AppState& s)
{
    for (const PictureFile& picture : Pictures) {
        const QString path = QString::fromUtf16(picture.path);
        s.*picture.field = LoadPicture(path);
        // Stops at the first picture that fails. The ones before it stay loaded, and the ones
        // after it are left untouched.
        if (!(s.*picture.field))
            return path;
    }
    return QString();
}

void TakePictures(AppState& to, const AppState& from)
{
    for (const PictureFile& picture : Pictures)
        to.*picture.field = from.*picture.field;
}

void ReloadPictures(AppState& s)
{
    for (const PictureFile& picture : Pictures) {
        // Loaded into a local first, so a picture that fails leaves the field as it was.
        ImageHandle image = LoadPicture(QString::fromUtf16(picture.path));
        if (image)
            s.*picture.field = std::move(image);
    }
}
