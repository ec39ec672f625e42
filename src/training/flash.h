// The short flash of a button picture after an add or a delete.
#pragma once

#include "ui/widgets.h"

// Shows flash on the picture for 200 ms (the window is not repainted meanwhile), then rest again.
inline void FlashPicture(WidgetId picture, const ImageHandle& flash, const ImageHandle& rest)
{
    SetPictureImage(picture, flash);
    Pause(200);
    SetPictureImage(picture, rest);
}
