// The profile's picture, media/avatar.png, which the start page shows; the user chooses another one
// while editing the profile.
#pragma once

#include "app/app_state.h"

inline const QString AvatarFileName = QStringLiteral("media/avatar.png");
// The picture the last choice replaced, kept so that a wrong choice loses nothing.
inline const QString PreviousAvatarFileName = QStringLiteral("media/avatar.previous.png");
// Larger pictures are scaled down to fit this many pixels on either side when they are chosen.
inline constexpr int MaxAvatarSide = 1024;

// The picture's tooltip: names the picture's file with its whole path, and how to change it.
QString AvatarToolTip();
// Puts png in place of media/avatar.png and keeps the picture it replaces (replaced, none when
// there was none) as media/avatar.previous.png. False when a file could not be read or written.
bool StoreAvatar(const QByteArray& png, QByteArray& replaced);
// Puts the picture StoreAvatar replaced back as media/avatar.png.
void PutBackAvatar(const QByteArray& replaced);
// A click on AvatarPicture while the profile is edited: asks for a PNG or JPEG picture, stores it as
// media/avatar.png (the old one kept as media/avatar.previous.png) and shows it at once. Nothing is
// written when the user cancels; a picture that cannot be read or stored is reported, and the old
// one stays.
void ChooseAvatar(AppState& s);
