#include "ui/native.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

static bool pauseEnabled = true;

void SetPauseEnabled(bool enabled)
{
    pauseEnabled = enabled;
}

void Pause(int milliseconds)
{
    if (!pauseEnabled || milliseconds <= 0)
        return;
    // Paint what changed just before (a button picture), but leave the user's input queued until
    // the pause is over: the window stands still meanwhile.
    if (QWidget* window = MainWindowWidget())
        window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void FlashPicture(WidgetId picture, const ImageHandle& flash, const ImageHandle& rest)
{
    SetPictureImage(picture, flash);
    Pause(200);
    SetPictureImage(picture, rest);
}
