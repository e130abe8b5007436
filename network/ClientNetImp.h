// The socket engine behind the network facade: every TCP connection of the
// client in one table, one I/O thread over non-blocking sockets, framing on
// the way out and checking on the way in, and one queue of connection events
// and log lines that the pumping thread empties.
#pragma once

#include "network/NetClock.h"
#include "network/NetSendBuffer.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pollfd;
class CQelClientNet;
class CQelPacket;
class CRecvPacketProcess;

class CClientNetImp
{
public:
    using EventCallback = std::function<void(std::uint64_t handle, int code)>;
    using LogCallback = std::function<void(const char* text)>;

    static constexpr std::uint64_t kInvalidHandle = ~std::uint64_t{0};
    static constexpr std::uint64_t kFirstHandle = 4096;

    enum EEventCode : int { EVENT_CONNECTED = 1, EVENT_DISCONNECTED = 2, EVENT_CONNECT_FAILED = 3 };
    enum EConnState : int { STATE_CONNECTING = 0, STATE_CONNECTED = 1, STATE_CLOSED = 2 };
    enum EDisconnectPhase : int { PHASE_NONE = 0, PHASE_REQUESTED = 1, PHASE_LINGERING = 2 };

    static constexpr int kDefaultMaxPacketSize = 4095;
    static constexpr int kDefaultMaxPacketCount = 2000;
    static constexpr unsigned int kDefaultKeepAliveMs = 3000;
    static constexpr std::size_t kIoChunk = 65536;
    static constexpr int kReadsPerCycle = 16;
    static constexpr std::size_t kMaxWaitingEvents = 255;
    static constexpr std::size_t kLogLineSize = 1024;
    static constexpr std::chrono::milliseconds kConnectTimeout{10000};
    static constexpr std::chrono::milliseconds kLingerTime{1500};
    static constexpr std::chrono::milliseconds kPollTime{50};
    static constexpr std::chrono::milliseconds kHoldBackTime{999};

    struct SAddr {
        std::array<unsigned char, 128> bytes{};
        std::uint32_t length = 0;
    };

    struct SConn {
        SConn() = default;
        ~SConn();
        SConn(const SConn&) = delete;
        SConn& operator=(const SConn&) = delete;

        std::uint64_t handle = kInvalidHandle;
        int socket = -1;
        int state = STATE_CONNECTING;
        int disconnectPhase = PHASE_NONE;
        bool blocking = false;
        bool resolved = false;
        std::vector<SAddr> addresses;
        std::uint64_t nextAddress = 0;
        NetTimePoint deadline{};
        int maxPacketSize = kDefaultMaxPacketSize;
        std::uint64_t sendCapacity = std::uint64_t{kDefaultMaxPacketSize} * kDefaultMaxPacketCount;
        std::vector<unsigned char> recvBuffer;
        std::uint64_t parseOffset = 0;
        CNetSendBuffer sendBuffer;
        std::uint32_t recvSequence = 0;
        std::uint32_t sendSequence = 0;
        std::deque<CQelPacket*> recvPackets;
        std::string host;
        unsigned short port = 0;

        // The received queue is bounded: past recvBound bytes (frames and
        // their packet objects) the I/O thread stops reading the socket and
        // the peer's sending stalls in TCP until the queue is consumed.
        std::uint64_t recvBound = sendCapacity;
        std::uint64_t recvQueuedBytes = 0;
        bool recvPaused = false;
        // True while the map holds the record: only then may it raise events.
        bool listed = false;

        std::uint64_t UnsentBytes() const { return sendBuffer.Unsent(); }
        bool RecvFull() const { return recvQueuedBytes >= recvBound; }
    };

    struct SEvent {
        std::uint32_t kind = 0; // 0 connection event, 1 log line
        std::uint64_t handle = kInvalidHandle;
        std::uint32_t code = 0;
        std::string text;
        NetTimePoint time{};
    };

    struct SResolver {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // Outcome of taking frames out of a record's receive buffer.
    struct STakeResult {
        enum EKind { NEED_MORE, PAUSED, BAD_LENGTH, BAD_SEQUENCE } kind = NEED_MORE;
        int length = 0;
        unsigned received = 0;
        unsigned expected = 0;
        int frames = 0;
    };

