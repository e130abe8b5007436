// The I/O thread: one cycle connects, queues keep-alives, lingers and closes
// under the lock, then sends, polls and receives without it: the lock is taken
// only around the buffers, never across send or recv.
#include "network/ClientNetImp.h"

#include "network/QelPacket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <new>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace clientnetimpio_detail {

constexpr int kKeepAliveOpcode = 1;
constexpr int kKeepAliveFrame = CQelPacket::kHeaderSize + 2;

bool WouldBlock(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK;
}

bool MakeNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace clientnetimpio_detail

void CClientNetImp::IoLoop()
{
    std::vector<pollfd> polls;
    std::vector<std::shared_ptr<SConn>> polled;
    NetTimePoint lastKeepAlive = Now();
    while (!m_stop.load(std::memory_order_acquire))
        RunCycle(polls, polled, lastKeepAlive);
    std::lock_guard<CNetLock> guard(m_lock);
    m_waiters.notify_all();
}

void CClientNetImp::RunCycle(std::vector<pollfd>& polls, std::vector<std::shared_ptr<SConn>>& polled,
                             NetTimePoint& lastKeepAlive)
{
    polls.clear();
    polled.clear();
    if (m_wakeSocket >= 0)
        polls.push_back(pollfd{m_wakeSocket, POLLIN, 0});
    const std::size_t firstConn = polls.size();

    std::vector<std::size_t>& sending = m_sending;
    sending.clear();
    {
        std::lock_guard<CNetLock> guard(m_lock);
        const NetTimePoint now = Now();
        const bool keepAliveDue = now - lastKeepAlive >= std::chrono::milliseconds(m_keepAliveMs);
        if (keepAliveDue)
            lastKeepAlive = now;
        for (auto& [handle, record] : m_conns) {
            PrepareRecord(*record, keepAliveDue, now);
            if (record->state == STATE_CLOSED || record->socket < 0)
                continue;
            short events = 0;
            if (record->state == STATE_CONNECTING) {
                events = POLLOUT;
            } else {
                if (record->RecvFull() || record->recvPaused)
                    record->recvPaused = true;
                else
                    events |= POLLIN;
                if (!record->sendBuffer.Drained()) {
                    events |= POLLOUT;
                    sending.push_back(polls.size());
                }
            }
            if (events == 0)
                continue;
            polls.push_back(pollfd{record->socket, events, 0});
            polled.push_back(record);
        }
    }
    // What the socket takes at once needs no wait for POLLOUT.
    for (const std::size_t i : sending)
        if (SendUnlocked(*polled[i - firstConn]))
            polls[i].events &= ~POLLOUT;

    int ready = 0;
    if (polls.empty()) {
        std::this_thread::sleep_for(kPollTime);
    } else {
        ready = ::poll(polls.data(), polls.size(), static_cast<int>(kPollTime.count()));
    }
    if (ready <= 0)
        return;

    if (firstConn > 0 && polls[0].revents != 0)
        EmptyWake();

    // Sockets are read without the lock: only this thread receives on or
    // closes them, and `polled` keeps every record alive.
    for (std::size_t i = firstConn; i < polls.size(); ++i) {
        const short revents = polls[i].revents;
        if (revents == 0)
            continue;
        SConn& record = *polled[i - firstConn];
        // Only this thread changes a record's state, so it reads it unlocked.
        if (record.state == STATE_CONNECTING) {
            std::lock_guard<CNetLock> guard(m_lock);
            if (record.resolved)
                ConnectProgress(record);
            continue;
        }
        if (record.state != STATE_CONNECTED)
            continue;
        if (revents & (POLLIN | POLLERR | POLLHUP))
            ReceiveUnlocked(record);
        if (revents & POLLOUT)
            SendUnlocked(record);
    }
}

