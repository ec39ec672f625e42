// The ends of a run that do not come through the window: a signal from the system (logout, shutdown,
// kill) and the desktop session's request to save before it ends. A signal handler may do almost
// nothing, so it only writes the signal's number into a pipe; the event loop reads it and runs the
// program's handler on its own thread, also while a message box is open.
#include "ui/layer_state.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

std::function<void()>& SignalHandler()
{
    static std::function<void()> handler;
    return handler;
}

void OnSignal(int number)
{
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

void WatchEndSignals(std::function<void()> handler)
{
    SignalHandler() = std::move(handler);
    if (signalPipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        if (SignalHandler())
            SignalHandler()();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(number, &action, nullptr);
}

void WatchSessionEnd(std::function<void()> handler)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    // The handler runs before the request returns: the session may end right after it.
    QObject::connect(
        app, &QGuiApplication::commitDataRequest, app, [handler](QSessionManager&) { handler(); },
        Qt::DirectConnection);
}

void StartEventTimer(int milliseconds)
{
    static QPointer<QTimer> timer;
    if (!QCoreApplication::instance() || timer)
        return;
    timer = new QTimer(QCoreApplication::instance());
    // One tick waiting is enough: ticks that pile up while a long action runs mean the same.
    QObject::connect(timer, &QTimer::timeout, timer, [] {
        const auto& queue = Layer().queue;
        if (std::none_of(queue.begin(), queue.end(), [](const QueuedEvent& e) { return e.kind == TimerEvent; }))
            QueueEvent(TimerEvent);
    });
    timer->start(milliseconds);
}
