// The scripted server: its own frame reader (written apart from the
// client's, so one cannot hide the other's mistakes) and its writers.
#include "tools/netpeer/ScriptedPeer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vyr::netpeer {

namespace scriptedpeer_detail {

void SetNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

// Listens on loopback and stores the chosen port in *port. On failure it returns -1, leaves *port
// alone and keeps no descriptor open; on success the caller owns the descriptor.
int ListenOn(ScriptedPeer::Family family, int backlog, unsigned short* port)
{
    const bool v6 = family == ScriptedPeer::Family::V6;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // The zeroed storage leaves the port at 0, which makes the kernel pick a free one; getsockname
    // below reads it back into the same storage.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (v6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&storage);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_loopback;
        length = sizeof(*a);
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&storage);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof(*a);
    }
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0 || ::listen(fd, backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                     : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    return fd;
}

// Clamped at 0 because poll takes a negative timeout as "wait forever"; a passed deadline must
// give one immediate check instead.
int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

} // namespace scriptedpeer_detail

std::uint16_t PeerFrame::Opcode() const
{
    // Low byte first: body bytes 0x10 0x27 give 0x2710. A body too short for an opcode gives 0.
    return body.size() < 2 ? 0 : static_cast<std::uint16_t>(body[0] | (body[1] << 8));
}

// A given lengthWord is written as it is, even when it disagrees with the body, so a caller can
// produce malformed frames. Otherwise the word is the body size in its low 15 bits. Header bytes
// after the sequence stay zero.
Bytes EncodeFrame(std::span<const unsigned char> body, std::uint16_t sequence, std::optional<std::uint16_t> lengthWord)
{
    Bytes frame(kHeaderSize + body.size(), 0);
    const std::uint16_t word = lengthWord ? *lengthWord : static_cast<std::uint16_t>(body.size() & 0x7FFF);
    frame[0] = static_cast<unsigned char>(word & 0xFF);
    frame[1] = static_cast<unsigned char>(word >> 8);
    frame[2] = static_cast<unsigned char>(sequence & 0xFF);
    frame[3] = static_cast<unsigned char>(sequence >> 8);
    if (!body.empty())
        std::memcpy(frame.data() + kHeaderSize, body.data(), body.size());
    return frame;
}

Bytes MakeBody(std::uint16_t opcode, std::uint32_t tag, std::size_t size)
{
    // The buffer starts with at least 6 bytes so the tag always fits, and is cut to the asked size
    // at the end. A size of 4 therefore keeps the opcode and half the tag, and a size of 0 still
    // gives the 2 opcode bytes.
    Bytes body(size < 6 ? 6 : size, 0);
    body[0] = static_cast<unsigned char>(opcode & 0xFF);
    body[1] = static_cast<unsigned char>(opcode >> 8);
    std::memcpy(body.data() + 2, &tag, sizeof(tag));
    // The filler depends on position and tag, so shifted or mixed-up bodies show: with tag 1, byte
    // 6 is 6 * 31 + 1 = 187.
    for (std::size_t i = 6; i < body.size(); ++i)
        body[i] = static_cast<unsigned char>(i * 31 + tag);
    body.resize(size < 2 ? 2 : size);
    return body;
}

std::uint32_t BodyTag(std::span<const unsigned char> body)
{
    // A body under 6 bytes holds no whole tag and gives 0, the same as a real tag of 0.
    std::uint32_t tag = 0;
    if (body.size() >= 6)
        std::memcpy(&tag, body.data() + 2, sizeof(tag));
    return tag;
}

// Takes over the descriptor, which Close later releases. It is made non-blocking so that send and
// recv return at once and the waiting is done in poll, where the timeouts apply.
PeerConnection::PeerConnection(int fd, int maxPacketSize) : m_fd(fd), m_maxPacketSize(maxPacketSize)
{
    scriptedpeer_detail::SetNonBlocking(m_fd);
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
}

PeerConnection::~PeerConnection()
{
    Close();
}

void PeerConnection::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        // Clearing the descriptor makes a second Close harmless; the number may by then belong to
        // another open file.
        m_fd = -1;
    }
}

// Ends the sending direction only: the client sees end of stream, while its own bytes can still be
// read here.
void PeerConnection::ShutdownWrite()
{
    if (m_fd >= 0)
        ::shutdown(m_fd, SHUT_WR);
}

void PeerConnection::Reset()
{
    if (m_fd < 0)
        return;
    // Lingering for zero seconds makes close drop unsent data and send a reset instead of the
    // normal ending, so it must be set before Close.
    const linger abortive{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &abortive, sizeof(abortive));
    Close();
}

