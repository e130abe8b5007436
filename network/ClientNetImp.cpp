// The socket engine's lifetime, the calls of the main thread (push,
// disconnect), its log lines and the wake socket that cuts a poll short.
#include "network/ClientNetImp.h"

#include "network/QelPacket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace clientnetimp_detail {

NetTimePoint SteadyNow()
{
    return std::chrono::steady_clock::now();
}

} // namespace clientnetimp_detail

CClientNetImp::SConn::~SConn()
{
    for (CQelPacket* packet : recvPackets)
        delete packet;
    for (CQelPacket* packet : freePackets)
        delete packet;
    for (CQelPacket* packet : poppedInHand)
        delete packet;
    if (socket >= 0)
        ::close(socket);
}

CClientNetImp::CClientNetImp(CQelClientNet* owner, NetClock clock)
    : m_pOwner(owner), m_clock(clock ? std::move(clock) : NetClock(clientnetimp_detail::SteadyNow)),
      m_refusalLog([this] { return Now(); })
{}

CClientNetImp::~CClientNetImp()
{
    Stop();
}

bool CClientNetImp::Start(EventCallback eventCallback, LogCallback logCallback, unsigned int keepAliveMs)
{
    m_eventCallback = std::move(eventCallback);
    m_logCallback = std::move(logCallback);
    m_keepAliveMs = keepAliveMs;
    OpenWake();
    m_ioThread = std::thread([this] { IoLoop(); });
    return true;
}

void CClientNetImp::Stop()
{
    m_stop.store(true, std::memory_order_release);
    Wake();
    if (m_ioThread.joinable())
        m_ioThread.join();
    {
        // Covers an engine whose I/O thread never ran.
        std::lock_guard<CNetLock> guard(m_lock);
        m_waiters.notify_all();
    }
    ReapResolvers(true);
    if (m_wakeSocket >= 0) {
        ::close(m_wakeSocket);
        m_wakeSocket = -1;
    }
    std::map<std::uint64_t, std::shared_ptr<SConn>> dropped;
    std::shared_ptr<SConn> pushed;
    {
        std::lock_guard<CNetLock> guard(m_lock);
        for (auto& [handle, record] : m_conns)
            record->listed = false;
        dropped.swap(m_conns);
        m_events.clear();
        std::lock_guard<CNetLock> push(m_pushLock);
        pushed = std::move(m_pushRecord);
        m_pushHandle = kInvalidHandle;
    }
}

void CClientNetImp::OpenWake()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t length = sizeof(addr);
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
                    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) == 0 &&
                    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0 &&
                    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK) == 0;
    if (!ok) {
        ::close(fd);
        return;
    }
    m_wakeSocket = fd;
}

void CClientNetImp::Wake()
{
    if (m_wakeSocket < 0)
        return;
    // Read first: a push while a wake is pending writes nothing shared.
    if (m_wakePending.load(std::memory_order_acquire))
        return;
    bool expected = false;
    if (!m_wakePending.compare_exchange_strong(expected, true))
        return;
    const unsigned char one = 1;
    (void)::send(m_wakeSocket, &one, 1, MSG_NOSIGNAL);
}

void CClientNetImp::EmptyWake()
{
    // Emptied first, cleared after: cleared first, a wake landing in between
    // would have its byte read here and leave the flag set with nothing in
    // the socket, and no later wake would send again. A wake that finds the
    // flag still set is covered by the pass that follows this one.
    unsigned char scratch[64];
    while (::recv(m_wakeSocket, scratch, sizeof(scratch), 0) > 0) {
    }
    m_wakePending.store(false);
    // Against PushPacket's fence: the next look at the send buffers sees a
    // frame whose push found the flag still set.
    std::atomic_thread_fence(std::memory_order_seq_cst);
}

