#include "app/avatar.h"

#include "app/avatar_view.h"
#include "base/replacing_file.h"
#include "lang/string_table.h"

#include <QDir>
#include <QFile>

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

} // namespace

bool StoreAvatar(const QByteArray& png, QByteArray& replaced)
{
    replaced.clear();
    if (!ReadWhole(AvatarFileName, replaced))
        return false;
    if (!replaced.isEmpty() && !WriteWhole(PreviousAvatarFileName, replaced))
        return false;
    return WriteWhole(AvatarFileName, png);
}

void PutBackAvatar(const QByteArray& replaced)
{
    if (!replaced.isEmpty())
        WriteWhole(AvatarFileName, replaced);
}

QString AvatarToolTip()
{
    return FillPlaceholders(GetText(u"Start", u"Tooltip"), QDir::current().absoluteFilePath(AvatarFileName), QString());
}

void ChooseAvatar(AppState& s)
{
    const QString chosen = AskAvatarFile();
    if (chosen.isEmpty())
        return;
    // Read before anything is written, so that the previous picture itself can be chosen again.
    const QByteArray png = AvatarFileAsPng(chosen);
    if (png.isEmpty()) {
        ShowError(u"AvatarRead", chosen);
        return;
    }
    // A picture that the next start could not load would end the program there, so the new file is
    // loaded once here, and the old one put back when that fails.
    QByteArray replaced;
    ImageHandle loaded;
    if (StoreAvatar(png, replaced)) {
        loaded = LoadAvatar();
        if (!loaded)
            PutBackAvatar(replaced);
    }
    if (!loaded) {
        ShowError(u"AvatarWrite", QDir::current().absoluteFilePath(AvatarFileName));
        return;
    }
    s.AvatarImage = loaded;
    ShowAvatar(s);
}
