// Servers on 127.0.0.1 for the version check's tests: each plays a script for one connection, or
// makes connection attempts hang.
#pragma once

#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

// Longer than any bound of the client, so that an unbounded client shows as a wrong answer.
constexpr std::chrono::seconds ServerLimit{20};

struct FileDescriptor
{
    int fd = -1;
    explicit FileDescriptor(int f = -1) : fd(f) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A TCP socket bound to an ephemeral port of 127.0.0.1.
inline int BindLoopback(int& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        qFatal("cannot bind a loopback socket");
    port = ntohs(address.sin_port);
    return fd;
}

// What the server does after the request has arrived.
enum class Ending
{
    Close, // send the reply and close
    Hold,  // send the reply and keep the connection open
    Flood, // send the reply, then send without end
};

struct Script
{
    QByteArray reply;
    std::chrono::milliseconds silence{0}; // before the reply; ends early when the client hangs up
    Ending ending = Ending::Close;
    bool listening = true; // false: the port refuses connections
};

// A one-connection server on 127.0.0.1 that plays a script in its own thread. Every wait is short
// and bounded; it ends by itself when the client hangs up or ServerLimit passes, or when destroyed.
class LoopbackServer
{
  public:
    explicit LoopbackServer(Script script) : script_(std::move(script))
    {
        listener_.fd = BindLoopback(port_);
        if (!script_.listening)
            return;
        if (::listen(listener_.fd, 1) != 0)
            qFatal("cannot listen on a loopback socket");
        thread_ = std::thread([this] { run(); });
    }
    ~LoopbackServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    QString address(const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return host + QLatin1Char(':') + QString::number(port_);
    }
    int port() const { return port_; }
    // Whether the whole request has arrived, while the script may still be playing.
    bool hasRequest() const { return requestRead_; }
    // The bytes the client sent, once the script has ended.
    QByteArray request()
    {
        if (thread_.joinable())
            thread_.join();
        return request_;
    }

  private:
    bool waitFor(int fd, short events, Clock::time_point deadline) const
    {
        while (!stop_ && Clock::now() < deadline) {
            pollfd p{fd, events, 0};
            if (::poll(&p, 1, 20) > 0)
                return true;
        }
        return false;
    }
    // True when the client closed (or reset) the connection before the deadline.
    bool clientHungUp(int fd, Clock::time_point deadline) const
    {
        while (waitFor(fd, POLLIN, deadline)) {
            char buffer[256];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
                return true;
        }
        return false;
    }
    bool sendAll(int fd, const QByteArray& bytes) const
    {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            if (!waitFor(fd, POLLOUT, start_ + ServerLimit))
                return false;
            const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }
    void readRequest(int fd)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        while (!request_.contains("\r\n\r\n") && request_.size() < 8192 && waitFor(fd, POLLIN, deadline)) {
            char buffer[256];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            request_.append(buffer, n);
        }
    }
    void run()
    {
        start_ = Clock::now();
        if (!waitFor(listener_.fd, POLLIN, start_ + ServerLimit))
            return;
        const FileDescriptor client(::accept(listener_.fd, nullptr, nullptr));
        if (client.fd < 0)
            return;
        readRequest(client.fd);
        requestRead_ = true;
        if (clientHungUp(client.fd, Clock::now() + script_.silence) || !sendAll(client.fd, script_.reply))
            return;
        if (script_.ending == Ending::Hold) {
            clientHungUp(client.fd, start_ + ServerLimit);
        } else if (script_.ending == Ending::Flood) {
            const QByteArray filler(1024, 'a');
            while (sendAll(client.fd, filler)) {
            }
        }
    }

    Script script_;
    FileDescriptor listener_;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> requestRead_{false};
    Clock::time_point start_;
    QByteArray request_;
    std::thread thread_;
};

// A listening port whose accept queue is full, so that the system drops further connection
// attempts as a host that swallows packets would.
class DroppingPort
{
  public:
    DroppingPort()
    {
        listener_.fd = BindLoopback(port_);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(quint16(port_));
        filler_.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::listen(listener_.fd, 0) != 0 ||
            ::connect(filler_.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            qFatal("cannot fill the accept queue of a loopback port");
    }
    QString address() const { return QStringLiteral("127.0.0.1:") + QString::number(port_); }

  private:
    FileDescriptor listener_;
    FileDescriptor filler_;
    int port_ = 0;
};
