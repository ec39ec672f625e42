/*
 * Handles the on-screen side of choosing the profile picture: the open dialogue starts in the
 * pictures folder, the choice is converted to a PNG within MaxAvatarSide, and media/avatar.png is
 * loaded and shown in AvatarPicture.
 */
#include "app/avatar_view.h"

#include "app/avatar.h"
#include "app/widget_ids.h"
#include "lang/string_table.h"

#include <QDir>
#include <QStandardPaths>

static QString StartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the system gives no pictures folder or that folder does
    // not exist.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString AskAvatarFile()
{
    return AskOpenFileName(GetText(u"Start", u"AvatarTitle"), StartFolder(), GetText(u"Start", u"AvatarFilter"));
}

QByteArray AvatarFileAsPng(const QString& path)
{
    return PictureFileAsPng(path, MaxAvatarSide);
}

ImageHandle LoadAvatar()
{
    return LoadPicture(AvatarFileName);
}

void ShowAvatar(const AppState& s)
{
    SetPictureImage(AvatarPicture, s.AvatarImage);
}