void CClientNetImp::PrepareRecord(SConn& record, bool keepAliveDue, NetTimePoint now)
{
    if (record.state == STATE_CONNECTING) {
        if (record.disconnectPhase != PHASE_NONE) {
            CloseConn(record, "Disconnect durante connect");
            return;
        }
        if (!record.resolved)
            return;
        ConnectProgress(record);
    }
    if (record.state != STATE_CONNECTED)
        return;

    if (keepAliveDue) {
        TrimFreePackets(record);
        bool queued = true;
        {
            std::lock_guard<CNetLock> send(m_pushLock);
            // A burst's blocks are let go once it is over, however long the
            // pushes stay away.
            record.sendBuffer.Reclaim();
            record.sendBuffer.TrimSpares();
            if (record.disconnectPhase == PHASE_NONE) {
                const unsigned char body[2] = {clientnetimpio_detail::kKeepAliveOpcode, 0};
                queued = record.UnsentBytes() + clientnetimpio_detail::kKeepAliveFrame <= record.sendCapacity &&
                         AppendFrame(record, body, sizeof(body));
            }
        }
        if (!queued)
            LogRefusedPush();
    }
    // Frames left in the buffer by a full queue go out once it has room.
    if (record.recvPaused && !record.RecvFull()) {
        record.recvPaused = false;
        const bool open = FrameReceived(record);
        SeenByPump(record);
        if (!open)
            return;
    }
    if (record.disconnectPhase == PHASE_LINGERING) {
        if (now >= record.deadline)
            CloseConn(record, "Disconnect");
        return;
    }
    if (record.disconnectPhase == PHASE_REQUESTED && (record.sendBuffer.Drained() || now >= record.deadline)) {
        ::shutdown(record.socket, SHUT_WR);
        record.disconnectPhase = PHASE_LINGERING;
        record.deadline = now + kLingerTime;
    }
}

void CClientNetImp::ConnectProgress(SConn& record)
{
    if (record.socket < 0) {
        TryNextAddr(record);
        return;
    }
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(record.socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error != 0) {
        TryNextAddr(record);
        return;
    }
    pollfd probe{record.socket, POLLOUT, 0};
    if (::poll(&probe, 1, 0) > 0 && (probe.revents & POLLOUT) && !(probe.revents & (POLLERR | POLLHUP))) {
        OnConnected(record);
        return;
    }
    if (Now() >= record.deadline)
        TryNextAddr(record);
}