void PeerConnection::SetReceiveBuffer(int bytes)
{
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof(bytes));
}

bool PeerConnection::WaitReadable(int timeoutMs)
{
    pollfd p{m_fd, POLLIN, 0};
    return ::poll(&p, 1, timeoutMs) > 0;
}

// False on time-out, close or error (m_fault says which).
bool PeerConnection::Fill(int timeoutMs)
{
    if (m_fd < 0) {
        m_fault = PeerFault::Closed;
        return false;
    }
    if (!WaitReadable(timeoutMs)) {
        m_fault = PeerFault::Timeout;
        return false;
    }
    // Consumed bytes are dropped cheaply when nothing is left over. Otherwise the rest is moved to
    // the front only after more than 1 MiB has been consumed, which avoids a move for each small
    // frame.
    if (m_offset > 0 && m_offset == m_in.size()) {
        m_in.clear();
        m_offset = 0;
    } else if (m_offset > (1u << 20)) {
        m_in.erase(m_in.begin(), m_in.begin() + static_cast<std::ptrdiff_t>(m_offset));
        m_offset = 0;
    }
    constexpr std::size_t kRead = 256 * 1024;
    const std::size_t old = m_in.size();
    m_in.resize(old + kRead);
    const ssize_t got = ::recv(m_fd, m_in.data() + old, kRead, 0);
    // The buffer was grown by the full read size beforehand, so it is cut back to what arrived; on
    // an error or a close that is nothing.
    m_in.resize(old + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got == 0) {
        m_fault = PeerFault::Closed;
        return false;
    }
    if (got < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return true;
        // A reset is the client closing with bytes unread: still a close.
        m_fault = errno == ECONNRESET ? PeerFault::Closed : PeerFault::IoError;
        return false;
    }
    return true;
}

// Takes one frame from the buffered bytes without reading the socket. Nothing means either that
// more bytes are needed or that the frame is bad, and only m_fault tells the two apart.
std::optional<PeerFrame> PeerConnection::TakeFrame()
{
    const std::size_t available = m_in.size() - m_offset;
    if (available < static_cast<std::size_t>(kHeaderSize))
        return std::nullopt;
    const unsigned char* p = m_in.data() + m_offset;
    PeerFrame frame;
    frame.lengthWord = static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    // The top bit is not part of the length: a word of 0x8005 means 5 body bytes.
    const int length = frame.lengthWord & 0x7FFF;
    // Checked before the body has arrived, so a bad length is reported at once rather than waited
    // on. Header and body together must stay below m_maxPacketSize; reaching it is already too
    // long.
    if (length < 2 || kHeaderSize + length >= m_maxPacketSize) {
        m_fault = PeerFault::BadLength;
        return std::nullopt;
    }
    if (available < static_cast<std::size_t>(kHeaderSize + length))
        return std::nullopt;
    frame.sequence = static_cast<std::uint16_t>(p[2] | (p[3] << 8));
    // Compared in 16 bits, so after 65535 the next expected sequence is 0.
    if (frame.sequence != static_cast<std::uint16_t>(m_expected)) {
        m_fault = PeerFault::BadSequence;
        return std::nullopt;
    }
    ++m_expected;
    frame.body.assign(p + kHeaderSize, p + kHeaderSize + length);
    frame.at = Clock::now();
    m_offset += static_cast<std::size_t>(kHeaderSize + length);
    ++m_framesRead;
    if (frame.IsKeepAlive())
        m_keepAlives.push_back(frame.at);
    return frame;
}

std::optional<PeerFrame> PeerConnection::ReadFrame(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // A bad length or sequence is final, since the frame stays unconsumed in the buffer. A
        // timeout is not: a later call carries on with the partial frame.
        if (m_fault == PeerFault::BadLength || m_fault == PeerFault::BadSequence)
            return std::nullopt;
        // Buffered frames come before the socket, so even a timeout of 0 returns a frame that has
        // already arrived.
        if (auto frame = TakeFrame())
            return frame;
        if (m_fault == PeerFault::BadLength || m_fault == PeerFault::BadSequence)
            return std::nullopt;
        if (!Fill(scriptedpeer_detail::MsLeft(deadline)))
            return std::nullopt;
    }
}

std::optional<PeerFrame> PeerConnection::ReadData(int timeoutMs)
{
    // One deadline covers the whole call, so a steady run of keep-alives cannot stretch the wait.
    // They are skipped here but TakeFrame has already recorded their times.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto frame = ReadFrame(scriptedpeer_detail::MsLeft(deadline));
        if (!frame || !frame->IsKeepAlive())
            return frame;
    }
}