    // What a test or a benchmark may read about one connection.
    struct SConnStats {
        int state = STATE_CLOSED;
        std::uint64_t unsentBytes = 0;
        std::uint64_t sendBufferBytes = 0;
        std::uint64_t sendCapacity = 0;
        std::uint64_t recvQueuedBytes = 0;
        std::uint64_t recvQueuedPackets = 0;
        std::uint64_t recvBufferBytes = 0;
        std::uint64_t recvUnframedBytes = 0;
        bool recvPaused = false;
        std::uint64_t recvBound = 0;
        int maxPacketSize = 0;
    };

    explicit CClientNetImp(CQelClientNet* owner, NetClock clock = {});
    ~CClientNetImp();
    CClientNetImp(const CClientNetImp&) = delete;
    CClientNetImp& operator=(const CClientNetImp&) = delete;

    bool Start(EventCallback eventCallback, LogCallback logCallback, unsigned int keepAliveMs);
    void Stop();

    bool Connect(const char* host, unsigned short port, std::uint64_t* handle, bool async, int maxPacketCount,
                 int maxPacketSize);
    bool PushPacket(std::uint64_t handle, const void* body, int length);
    bool Disconnect(std::uint64_t handle);

    void Drain();
    void RecvPacketProcess(CRecvPacketProcess& processor);

    static std::vector<SAddr> Resolve(const char* host, unsigned short port);
    void ReapResolvers(bool all);

    bool GetConnStats(std::uint64_t handle, SConnStats& stats) const;

    // The reading rules applied to the bytes of `record`'s receive buffer
    // from its parse offset; whole frames are appended to its received queue.
    static STakeResult TakeFrames(SConn& record);

protected:
    // Connects a record whose addresses are already known, as the synchronous
    // Connect does after resolving.
    bool ConnectResolved(std::shared_ptr<SConn> record, std::vector<SAddr> addresses, std::uint64_t* handle);
    std::shared_ptr<SConn> MakeRecord(const char* host, unsigned short port, bool blocking, int maxPacketCount,
                                      int maxPacketSize) const;

    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A push the full send buffer refused: at most one line a second, with
    // the count of the refusals left unsaid since the last.
    void LogRefusedPush();
    void CloseConn(SConn& record, const char* reason);
    void TryNextAddr(SConn& record);
    void OnConnected(SConn& record);
    void IoLoop();
    void OpenWake();
    void Wake();

    std::mutex& Lock() { return m_lock; }
    std::size_t WaitingEvents() const { return m_events.size(); }
    void List(const std::shared_ptr<SConn>& record);
    void Unlist(std::uint64_t handle);
    NetTimePoint Now() const { return m_clock(); }

private:
    void RunCycle(std::vector<pollfd>& polls, std::vector<std::shared_ptr<SConn>>& polled, NetTimePoint& lastKeepAlive);
    void PrepareRecord(SConn& record, bool keepAliveDue, NetTimePoint now);
    void ConnectProgress(SConn& record);
    void Flush(SConn& record);
    void ReceiveUnlocked(SConn& record);
    bool FrameReceived(SConn& record);
    bool AppendFrame(SConn& record, const unsigned char* body, int length);
    void QueueEvent(SConn& record, int code);
    void EmptyWake();
    bool TakeDeliverable(SEvent& event);
    void StartResolver(const std::shared_ptr<SConn>& record);

    CQelClientNet* m_pOwner;
    EventCallback m_eventCallback;
    LogCallback m_logCallback;
    unsigned int m_keepAliveMs = kDefaultKeepAliveMs;
    std::atomic<bool> m_stop{false};
    std::thread m_ioThread;
    mutable std::mutex m_lock;
    std::condition_variable m_waiters;
    std::map<std::uint64_t, std::shared_ptr<SConn>> m_conns;
    std::deque<SEvent> m_events;
    std::list<SResolver> m_resolvers;
    std::uint64_t m_nextHandle = kFirstHandle;
    int m_wakeSocket = -1;
    std::atomic<bool> m_wakePending{false};
    std::vector<unsigned char> m_recvScratch;
    NetClock m_clock;
    NetTimePoint m_lastRefusalLog{};
    bool m_refusalLogged = false;
    unsigned m_unloggedRefusals = 0;
};
