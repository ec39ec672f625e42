/*
 * Ends the process at a window's first paint. ExitAfterFirstPaint installs an application-wide
 * event filter and runs the event loop. The filter catches the first Paint event of any widget in
 * that window and queues Finish. Finish waits for the display server, saves a screenshot if one
 * was asked for, and exits with code 0. ReportWidgets counts the window's widgets for the --report
 * check.
 */
#include "first_paint.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class FirstPaintWatch : public QObject
{
  public:
    FirstPaintWatch(QWidget* window, const QString& screenshot) : window_(window), screenshot_(screenshot) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !finishing_ && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            // finishing_ keeps any later paint from queuing Finish a second time.
            finishing_ = true;
            // Queued: the window's children are painted and the backing store is flushed before this runs.
            QMetaObject::invokeMethod(this, &FirstPaintWatch::Finish, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void Finish()
    {
        // Grabbing a pixel is a round trip: it returns once the server has handled the painting before it.
        window_->screen()->grabWindow(window_->winId(), 0, 0, 1, 1);
        if (!screenshot_.isEmpty())
            window_->screen()->grabWindow(window_->winId()).save(screenshot_);
        // _Exit skips destructors and atexit handlers, so the static watch and the application are
        // never torn down.
        std::_Exit(0);
    }

    QWidget* window_;
    QString screenshot_;
    bool finishing_ = false;
};

} // namespace

void ExitAfterFirstPaint(QWidget* window, const QString& screenshot)
{
    static FirstPaintWatch watch(window, screenshot);
    qApp->installEventFilter(&watch);
    QApplication::exec();
    // Reached only if the event loop returns before a paint; exit code 1 tells this apart from
    // success.
    std::_Exit(1);
}

bool ReportAsked(int argc, char** argv)
{
    return argc == 2 && std::strcmp(argv[1], "--report") == 0;
}

void ReportWidgets(QWidget* window, const char* name)
{
    const auto widgets = window->findChildren<QWidget*>();
    qsizetype direct = 0;
    for (const QWidget* widget : widgets)
        direct += widget->parentWidget() == window || widget->parentWidget()->parentWidget() == window;
    std::printf("%s: window %dx%d, %lld widgets on the window and its panels, %lld widgets in all\n", name,
                window->width(), window->height(), static_cast<long long>(direct),
                static_cast<long long>(widgets.size()));
    std::fflush(stdout);
}