bool PeerConnection::WaitClosed(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // Frames still arriving are read and discarded, because the close can only be seen after the
    // data before it.
    while (ReadFrame(scriptedpeer_detail::MsLeft(deadline))) {
    }
    return m_fault == PeerFault::Closed;
}

bool PeerConnection::WriteAll(const unsigned char* data, std::size_t size, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE could end the process.
        const ssize_t sent = ::send(m_fd, data, size, MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            size -= static_cast<std::size_t>(sent);
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        // Reached when the socket takes no more for now. The wait uses what is left of the
        // deadline for the whole buffer, so partial progress does not renew it.
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, scriptedpeer_detail::MsLeft(deadline)) <= 0)
            return false;
    }
    return true;
}

bool PeerConnection::SendRaw(std::span<const unsigned char> bytes, Split split)
{
    if (m_fd < 0)
        return false;
    if (split != Split::ByteByByte)
        return WriteAll(bytes.data(), bytes.size(), 5000);
    // One byte per segment: Nagle is off, and a short pause lets each byte
    // arrive on its own so the reader sees every split.
    for (unsigned char byte : bytes) {
        if (!WriteAll(&byte, 1, 5000))
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void PeerConnection::SetReplyFault(ReplyFault fault, std::size_t keep)
{
    m_replyFault = fault;
    // At least 2 bytes are kept, so a truncated body still has its opcode and meets the minimum
    // length that TakeFrame asks for.
    m_truncateTo = std::max<std::size_t>(keep, 2);
}

bool PeerConnection::ReleaseDelayed()
{
    std::vector<Bytes> held;
    // The list is emptied and the Delay fault lifted before sending; otherwise SendBodies would
    // put the bodies straight back. A different fault set in the meantime still applies to them.
    held.swap(m_delayed);
    if (m_replyFault == ReplyFault::Delay)
        m_replyFault = ReplyFault::None;
    return held.empty() || SendBodies(held);
}

bool PeerConnection::SendBodies(const std::vector<Bytes>& given, Split split)
{
    // Dropped bodies report success and use up no sequence number, so the next reply sent follows
    // on without a gap. Delayed ones get their numbers when they are released.
    if (m_replyFault == ReplyFault::Drop)
        return true;
    if (m_replyFault == ReplyFault::Delay) {
        m_delayed.insert(m_delayed.end(), given.begin(), given.end());
        return true;
    }
    std::vector<Bytes> bodies = given;
    // Bodies are cut before framing, so the length word matches the shortened body: with
    // m_truncateTo 6, a 40-byte body goes out as a valid frame of 6, and a 4-byte body is
    // unchanged.
    if (m_replyFault == ReplyFault::Truncate)
        for (Bytes& body : bodies)
            body.resize(std::min(body.size(), m_truncateTo));
    Bytes all;
    for (const Bytes& body : bodies) {
        Bytes frame = EncodeFrame(body, static_cast<std::uint16_t>(m_sendSequence++));
        if (split == Split::PerFrame) {
            if (!SendRaw(frame))
                return false;
        } else {
            all.insert(all.end(), frame.begin(), frame.end());
        }
    }
    // Outside PerFrame the frames were joined, and leave here in one write or byte by byte.
    return split == Split::PerFrame || SendRaw(all, split);
}

// Sends back up to the given number of data frames and returns how many it copied for sending. It
// shares the buffer, sequences and fault with ReadFrame, so frames already buffered are echoed
// first.
std::uint64_t PeerConnection::Echo(std::uint64_t frames, int idleTimeoutMs)
{
    // The same checks as TakeFrame, done in place: this loop carries the
    // throughput runs, so it allocates nothing per frame.
    std::uint64_t echoed = 0;
    Bytes out;
    while (echoed < frames && m_fault != PeerFault::BadLength && m_fault != PeerFault::BadSequence) {
        // Each round gathers the whole frames in the buffer into one write, then reads more. On a
        // bad frame the good ones before it are still sent.
        out.clear();
        while (echoed < frames) {
            const std::size_t available = m_in.size() - m_offset;
            if (available < static_cast<std::size_t>(kHeaderSize))
                break;
            const unsigned char* p = m_in.data() + m_offset;
            const int length = (p[0] | (p[1] << 8)) & 0x7FFF;
            if (length < 2 || kHeaderSize + length >= m_maxPacketSize) {
                m_fault = PeerFault::BadLength;
                break;
            }
            const std::size_t frameSize = static_cast<std::size_t>(kHeaderSize + length);
            if (available < frameSize)
                break;
            if (static_cast<std::uint16_t>(p[2] | (p[3] << 8)) != static_cast<std::uint16_t>(m_expected)) {
                m_fault = PeerFault::BadSequence;
                break;
            }
            ++m_expected;
            ++m_framesRead;
            m_offset += frameSize;
            // A keep-alive uses up a sequence number and is recorded, but is neither echoed nor
            // counted.
            if (length == 2 && p[kHeaderSize] == kKeepAliveOpcode && p[kHeaderSize + 1] == 0) {
                m_keepAlives.push_back(Clock::now());
                continue;
            }
            const std::size_t at = out.size();
            out.resize(at + frameSize);
            unsigned char* q = out.data() + at;
            // The body is copied as it came, but the header is made anew: the length without its
            // top bit, this side's own sequence, and zeros after that.
            std::memcpy(q, p, frameSize);
            std::memset(q + 4, 0, kHeaderSize - 4);
            q[0] = static_cast<unsigned char>(length & 0xFF);
            q[1] = static_cast<unsigned char>(length >> 8);
            q[2] = static_cast<unsigned char>(m_sendSequence & 0xFF);
            q[3] = static_cast<unsigned char>((m_sendSequence >> 8) & 0xFF);
            ++m_sendSequence;
            ++echoed;
        }
        if (!out.empty() && !WriteAll(out.data(), out.size(), idleTimeoutMs))
            break;
        if (echoed < frames && m_fault != PeerFault::BadLength && m_fault != PeerFault::BadSequence &&
            !Fill(idleTimeoutMs))
            break;
    }
    return echoed;
}

// Sends the same body over and over until stop is set, and returns the number of frames sent. The
// 64 frames are built once; each pass rewrites just their sequence bytes.
std::uint64_t PeerConnection::Flood(std::span<const unsigned char> body, const std::atomic<bool>& stop)
{
    std::uint64_t sent = 0;
    Bytes batch;
    const std::uint32_t first = m_sendSequence;
    for (int i = 0; i < 64; ++i) {
        Bytes frame = EncodeFrame(body, static_cast<std::uint16_t>(first + i));
        batch.insert(batch.end(), frame.begin(), frame.end());
    }
    const std::size_t frameSize = kHeaderSize + body.size();
    while (!stop.load()) {
        for (int i = 0; i < 64; ++i) {
            // The sum wraps at 16 bits: 65530 + 10 goes out as 4.
            const auto sequence = static_cast<std::uint16_t>(m_sendSequence + i);
            batch[i * frameSize + 2] = static_cast<unsigned char>(sequence & 0xFF);
            batch[i * frameSize + 3] = static_cast<unsigned char>(sequence >> 8);
        }
        std::size_t done = 0;
        while (done < batch.size() && !stop.load()) {
            const ssize_t n = ::send(m_fd, batch.data() + done, batch.size() - done, MSG_NOSIGNAL);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return sent + done / frameSize;
            // The short wait lets the loop look at stop again within about 20 ms, even when the
            // client has stopped reading.
            pollfd p{m_fd, POLLOUT, 0};
            ::poll(&p, 1, 20);
        }
        if (done < batch.size()) {
            // Stopped halfway: the frames already begun must still be completed
            // so the stream stays well formed for the reader.
            const std::size_t whole = (done + frameSize - 1) / frameSize * frameSize;
            // With frames of 10 bytes and 25 sent, whole is 30, so 5 more bytes finish the third
            // frame.
            if (whole > done && !WriteAll(batch.data() + done, whole - done, 10000))
                return sent + done / frameSize;
            // Advancing by the frames really completed, not by 64, keeps the next send in
            // sequence.
            m_sendSequence += static_cast<std::uint32_t>(whole / frameSize);
            return sent + whole / frameSize;
        }
        m_sendSequence += 64;
        sent += 64;
    }
    return sent;
}

ScriptedPeer::ScriptedPeer(Family family, int backlog) : m_family(family)
{
    m_fd = scriptedpeer_detail::ListenOn(family, backlog, &m_port);
}

ScriptedPeer::~ScriptedPeer()
{
    Close();
}

void ScriptedPeer::Close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

std::unique_ptr<PeerConnection> ScriptedPeer::Accept(int timeoutMs, int maxPacketSize)
{
    if (m_fd < 0)
        return nullptr;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return nullptr;
    const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // The connection owns the accepted descriptor from here on and stays usable after this
    // listener is closed.
    return std::make_unique<PeerConnection>(fd, maxPacketSize);
}

unsigned short ClosedPort(ScriptedPeer::Family family)
{
    // Bound and closed at once: nothing else takes an ephemeral port that soon.
    ScriptedPeer probe(family);
    return probe.Port();
}

} // namespace vyr::netpeer
