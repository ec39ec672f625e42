// One plain HTTP GET over a TCP socket, run in the event thread: every wait is bounded and cut into
// short slices between which the window is kept alive, so that a silent or misbehaving server
// holds the check for a few seconds at most and never freezes the window.
#include "update/update_check.h"

#include "base/text_helpers.h"
#include "update/host_lookup.h"
#include "update/http_answer.h"
#include "update/waiting.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

// All of one request, from name resolution to the last byte; the check asks two servers in turn
// and must end within eight seconds even when both fail in the slowest way.
constexpr milliseconds RequestTimeout{3500};
constexpr milliseconds FirstDataTimeout{1000};
constexpr qsizetype MaxResponseBytes = 64 * 1024;
constexpr int ReceiveChunk = 255;

class Socket
{
  public:
    Socket() = default;
    explicit Socket(int fd) : fd_(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// Waits until fd is ready for events or the deadline passes; false on timeout or a poll failure.
bool WaitReady(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int result = ::poll(&p, 1, int(std::min(left, WaitSlice).count()));
        if (result > 0)
            return true;
        if (result < 0 && errno != EINTR)
            return false;
        WhileWaiting();
    }
}

Socket ConnectTo(const addrinfo& address, Clock::time_point deadline)
{
    Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol));
    if (!socket.valid())
        return {};
    if (::connect(socket.fd(), address.ai_addr, address.ai_addrlen) == 0)
        return socket;
    if (errno != EINPROGRESS || !WaitReady(socket.fd(), POLLOUT, deadline))
        return {};
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
        return {};
    return socket;
}

Socket Connect(const QString& host, int port, Clock::time_point deadline)
{
    AddressList addresses;
    if (!LookUpHost(host, port, deadline, addresses))
        return {};
    for (const addrinfo* a = addresses.first; a; a = a->ai_next) {
        Socket socket = ConnectTo(*a, deadline);
        if (socket.valid())
            return socket;
    }
    return {};
}

bool SendAll(int fd, const QByteArray& bytes, Clock::time_point deadline)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitReady(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

enum class Received
{
    Data,
    Closed,
    Timeout
};

// One receive of up to ReceiveChunk bytes appended to response; a failed receive ends the answer
// as a close does.
Received ReceiveChunkInto(int fd, QByteArray& response, Clock::time_point deadline)
{
    for (;;) {
        if (!WaitReady(fd, POLLIN, deadline))
            return Received::Timeout;
        char buffer[ReceiveChunk];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            response.append(buffer, n);
            return Received::Data;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        return Received::Closed;
    }
}

// Reads until the server closes the connection or the answer has the length its header gives;
// false when neither happens in time or the answer grows too large.
bool ReceiveAnswer(int fd, QByteArray& response, Clock::time_point deadline)
{
    const auto sent = Clock::now();
    if (ReceiveChunkInto(fd, response, std::min(deadline, sent + FirstDataTimeout)) != Received::Data)
        return false;
    for (;;) {
        const qsizetype complete = CompleteResponseSize(response);
        if (complete >= 0 && response.size() >= complete) {
            response.truncate(complete);
            return true;
        }
        const Received r = ReceiveChunkInto(fd, response, deadline);
        if (r == Received::Timeout || response.size() > MaxResponseBytes)
            return false;
        if (r == Received::Closed)
            return true;
    }
}

} // namespace

QString HttpGetValue(const QString& host, const QString& path, const QString& query, const QString& errorValue)
{
    int port = 80;
    if (host.isEmpty())
        return errorValue;
    QString hostName = host;
    if (host.contains(QLatin1Char(':'))) {
        port = ParseInt(SplitField(host, 2, QLatin1Char(':')));
        hostName = SplitField(host, 1, QLatin1Char(':'));
    }
    if (port < 1 || port > 65535)
        return errorValue;

    const auto deadline = Clock::now() + RequestTimeout;
    const Socket socket = Connect(hostName, port, deadline);
    if (!socket.valid())
        return errorValue;

    const QString target = query.isEmpty() ? path : path + QLatin1Char('?') + query;
    const QString request = QStringLiteral("GET ") + target + QStringLiteral(" HTTP/1.1\r\n") +
                            QStringLiteral("Host: ") + hostName + QStringLiteral("\r\n") +
                            QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n") +
                            QStringLiteral("Connection: close\r\n") + QStringLiteral("\r\n");
    if (!SendAll(socket.fd(), request.toUtf8(), deadline))
        return errorValue;

    QByteArray response;
    if (!ReceiveAnswer(socket.fd(), response, deadline))
        return errorValue;
    return AnswerValue(response, errorValue);
}
