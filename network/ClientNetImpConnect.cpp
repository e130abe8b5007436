// Opening connections: name resolution (on a short-lived thread for the
// asynchronous mode, on the caller's for the synchronous one) and handing the
// addresses to the I/O thread.
#include "network/ClientNetImp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <system_error>

// Turns a host and port into a connection record whose outcome the I/O thread settles. Connect
// builds the record, then either lists it at once and lets a resolver thread fill in the
// addresses, or resolves first and waits in ConnectResolved until the state leaves
// STATE_CONNECTING. Both ways publish addresses and resolved together under m_lock and then call
// Wake. Resolver threads stay in m_resolvers until ReapResolvers joins them, which each Connect
// does for the finished ones.
std::vector<CClientNetImp::SAddr> CClientNetImp::Resolve(const char* host, unsigned short port)
{
    std::vector<SAddr> list;
    if (!host)
        return list;
    // Eight bytes are enough: the longest port, 65535, takes five digits and the terminator.
    char service[8];
    std::snprintf(service, sizeof(service), "%u", static_cast<unsigned>(port));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* results = nullptr;
    if (::getaddrinfo(host, service, &hints, &results) != 0)
        return list;
    for (const addrinfo* it = results; it; it = it->ai_next) {
        if (it->ai_family != AF_INET && it->ai_family != AF_INET6)
            continue;
        // The copy below goes into a fixed 128-byte array, so a longer address is skipped.
        if (!it->ai_addr || it->ai_addrlen > sizeof(SAddr::bytes))
            continue;
        SAddr addr;
        std::memcpy(addr.bytes.data(), it->ai_addr, it->ai_addrlen);
        addr.length = static_cast<std::uint32_t>(it->ai_addrlen);
        list.push_back(addr);
    }
    ::freeaddrinfo(results);
    return list;
}

// The host must not be null, since it is copied into a string; Connect checks that. The record is
// still unlisted here, so its fields are set without the lock.
std::shared_ptr<CClientNetImp::SConn> CClientNetImp::MakeRecord(const char* host, unsigned short port, bool blocking,
                                                                int maxPacketCount, int maxPacketSize) const
{
    auto record = std::make_shared<SConn>();
    record->blocking = blocking;
    record->host = host;
    record->port = port;
    record->maxPacketSize = maxPacketSize < 1 ? kDefaultMaxPacketSize : maxPacketSize;
    const int count = maxPacketCount < 1 ? kDefaultMaxPacketCount : maxPacketCount;
    // Widened before multiplying so that large limits do not overflow int; the defaults give 4095
    // * 2000 = 8190000 bytes.
    record->sendCapacity = static_cast<std::uint64_t>(record->maxPacketSize) * static_cast<std::uint64_t>(count);
    record->recvBound = record->sendCapacity;
    // The blocks the capacity fills, a partly sent one in front and one the
    // socket has just finished.
    const std::uint64_t block = CNetSendBuffer::kBlockSize;
    // Rounds up before adding the two spare blocks: a capacity of two and a half blocks gives 3 +
    // 2 = 5.
    record->sendBuffer.SetBlockLimit(static_cast<std::size_t>((record->sendCapacity + block - 1) / block + 2));
    return record;
}

bool CClientNetImp::Connect(const char* host, unsigned short port, std::uint64_t* handle, bool async,
                            int maxPacketCount, int maxPacketSize)
{
    if (!host || !handle)
        return false;
    ReapResolvers(false);
    auto record = MakeRecord(host, port, !async, maxPacketCount, maxPacketSize);
    if (!async)
        return ConnectResolved(record, Resolve(host, port), handle);

    // Held through StartResolver, which adds to m_resolvers; the new thread cannot publish its
    // addresses until this call lets go.
    std::lock_guard<CNetLock> guard(m_lock);
    List(record);
    *handle = record->handle;
    try {
        StartResolver(record);
    } catch (const std::system_error&) {
        // Without a resolver the record would stay connecting for ever.
        Log("Connect: name resolution cannot start");
        Unlist(record->handle);
        *handle = kInvalidHandle;
        return false;
    }
    return true;
}

void CClientNetImp::StartResolver(const std::shared_ptr<SConn>& record)
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    SResolver resolver;
    resolver.done = done;
    // The captured record keeps it alive even if it is unlisted during the lookup.
    resolver.thread = std::thread([this, record, done] {
        std::vector<SAddr> addresses = Resolve(record->host.c_str(), record->port);
        {
            std::lock_guard<CNetLock> guard(m_lock);
            record->addresses = std::move(addresses);
            // Set for an empty result too, so a failed lookup also counts as finished.
            record->resolved = true;
        }
        Wake();
        // Stored last, after the final use of the lock, so joining a thread marked done hardly
        // waits.
        done->store(true);
    });
    m_resolvers.push_back(std::move(resolver));
}

// On failure the caller's handle is left untouched, unlike in the asynchronous mode, which resets
// it.
bool CClientNetImp::ConnectResolved(std::shared_ptr<SConn> record, std::vector<SAddr> addresses, std::uint64_t* handle)
{
    {
        std::lock_guard<CNetLock> guard(m_lock);
        if (addresses.empty()) {
            Log("Connect: no se resuelve la direccion");
            return false;
        }
        record->addresses = std::move(addresses);
        record->resolved = true;
        List(record);
    }
    Wake();

    std::unique_lock<CNetLock> lock(m_lock);
    // The stop flag ends the wait as well, so a caller is not held by a connection that stays
    // connecting.
    m_waiters.wait(lock, [&] { return record->state != STATE_CONNECTING || m_stop.load(std::memory_order_acquire); });
    if (record->state == STATE_CONNECTED) {
        *handle = record->handle;
        return true;
    }
    // From here on nobody knows this handle: it raises nothing more, and what
    // it raised before the caller looked (connected, then lost) is dropped.
    Unlist(record->handle);
    std::erase_if(m_events, [&](const SEvent& event) { return event.kind == 0 && event.handle == record->handle; });
    return false;
}

void CClientNetImp::ReapResolvers(bool all)
{
    // The joins run on a private list without the lock: a resolver needs m_lock to publish, so
    // joining it under the lock would deadlock.
    std::list<SResolver> taken;
    {
        std::lock_guard<CNetLock> guard(m_lock);
        taken.swap(m_resolvers);
    }
    std::list<SResolver> kept;
    for (SResolver& resolver : taken) {
        if (all || resolver.done->load()) {
            if (resolver.thread.joinable())
                resolver.thread.join();
        } else {
            kept.push_back(std::move(resolver));
        }
    }
    if (kept.empty())
        return;
    std::lock_guard<CNetLock> guard(m_lock);
    // Spliced rather than assigned, because another Connect may have added resolvers meanwhile.
    m_resolvers.splice(m_resolvers.end(), kept);
}
