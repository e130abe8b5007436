// A scripted server for the transport's tests: listens on 127.0.0.1 or ::1
// on an ephemeral port, reads the client's frames by the wire rules (length
// limits, the client's sequence numbers, keep-alives), answers with its own
// counter, and plays the faults a real server or network can produce: split
// and batched writes, wrong sequence numbers, bad lengths, early closes, a
// reader that stops reading, a sender that floods, and replies dropped,
// held back or cut short.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vyr::netpeer {

using Bytes = std::vector<unsigned char>;
using Clock = std::chrono::steady_clock;

constexpr int kHeaderSize = 16;
constexpr int kDefaultMaxPacketSize = 4095;
constexpr std::uint16_t kKeepAliveOpcode = 1;

// One frame as the peer read it.
struct PeerFrame {
    std::uint16_t lengthWord = 0;
    std::uint16_t sequence = 0;
    Bytes body;
    Clock::time_point at{};

    std::uint16_t Opcode() const;
    bool IsKeepAlive() const { return body.size() == 2 && Opcode() == kKeepAliveOpcode; }
};

enum class PeerFault { None, Timeout, Closed, BadLength, BadSequence, IoError };

// A frame's bytes: length word (flag bit and length bits), sequence, twelve
// zero bytes, body. `lengthWord` overrides the length word (for bad lengths).
Bytes EncodeFrame(std::span<const unsigned char> body, std::uint16_t sequence,
                  std::optional<std::uint16_t> lengthWord = std::nullopt);
// A body of `size` bytes: opcode, then the 32-bit `tag`, then filler.
Bytes MakeBody(std::uint16_t opcode, std::uint32_t tag, std::size_t size);
std::uint32_t BodyTag(std::span<const unsigned char> body);

enum class Split { PerFrame, OneWrite, ByteByByte };

// What the peer does with the replies it is given from then on: send them,
// drop them unsent, hold them until released, or cut each body short (its
// frame then says the shorter length).
enum class ReplyFault { None, Drop, Delay, Truncate };

class PeerConnection
{
public:
    explicit PeerConnection(int fd, int maxPacketSize = kDefaultMaxPacketSize);
    ~PeerConnection();
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    // Next frame from the client, keep-alives included; nullopt on a fault,
    // a time-out or the client's close (see LastFault).
    std::optional<PeerFrame> ReadFrame(int timeoutMs);
    // Next frame that is not a keep-alive (keep-alives are still counted).
    std::optional<PeerFrame> ReadData(int timeoutMs);
    // Reads (and checks) frames until the client closes; true on its close.
    bool WaitClosed(int timeoutMs);
    PeerFault LastFault() const { return m_fault; }
    const std::vector<Clock::time_point>& KeepAliveTimes() const { return m_keepAlives; }
    std::uint64_t FramesRead() const { return m_framesRead; }

    // Frames the bodies with the peer's own counter and writes them.
    bool SendBodies(const std::vector<Bytes>& bodies, Split split = Split::PerFrame);
    bool SendBody(std::span<const unsigned char> body) { return SendBodies({Bytes(body.begin(), body.end())}); }
    bool SendRaw(std::span<const unsigned char> bytes, Split split = Split::OneWrite);
    // `keep`: the bytes of each body that Truncate leaves (the opcode at least).
    void SetReplyFault(ReplyFault fault, std::size_t keep = 2);
    // Sends the replies Delay held, in order, and stops holding.
    bool ReleaseDelayed();
    std::size_t DelayedCount() const { return m_delayed.size(); }
    std::uint16_t NextSequence() const { return static_cast<std::uint16_t>(m_sendSequence); }
    void SetNextSequence(std::uint16_t sequence) { m_sendSequence = sequence; }

    // Echoes every data frame with the peer's counter until `frames` data
    // frames were echoed, the client closed, a fault or `idleTimeoutMs`
    // without traffic. Returns the frames echoed.
    std::uint64_t Echo(std::uint64_t frames, int idleTimeoutMs);
    // Sends `body` frames as fast as the socket takes them until `stop`.
    std::uint64_t Flood(std::span<const unsigned char> body, const std::atomic<bool>& stop);

    // Shrinks the kernel's receive buffer (for a peer that stops reading).
    void SetReceiveBuffer(int bytes);
    void ShutdownWrite();
    // Closes with a reset (no orderly end of stream).
    void Reset();
    void Close();
    int Descriptor() const { return m_fd; }

private:
    bool WaitReadable(int timeoutMs);
    bool WriteAll(const unsigned char* data, std::size_t size, int timeoutMs);
    std::optional<PeerFrame> TakeFrame();
    bool Fill(int timeoutMs);

    int m_fd;
    int m_maxPacketSize;
    Bytes m_in;
    std::size_t m_offset = 0;
    std::uint32_t m_expected = 0;
    std::uint32_t m_sendSequence = 0;
    PeerFault m_fault = PeerFault::None;
    ReplyFault m_replyFault = ReplyFault::None;
    std::size_t m_truncateTo = 2;
    std::vector<Bytes> m_delayed;
    std::vector<Clock::time_point> m_keepAlives;
    std::uint64_t m_framesRead = 0;
};

class ScriptedPeer
{
public:
    enum class Family { V4, V6 };

    // backlog 0 with one pending connection makes further connects hang
    // (the kernel drops their handshakes): a black-hole address.
    explicit ScriptedPeer(Family family = Family::V4, int backlog = 16);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    bool Ok() const { return m_fd >= 0; }
    unsigned short Port() const { return m_port; }
    const char* Host() const { return m_family == Family::V4 ? "127.0.0.1" : "::1"; }

    std::unique_ptr<PeerConnection> Accept(int timeoutMs, int maxPacketSize = kDefaultMaxPacketSize);
    void Close();

private:
    Family m_family;
    int m_fd = -1;
    unsigned short m_port = 0;
};

// A port on which nothing listens (connects are refused).
unsigned short ClosedPort(ScriptedPeer::Family family = ScriptedPeer::Family::V4);

} // namespace vyr::netpeer
