// The system resolver can block for as long as its name servers keep it waiting, so a name is
// resolved in a thread of its own while the event thread waits in short slices; when the bound
// passes, that thread is left to finish by itself and frees what it found.
#include "update/host_lookup.h"

#include "update/waiting.h"

#include <QByteArray>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Shared by the waiting event thread and the resolver thread; the last of the two to let go frees
// it, and with it any addresses nobody took.
struct Lookup
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    int status = EAI_FAIL;
    AddressList addresses;
};

addrinfo Ipv4StreamHints(int flags)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    return hints;
}

void Resolve(const std::shared_ptr<Lookup>& lookup, const QByteArray& name, const QByteArray& service)
{
    const addrinfo hints = Ipv4StreamHints(AI_NUMERICSERV);
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(name.constData(), service.constData(), &hints, &found);
    const std::lock_guard lock(lookup->mutex);
    lookup->addresses.first = found;
    lookup->status = status;
    lookup->done = true;
    lookup->finished.notify_one();
}

} // namespace

bool LookUpHost(const QString& host, int port, Clock::time_point deadline, AddressList& addresses)
{
    const QByteArray name = host.toUtf8();
    const QByteArray service = QByteArray::number(port);
    const addrinfo numeric = Ipv4StreamHints(AI_NUMERICHOST | AI_NUMERICSERV);
    if (::getaddrinfo(name.constData(), service.constData(), &numeric, &addresses.first) == 0)
        return true;

    const auto lookup = std::make_shared<Lookup>();
    try {
        std::thread(Resolve, lookup, name, service).detach();
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock lock(lookup->mutex);
    while (!lookup->finished.wait_for(lock, WaitSlice, [&] { return lookup->done; })) {
        if (Clock::now() >= deadline)
            return false;
        lock.unlock();
        WhileWaiting();
        lock.lock();
    }
    if (lookup->status != 0)
        return false;
    std::swap(addresses.first, lookup->addresses.first);
    return true;
}
