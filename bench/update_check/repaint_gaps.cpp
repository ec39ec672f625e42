// The version check against two servers on 127.0.0.1 that fail the same way, in each way a server
// can fail: how long the check takes and the longest stretch in which the window was not repainted
// although it asked to be every few milliseconds. Prints one Markdown table row per failure.
#include "app/app_state.h"
#include "app/widget_ids.h"
#include "lang/string_table.h"
#include "ui/native.h"
#include "ui/widgets.h"
#include "update/update_check.h"
#include "update/update_check_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

enum class Failure
{
    Silent,              // takes the request and never answers
    ConnectionHangs,     // the connection is never accepted
    SlowSender,          // answers one byte every quarter second
    KeepsOpenWithLength, // answers "1" with a Content-Length and keeps the connection open
    KeepsOpen,           // answers "1" without a length and keeps the connection open
    Refused,             // no one listens on the port
};

const char* Name(Failure failure)
{
    switch (failure) {
    case Failure::Silent:
        return "silent";
    case Failure::ConnectionHangs:
        return "connection hangs";
    case Failure::SlowSender:
        return "slow sender";
    case Failure::KeepsOpenWithLength:
        return "answers \"1\" with Content-Length, keeps the connection open";
    case Failure::KeepsOpen:
        return "answers \"1\" without Content-Length, keeps the connection open";
    case Failure::Refused:
        return "refused";
    }
    return "";
}

// A server on an ephemeral port of 127.0.0.1 that fails in one way until it is destroyed.
class FailingServer
{
  public:
    explicit FailingServer(Failure failure) : failure_(failure)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            qFatal("cannot bind a loopback socket");
        port_ = ntohs(address.sin_port);
        if (failure == Failure::Refused)
            return;
        if (failure == Failure::ConnectionHangs) {
            // An accept queue of length 0 that one connection fills: the system drops further
            // attempts as a host that swallows packets would.
            filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (::listen(listener_, 0) != 0 ||
                ::connect(filler_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                qFatal("cannot fill the accept queue");
            return;
        }
        if (::listen(listener_, 4) != 0)
            qFatal("cannot listen");
        thread_ = std::thread([this] { serve(); });
    }
    ~FailingServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (filler_ >= 0)
            ::close(filler_);
        ::close(listener_);
    }
    QString address() const { return QStringLiteral("127.0.0.1:") + QString::number(port_); }

  private:
    bool ready(int fd, short events, int ms) const
    {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    // Waits up to ms; false when the client has hung up or the server is stopping.
    bool clientStays(int fd, std::chrono::milliseconds ms) const
    {
        const auto end = std::chrono::steady_clock::now() + ms;
        while (!stop_ && std::chrono::steady_clock::now() < end) {
            if (ready(fd, POLLIN, 10)) {
                char buffer[256];
                if (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) <= 0)
                    return false;
            }
        }
        return !stop_;
    }
    void answer(int fd)
    {
        QByteArray request;
        while (!stop_ && !request.contains("\r\n\r\n")) {
            if (!ready(fd, POLLIN, 10))
                continue;
            char buffer[256];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request.append(buffer, n);
        }
        QByteArray reply = "HTTP/1.1 200 OK\r\n";
        if (failure_ == Failure::KeepsOpenWithLength)
            reply += "Content-Length: 3\r\n";
        reply += "\r\nx|1";
        if (failure_ == Failure::SlowSender) {
            reply += QByteArray(1000, ' ');
            for (char c : reply) {
                if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1 || !clientStays(fd, 250ms))
                    return;
            }
        } else if (failure_ != Failure::Silent) {
            ::send(fd, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
        }
        clientStays(fd, 60s);
    }
    void serve()
    {
        while (!stop_) {
            if (!ready(listener_, POLLIN, 10))
                continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            answer(client);
            ::close(client);
        }
    }

    Failure failure_;
    int listener_ = -1;
    int filler_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The times of the link's paints, in ms since the check started.
class PaintClock : public QObject
{
  public:
    PaintClock(QWidget* widget, const QElapsedTimer& clock) : widget_(widget), clock_(clock)
    {
        widget_->installEventFilter(this);
    }
    QList<qint64> times;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            times.append(clock_.elapsed());
        return false;
    }

  private:
    QWidget* widget_;
    const QElapsedTimer& clock_;
};

struct Measure
{
    qint64 duration = 0;
    qint64 longestGap = 0;
    qsizetype paints = 0;
    QString outcome;
};

Measure CheckOnce(Failure failure)
{
    FailingServer first(failure);
    FailingServer second(failure);
    SetVersionServers(first.address(), second.address());
    QWidget* link = NativeWidget(UpdatesLink);
    QElapsedTimer clock;
    PaintClock paints(link, clock);
    // A window that is moved, uncovered or animated asks to be painted all the time; here the link
    // asks every 5 ms.
    QTimer demand;
    QObject::connect(&demand, &QTimer::timeout, link, [link] { link->update(); });
    demand.start(5);
    AppState s;
    clock.start();
    CheckForUpdates(s);
    Measure m;
    m.duration = clock.elapsed();
    demand.stop();
    qint64 previous = 0;
    for (qint64 t : paints.times) {
        m.longestGap = std::max(m.longestGap, t - previous);
        previous = t;
    }
    m.longestGap = std::max(m.longestGap, m.duration - previous);
    m.paints = paints.times.size();
    m.outcome = GetWidgetInfo(UpdatesLink).text;
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QApplication application(argc, argv);
    LoadStringTable(QString());
    if (!InitWidgetLayer())
        return 1;
    OpenMainWindow(0, 0, 810, 510, QStringLiteral("Trevamo"), WindowSystemMenu);
    CreateLink(UpdatesLink, 208, 68, 190, 20, GetText(u"Info", u"Updates1"), AppState::NormalTextColor);
    CreateTextField(UpdateLinkField, 208, 68, 190, 20, QString(), 0);
    SetHidden(UpdateLinkField, 1);
    // Let the window appear before anything is timed.
    for (int i = 0; i < 10; ++i)
        KeepWindowAlive();

    std::printf("| Both servers | Check took | Longest stretch without a repaint | Repaints | Outcome |\n");
    std::printf("|---|---|---|---|---|\n");
    for (Failure failure : {Failure::Silent, Failure::ConnectionHangs, Failure::SlowSender,
                            Failure::KeepsOpenWithLength, Failure::KeepsOpen, Failure::Refused}) {
        Measure worst;
        qint64 longestCheck = 0;
        for (int round = 0; round < rounds; ++round) {
            const Measure m = CheckOnce(failure);
            if (round == 0 || m.longestGap > worst.longestGap)
                worst = m;
            longestCheck = std::max(longestCheck, m.duration);
        }
        std::printf("| %s | %lld ms | %lld ms | %lld | %s |\n", Name(failure), static_cast<long long>(longestCheck),
                    static_cast<long long>(worst.longestGap), static_cast<long long>(worst.paints),
                    qPrintable(worst.outcome));
        std::fflush(stdout);
    }
    DestroyWidgetLayer();
    return 0;
}
