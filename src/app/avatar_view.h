// Choosing the profile's picture on screen: the open dialogue, the picture read and shown.
#pragma once

#include "app/app_state.h"

#include <QByteArray>

// The picture file the user chose in the open dialogue; "" when cancelled.
QString AskAvatarFile();
// The chosen picture as PNG, scaled down to MaxAvatarSide; none when it cannot be read.
QByteArray AvatarFileAsPng(const QString& path);
// media/avatar.png as the next start would load it; none when it cannot be loaded.
ImageHandle LoadAvatar();
void ShowAvatar(const AppState& s);