void CClientNetImp::TryNextAddr(SConn& record)
{
    if (record.socket >= 0) {
        ::close(record.socket);
        record.socket = -1;
    }
    while (record.nextAddress < record.addresses.size()) {
        const SAddr& addr = record.addresses[record.nextAddress++];
        const auto* sa = reinterpret_cast<const sockaddr*>(addr.bytes.data());
        const int fd = ::socket(sa->sa_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (fd < 0)
            continue;
        // Broken pipes are kept from raising signals by MSG_NOSIGNAL on every send.
        if (!clientnetimpio_detail::MakeNonBlocking(fd)) {
            ::close(fd);
            continue;
        }
        // Frames go out as they are pushed; the I/O cycle already batches.
        const int noDelay = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
        if (::connect(fd, sa, addr.length) == 0) {
            record.socket = fd;
            OnConnected(record);
            return;
        }
        if (errno == EINPROGRESS || clientnetimpio_detail::WouldBlock(errno)) {
            record.socket = fd;
            record.deadline = Now() + kConnectTimeout;
            return;
        }
        ::close(fd);
    }
    CloseConn(record, "connect fallo en todas las direcciones");
}

void CClientNetImp::OnConnected(SConn& record)
{
    record.state = STATE_CONNECTED;
    UpdatePushOpen(record);
    record.addresses.clear();
    record.addresses.shrink_to_fit();
    QueueEvent(record, EVENT_CONNECTED);
    m_waiters.notify_all();
}

void CClientNetImp::CloseConn(SConn& record, const char* reason)
{
    if (record.state == STATE_CLOSED)
        return;
    Log("conexion %llu cerrada: %s", static_cast<unsigned long long>(record.handle), reason);
    if (record.socket >= 0) {
        ::close(record.socket);
        record.socket = -1;
    }
    const bool wasConnected = record.state == STATE_CONNECTED;
    record.state = STATE_CLOSED;
    UpdatePushOpen(record);
    if (wasConnected) {
        QueueEvent(record, EVENT_DISCONNECTED);
    } else if (record.blocking) {
        m_waiters.notify_all();
    } else {
        QueueEvent(record, EVENT_CONNECT_FAILED);
    }
}

// Only this thread sends on, closes or changes the state of a socket, so the
// send buffer is read and the socket written without a lock; the engine lock
// is taken only on an error. Bytes count against the send capacity until the
// socket has taken them.
bool CClientNetImp::SendUnlocked(SConn& record)
{
    if (record.state != STATE_CONNECTED)
        return true;
    const int fd = record.socket;
    int error = 0;
    // Departure [send-what-was-pushed]: a flush sends what was pushed when it began; pushes
    // that come meanwhile go in the next cycle's (the poll asks for output while bytes remain),
    // where chasing them would send them a few at a time, a system call each, and leave the
    // received bytes waiting.
    const std::uint64_t published = record.sendBuffer.Published();
    for (;;) {
        const std::span<const unsigned char> front = record.sendBuffer.Front(published);
        if (front.empty())
            break;
        const ssize_t sent = ::send(fd, front.data(), std::min(front.size(), kIoChunk), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (!clientnetimpio_detail::WouldBlock(errno))
                error = errno;
            break;
        }
        record.sendBuffer.Consume(static_cast<std::size_t>(sent));
    }
    if (error != 0) {
        std::lock_guard<CNetLock> guard(m_lock);
        Log("send: error %d", error);
        // Closed, the record takes no more pushes: what is left is dropped.
        CloseConn(record, "error de send");
        for (auto rest = record.sendBuffer.Front(); !rest.empty(); rest = record.sendBuffer.Front())
            record.sendBuffer.Consume(rest.size());
    }
    return record.sendBuffer.Drained();
}

// The receive buffer belongs to this thread: reads land in it and their
// frames are checked without the lock; the lock is taken once per read to
// queue them.
void CClientNetImp::ReceiveUnlocked(SConn& record)
{
    int fd = -1;
    {
        std::lock_guard<CNetLock> guard(m_lock);
        if (!MayReceive(record))
            return;
        fd = record.socket;
    }
    for (int i = 0; i < kReadsPerCycle; ++i) {
        // The bytes land behind the unframed rest, where they are framed.
        const std::size_t had = record.recvBuffer.size();
        bool stored = true;
        ssize_t got = -1;
        int error = 0;
        try {
            record.recvBuffer.resize(had + kIoChunk);
        } catch (const std::bad_alloc&) {
            stored = false;
        }
        if (stored) {
            got = ::recv(fd, record.recvBuffer.data() + had, kIoChunk, 0);
            error = errno;
            record.recvBuffer.resize(had + (got > 0 ? static_cast<std::size_t>(got) : 0));
            if (got > 0)
                StageFrames(record);
            // A drained socket or a signal changes nothing the lock guards.
            if (got < 0 && clientnetimpio_detail::WouldBlock(error))
                return;
            if (got < 0 && error == EINTR)
                continue;
        }
        std::lock_guard<CNetLock> guard(m_lock);
        if (!stored) {
            Log("recv: error %d", ENOMEM);
            CloseConn(record, "error de recv");
            return;
        }
        if (got == 0) {
            CloseConn(record, "el otro lado cerro");
            return;
        }
        if (got < 0) {
            Log("recv: error %d", error);
            CloseConn(record, "error de recv");
            return;
        }
        CommitStaged(record);
        const bool goOn = FrameReceived(record) && MayReceive(record);
        SeenByPump(record);
        if (!goOn)
            return;
        fd = record.socket;
    }
}

void CClientNetImp::StageFrames(SConn& record)
{
    const unsigned char* data = record.recvBuffer.data();
    const std::uint64_t size = record.recvBuffer.size();
    std::uint64_t offset = record.parseOffset;
    std::uint64_t queued = record.recvQueuedSeen;
    std::uint32_t sequence = record.recvSequence;
    // Read once: the pumping thread may write beside them while the frames are cut.
    const std::uint64_t bound = record.recvBound;
    const int maxPacketSize = record.maxPacketSize;
    record.stagedFrames = 0;
    record.stagedCost = 0;
    // Anything these rules stop at is left to TakeFrames under the lock,
    // which reports it; the queue only shrinks meanwhile, so what is staged
    // within the bound last seen is within the bound.
    while (size - offset >= static_cast<std::uint64_t>(CQelPacket::kHeaderSize) && queued < bound) {
        const unsigned char* frame = data + offset;
        const int length = (frame[0] | (frame[1] << 8)) & CQelPacket::kLengthMask;
        if (length < 2 || CQelPacket::kHeaderSize + length >= maxPacketSize)
            break;
        const std::uint64_t frameSize = CQelPacket::kHeaderSize + static_cast<std::uint64_t>(length);
        if (size - offset < frameSize || static_cast<unsigned>(frame[2] | (frame[3] << 8)) != (sequence & 0xFFFFu))
            break;
        const std::uint64_t cost = CQelPacket::QueuedCostOf(static_cast<unsigned short>(length));
        ++record.stagedFrames;
        record.stagedCost += cost;
        queued += cost;
        ++sequence;
        offset += frameSize;
    }
    record.stagedEnd = offset;
}

void CClientNetImp::CommitStaged(SConn& record)
{
    if (record.stagedFrames == 0)
        return;
    const auto begin = static_cast<std::ptrdiff_t>(record.parseOffset);
    const auto end = static_cast<std::ptrdiff_t>(record.stagedEnd);
    // Whatever fails for want of memory leaves the frames in the buffer,
    // where TakeFrames takes them.
    try {
        record.rawFrames.emplace_back();
    } catch (const std::bad_alloc&) {
        record.stagedFrames = 0;
        return;
    }
    SRawFrames& raw = record.rawFrames.back();
    raw.frames = record.stagedFrames;
    try {
        if (static_cast<std::size_t>(end - begin) * 2 >= record.recvBuffer.capacity()) {
            // A read mostly of whole frames is queued as it lies; its rest
            // goes to the front of the next read's buffer.
            RecvBytes next;
            if (!record.freeReads.empty()) {
                next = std::move(record.freeReads.back());
                record.freeReads.pop_back();
            }
            // Room for one read behind the longest rest, so reads never move it.
            next.reserve(kIoChunk + static_cast<std::size_t>(record.maxPacketSize));
            next.assign(record.recvBuffer.begin() + end, record.recvBuffer.end());
            raw.offset = static_cast<std::size_t>(begin);
            record.recvBuffer.resize(static_cast<std::size_t>(end));
            raw.bytes = std::move(record.recvBuffer);
            record.recvBuffer = std::move(next);
        } else {
            // A few frames are copied out, so that a queue of small reads
            // holds no more memory than the frames it counts.
            raw.bytes.assign(record.recvBuffer.begin() + begin, record.recvBuffer.begin() + end);
            record.recvBuffer.erase(record.recvBuffer.begin(), record.recvBuffer.begin() + end);
        }
    } catch (const std::bad_alloc&) {
        record.rawFrames.pop_back();
        record.stagedFrames = 0;
        return;
    }
    record.rawFrameCount += record.stagedFrames;
    record.recvQueuedBytes += record.stagedCost;
    record.recvSequence += static_cast<std::uint32_t>(record.stagedFrames);
    record.parseOffset = 0;
    record.stagedFrames = 0;
}

bool CClientNetImp::MakePackets(SConn& record, std::size_t upTo)
{
    while (record.recvPackets.size() < upTo && !record.rawFrames.empty()) {
        SRawFrames& raw = record.rawFrames.front();
        const unsigned char* frame = raw.bytes.data() + raw.offset;
        const auto length = static_cast<unsigned short>((frame[0] | (frame[1] << 8)) & CQelPacket::kLengthMask);
        CQelPacket* packet = NewRecvPacket(record, frame, length);
        if (!packet)
            return false;
        try {
            record.recvPackets.push_back(packet);
        } catch (const std::bad_alloc&) {
            delete packet;
            return false;
        }
        raw.offset += CQelPacket::kHeaderSize + length;
        --record.rawFrameCount;
        if (--raw.frames == 0) {
            // A whole read's bytes serve a later read, unless enough wait already.
            if (raw.bytes.capacity() >= kIoChunk && record.freeReads.size() < kFreeReads) {
                raw.bytes.clear();
                try {
                    record.freeReads.push_back(std::move(raw.bytes));
                } catch (const std::bad_alloc&) {
                    // Not kept: freed with the read.
                }
            }
            record.rawFrames.pop_front();
        }
    }
    return true;
}

void CClientNetImp::SeenByPump(SConn& record)
{
    record.recvQueuedSeen = record.recvQueuedBytes;
    record.recvBufferSeen = record.recvBuffer.capacity();
    record.recvUnframedSeen = record.recvBuffer.size();
}

bool CClientNetImp::MayReceive(SConn& record)
{
    if (record.state != STATE_CONNECTED)
        return false;
    if (record.RecvFull() || record.recvPaused) {
        record.recvPaused = true;
        return false;
    }
    return true;
}

// False when the record closed or its queue is full.
bool CClientNetImp::FrameReceived(SConn& record)
{
    const STakeResult result = TakeFrames(record);
    switch (result.kind) {
    case STakeResult::NEED_MORE: return true;
    case STakeResult::PAUSED: record.recvPaused = true; return false;
    case STakeResult::BAD_LENGTH: Log("cabecera invalida: cuerpo de %d bytes", result.length); break;
    case STakeResult::BAD_SEQUENCE:
        Log("secuencia invalida: llego %u, se esperaba %u", result.received, result.expected);
        break;
    }
    CloseConn(record, "paquete invalido");
    return false;
}

CClientNetImp::STakeResult CClientNetImp::TakeFrames(SConn& record)
{
    STakeResult result;
    const unsigned char* data = record.recvBuffer.data();
    const std::uint64_t size = record.recvBuffer.size();
    std::uint64_t offset = record.parseOffset;
    while (result.kind == STakeResult::NEED_MORE) {
        if (size - offset < static_cast<std::uint64_t>(CQelPacket::kHeaderSize))
            break;
        const unsigned char* frame = data + offset;
        const int length = (frame[0] | (frame[1] << 8)) & CQelPacket::kLengthMask;
        if (length < 2 || CQelPacket::kHeaderSize + length >= record.maxPacketSize) {
            result.kind = STakeResult::BAD_LENGTH;
            result.length = length;
            break;
        }
        const std::uint64_t frameSize = CQelPacket::kHeaderSize + static_cast<std::uint64_t>(length);
        if (size - offset < frameSize)
            break;
        const unsigned sequence = frame[2] | (frame[3] << 8);
        const unsigned expected = record.recvSequence & 0xFFFF;
        if (sequence != expected) {
            result.kind = STakeResult::BAD_SEQUENCE;
            result.received = sequence;
            result.expected = expected;
            break;
        }
        if (record.RecvFull()) {
            result.kind = STakeResult::PAUSED;
            break;
        }
        // Without memory for the packet the frame stays in the buffer, ahead
        // of the parse offset, and is taken on a later pass. Frames handed
        // over before it become packets first, so the order holds.
        CQelPacket* packet = MakePackets(record, ~std::size_t{0})
                                 ? NewRecvPacket(record, frame, static_cast<unsigned short>(length))
                                 : nullptr;
        if (!packet) {
            result.kind = STakeResult::PAUSED;
            break;
        }
        try {
            record.recvPackets.push_back(packet);
        } catch (const std::bad_alloc&) {
            delete packet;
            result.kind = STakeResult::PAUSED;
            break;
        }
        record.recvQueuedBytes += packet->GetQueuedCost();
        ++record.recvSequence;
        offset += frameSize;
        ++result.frames;
    }
    if (result.frames > 0) {
        record.recvBuffer.erase(record.recvBuffer.begin(),
                                record.recvBuffer.begin() + static_cast<std::ptrdiff_t>(offset));
        record.parseOffset = 0;
    } else {
        record.parseOffset = offset;
    }
    return result;
}

CQelPacket* CClientNetImp::NewRecvPacket(SConn& record, const unsigned char* frame, unsigned short length)
{
    CQelPacket* packet = nullptr;
    if (record.freePackets.empty()) {
        packet = new (std::nothrow) CQelPacket(length);
    } else {
        packet = record.freePackets.back();
        record.freePackets.pop_back();
        record.freePacketsDrawn = true;
        record.freePacketBytes -= packet->GetQueuedCost();
    }
    if (packet && packet->Refill(frame, length))
        return packet;
    delete packet;
    return nullptr;
}

CQelPacket* CClientNetImp::KeepPacket(SConn& record, CQelPacket* packet)
{
    const std::uint64_t cost = packet->GetQueuedCost();
    if (record.freePacketBytes + record.recvQueuedBytes + cost > record.recvBound)
        return packet;
    try {
        record.freePackets.push_back(packet);
    } catch (const std::bad_alloc&) {
        return packet;
    }
    record.freePacketBytes += cost;
    return nullptr;
}

void CClientNetImp::TrimFreePackets(SConn& record)
{
    if (!record.freePacketsDrawn) {
        while (record.freePacketBytes > kFreePacketBytes && !record.freePackets.empty()) {
            CQelPacket* packet = record.freePackets.back();
            record.freePackets.pop_back();
            record.freePacketBytes -= packet->GetQueuedCost();
            delete packet;
        }
    }
    record.freePacketsDrawn = false;
}
