#include "app/avatar.h"

#include "app/widget_ids.h"
#include "base/replacing_file.h"
#include "lang/string_table.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    ReplacingFile file;
    return file.open(path) && file.write(bytes.constData(), bytes.size()) && file.commit();
}

// The bytes of path, or false when it exists but cannot be read; a missing file has none.
bool ReadWhole(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFile::NoError;
}

QString StartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// Puts png in place of the avatar, keeping the current picture as the previous one. A picture that
// the next start could not load would end the program there, so the new file is loaded once here,
// and the old one put back when that fails.
bool ReplaceAvatar(const QByteArray& png, ImageHandle& loaded)
{
    QByteArray current;
    if (!ReadWhole(AvatarFileName, current))
        return false;
    if (!current.isEmpty() && !WriteWhole(PreviousAvatarFileName, current))
        return false;
    if (!WriteWhole(AvatarFileName, png))
        return false;
    loaded = LoadPicture(AvatarFileName);
    if (loaded)
        return true;
    if (!current.isEmpty())
        WriteWhole(AvatarFileName, current);
    return false;
}

} // namespace

QString AvatarToolTip()
{
    return FillPlaceholders(GetText(u"Start", u"Tooltip"), QDir::current().absoluteFilePath(AvatarFileName), QString());
}

void ChooseAvatar(AppState& s)
{
    const QString chosen =
        AskOpenFileName(GetText(u"Start", u"AvatarTitle"), StartFolder(), GetText(u"Start", u"AvatarFilter"));
    if (chosen.isEmpty())
        return;
    // Read before anything is written, so that the previous picture itself can be chosen again.
    const QByteArray png = PictureFileAsPng(chosen, MaxAvatarSide);
    if (png.isEmpty()) {
        ShowError(u"AvatarRead", chosen);
        return;
    }
    ImageHandle loaded;
    if (!ReplaceAvatar(png, loaded)) {
        ShowError(u"AvatarWrite", QDir::current().absoluteFilePath(AvatarFileName));
        return;
    }
    s.AvatarImage = loaded;
    SetPictureImage(AvatarPicture, s.AvatarImage);
}
