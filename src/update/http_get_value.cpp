// One plain HTTP GET over a TCP socket, run in the event thread: every wait is bounded so that a
// silent or misbehaving server freezes the window for a few seconds at most.
#include "update/update_check.h"

#include "base/text_helpers.h"

#include <QByteArray>

#include <cerrno>
#include <chrono>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A host that drops packets would otherwise hold the window for the system's connect timeout.
constexpr milliseconds ConnectTimeout{3000};
constexpr milliseconds FirstDataTimeout{1000};
// Once data has arrived the server is asked to close; one that keeps sending or keeps the
// connection open makes the answer count as failed.
constexpr milliseconds ReadTimeout{5000};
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
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int result = ::poll(&p, 1, int(left.count()) + 1);
        if (result > 0)
            return true;
        if (result < 0 && errno != EINTR)
            return false;
    }
}

struct AddressList
{
    addrinfo* first = nullptr;
    AddressList() = default;
    AddressList(const AddressList&) = delete;
    AddressList& operator=(const AddressList&) = delete;
    ~AddressList()
    {
        if (first)
            ::freeaddrinfo(first);
    }
};

// A dotted address is taken as it stands; only a name goes to the resolver (which may block).
bool ResolveIpv4(const QString& host, int port, AddressList& addresses)
{
    const QByteArray name = host.toUtf8();
    const QByteArray service = QByteArray::number(port);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    if (::getaddrinfo(name.constData(), service.constData(), &hints, &addresses.first) == 0)
        return true;
    hints.ai_flags = AI_NUMERICSERV;
    return ::getaddrinfo(name.constData(), service.constData(), &hints, &addresses.first) == 0;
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

Socket Connect(const QString& host, int port)
{
    AddressList addresses;
    if (!ResolveIpv4(host, port, addresses))
        return {};
    const auto deadline = Clock::now() + ConnectTimeout;
    for (const addrinfo* a = addresses.first; a; a = a->ai_next) {
        Socket socket = ConnectTo(*a, deadline);
        if (socket.valid())
            return socket;
    }
    return {};
}

bool SendAll(int fd, const QByteArray& bytes)
{
    const auto deadline = Clock::now() + ConnectTimeout;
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

    const Socket socket = Connect(hostName, port);
    if (!socket.valid())
        return errorValue;

    const QString target = query.isEmpty() ? path : path + QLatin1Char('?') + query;
    const QString request = QStringLiteral("GET ") + target + QStringLiteral(" HTTP/1.1\r\n") +
                            QStringLiteral("Host: ") + hostName + QStringLiteral("\r\n") +
                            QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n") +
                            QStringLiteral("Connection: close\r\n") + QStringLiteral("\r\n");
    if (!SendAll(socket.fd(), request.toUtf8()))
        return errorValue;

    QByteArray response;
    if (ReceiveChunkInto(socket.fd(), response, Clock::now() + FirstDataTimeout) != Received::Data)
        return errorValue;
    const auto readDeadline = Clock::now() + ReadTimeout;
    for (;;) {
        const Received r = ReceiveChunkInto(socket.fd(), response, readDeadline);
        if (r == Received::Timeout || response.size() > MaxResponseBytes)
            return errorValue;
        if (r == Received::Closed)
            break;
    }

    return AnswerValue(response);
}

QString AnswerValue(const QByteArray& response)
{
    const QString text = QString::fromLatin1(response);
    const qsizetype headerEnd = text.indexOf(QStringLiteral("\r\n\r\n"));
    const QString body = headerEnd < 0 ? text.mid(3) : text.mid(headerEnd + 4);
    return SplitField(body, 2, QLatin1Char('|'));
}
