// Name resolution for the version check, bounded in time although the system resolver is not.
#pragma once

#include <QString>

#include <chrono>
#include <netdb.h>

using Clock = std::chrono::steady_clock;

// Every wait of the version check lasts at most this long before the window is kept alive.
constexpr std::chrono::milliseconds WaitSlice{10};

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

// The IPv4 addresses of host (a dotted address or a name, passed to the resolver in UTF-8) with
// port; false when it cannot be resolved before deadline.
bool LookUpHost(const QString& host, int port, Clock::time_point deadline, AddressList& addresses);
