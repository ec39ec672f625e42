#include "ui/native.h"

#include <QAbstractEventDispatcher>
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
    // Input that arrived before the pause was left queued, but its wake-up call was spent: without a
    // new one the event wait would sleep on it (keys typed ahead during a button flash) until the
    // next input came.
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

void FlashPicture(WidgetId picture, const ImageHandle& flash, const ImageHandle& rest)
{
    SetPictureImage(picture, flash);
    Pause(200);
    SetPictureImage(picture, rest);
}