void CClientNetImp::Log(const char* format, ...)
{
    if (!m_logCallback || m_events.size() > kMaxWaitingEvents)
        return;
    char line[kLogLineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    SEvent event;
    event.kind = 1;
    event.text = line;
    event.time = Now();
    m_events.push_back(std::move(event));
    m_eventsWaiting.store(true, std::memory_order_release);
}

void CClientNetImp::QueueEvent(SConn& record, int code)
{
    // A record that left the map belongs to nobody: a synchronous caller that
    // gave up, or a connection already reported and erased.
    if (!record.listed)
        return;
    SEvent event;
    event.kind = 0;
    event.handle = record.handle;
    event.code = static_cast<std::uint32_t>(code);
    event.time = Now();
    m_events.push_back(std::move(event));
    m_eventsWaiting.store(true, std::memory_order_release);
}

void CClientNetImp::List(const std::shared_ptr<SConn>& record)
{
    record->handle = m_nextHandle++;
    record->listed = true;
    m_conns[record->handle] = record;
}

void CClientNetImp::Unlist(std::uint64_t handle)
{
    const auto it = m_conns.find(handle);
    if (it == m_conns.end())
        return;
    it->second->listed = false;
    {
        // The caller still holds the record: it does not die under the lock.
        std::lock_guard<CNetLock> push(m_pushLock);
        if (m_pushHandle == handle) {
            m_pushRecord.reset();
            m_pushHandle = kInvalidHandle;
        }
    }
    m_conns.erase(it);
}

void CClientNetImp::LogRefusedPush()
{
    unsigned skipped = 0;
    if (!m_refusalLog.Admit("PushPacket", skipped))
        return;
    if (skipped > 0)
        Log("PushPacket: buffer de envio lleno (%u more refusals since the last line)", skipped);
    else
        Log("PushPacket: buffer de envio lleno");
}

void CClientNetImp::UpdatePushOpen(SConn& record)
{
    std::lock_guard<CNetLock> push(m_pushLock);
    record.pushOpen = record.state == STATE_CONNECTED && record.disconnectPhase == PHASE_NONE;
}

bool CClientNetImp::AppendFrame(SConn& record, const unsigned char* body, int length)
{
    // The frame is written straight into the send buffer: a header of the
    // body's length word and the sequence, zero elsewhere, then the body.
    unsigned char header[CQelPacket::kHeaderSize] = {};
    header[0] = static_cast<unsigned char>(length & 0xFF);
    header[1] = static_cast<unsigned char>((length >> 8) & 0xFF);
    header[2] = static_cast<unsigned char>(record.sendSequence & 0xFF);
    header[3] = static_cast<unsigned char>((record.sendSequence >> 8) & 0xFF);
    if (!record.sendBuffer.Append(header, {body, static_cast<std::size_t>(length)}))
        return false;
    ++record.sendSequence;
    return true;
}

bool CClientNetImp::PushPacket(std::uint64_t handle, const void* body, int length)
{
    if (!body)
        return false;
    std::unique_lock<CNetLock> push(m_pushLock);
    if (m_pushHandle != handle) {
        push.unlock();
        std::lock_guard<CNetLock> guard(m_lock);
        const auto it = m_conns.find(handle);
        if (it == m_conns.end())
            return false;
        push.lock();
        // The record replaced is listed still, or was dropped by Unlist: it
        // does not die here.
        m_pushHandle = handle;
        m_pushRecord = it->second;
    }
    SConn& record = *m_pushRecord;
    if (!record.pushOpen)
        return false;
    // Below 2 bytes there is no opcode, and a frame the peer's limit refuses
    // would only break the stream: refuse both here.
    // Departure [push-needs-opcode]: a body of 1 byte, or one the connection's packet size cannot
    // frame, is refused at the push instead of framed and sent.
    if (length < 2 || length > CQelPacket::kMaxBodyLength || CQelPacket::kHeaderSize + length >= record.maxPacketSize)
        return false;
    if (record.UnsentBytes() + static_cast<std::uint64_t>(length) + CQelPacket::kHeaderSize <= record.sendCapacity) {
        // Without memory for a block the push fails like any other refusal.
        if (!AppendFrame(record, static_cast<const unsigned char*>(body), length))
            return false;
        push.unlock();
        // The frame's publication comes before the look at the wake flag,
        // against the I/O thread's clearing the flag before it looks for
        // frames (EmptyWake): one of the two sees the other.
        std::atomic_thread_fence(std::memory_order_seq_cst);
        Wake();
        return true;
    }
    push.unlock();
    std::lock_guard<CNetLock> guard(m_lock);
    LogRefusedPush();
    return false;
}

bool CClientNetImp::Disconnect(std::uint64_t handle)
{
    {
        std::lock_guard<CNetLock> guard(m_lock);
        const auto it = m_conns.find(handle);
        if (it == m_conns.end() || it->second->state == STATE_CLOSED)
            return false;
        SConn& record = *it->second;
        if (record.disconnectPhase == PHASE_NONE) {
            record.disconnectPhase = PHASE_REQUESTED;
            record.deadline = Now() + kLingerTime;
            UpdatePushOpen(record);
        }
    }
    Wake();
    return true;
}

bool CClientNetImp::GetConnStats(std::uint64_t handle, SConnStats& stats) const
{
    std::lock_guard<CNetLock> guard(m_lock);
    const auto it = m_conns.find(handle);
    if (it == m_conns.end())
        return false;
    const SConn& record = *it->second;
    stats.state = record.state;
    {
        std::lock_guard<CNetLock> send(m_pushLock);
        stats.unsentBytes = record.UnsentBytes();
        stats.sendBufferBytes = record.sendBuffer.BytesHeld();
    }
    stats.sendCapacity = record.sendCapacity;
    stats.recvQueuedBytes = record.recvQueuedBytes;
    stats.recvQueuedPackets = record.recvPackets.size() + record.rawFrameCount;
    stats.recvBufferBytes = record.recvBufferSeen;
    stats.recvUnframedBytes = record.recvUnframedSeen;
    stats.recvPaused = record.recvPaused;
    stats.recvBound = record.recvBound;
    stats.maxPacketSize = record.maxPacketSize;
    return true;
}
