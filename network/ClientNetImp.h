// The socket engine behind the network facade: every TCP connection of the
// client in one table, one I/O thread over non-blocking sockets, framing on
// the way out and checking on the way in, and one queue of connection events
// and log lines that the pumping thread empties.
#pragma once

#include "engine/types/UninitialisedAllocator.h"
#include "network/NetClock.h"
#include "port/basics/VyrRepeatedLog.h"
#include "network/NetLock.h"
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
    static constexpr std::size_t kDeliveryBatch = 32;
    // Emptied reads kept for the reads to come.
    static constexpr std::size_t kFreeReads = 2;
    static constexpr std::uint64_t kFreePacketBytes = 256 * 1024;
    static constexpr std::size_t kMaxWaitingEvents = 255;
    static constexpr std::size_t kLogLineSize = 1024;
    static constexpr std::chrono::milliseconds kConnectTimeout{10000};
    static constexpr std::chrono::milliseconds kLingerTime{1500};
    static constexpr std::chrono::milliseconds kPollTime{50};
    static constexpr std::chrono::milliseconds kHoldBackTime{999};
    static constexpr std::size_t kCacheLine = 64;

    // Leaves the bytes a resize adds as they are: a read lands on them next.
    using RecvBytes = std::vector<unsigned char, UninitialisedAllocator<unsigned char>>;

    struct SAddr {
        std::array<unsigned char, 128> bytes{};
        std::uint32_t length = 0;
    };

    // Checked frames as one read brought them: `frames` whole frames from
    // `offset` on.
    struct SRawFrames {
        RecvBytes bytes;
        std::size_t offset = 0;
        std::size_t frames = 0;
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
        RecvBytes recvBuffer;
        std::uint64_t parseOffset = 0;
        // The pushing side, pushOpen and sendSequence and the pushing half
        // of sendBuffer, is guarded by the engine's push lock (m_pushLock),
        // which the I/O thread takes only to queue a keep-alive or to change
        // pushOpen: pushes never wait for its sending, which reads the other
        // half of sendBuffer without a lock. pushOpen: connected, no
        // disconnect asked for.
        // Departure [send-buffer-without-lock]: pushes and the I/O thread share a connection's
        // send buffer through the two counts it publishes (written, taken by the socket) and
        // its blocks go back to the pushes once sent, where one engine lock guarded the buffer
        // and it was emptied when all was sent: a push never waits for the I/O thread's
        // sending, nor the sending for a push.
        alignas(kCacheLine) bool pushOpen = false;
        std::uint32_t sendSequence = 0;
        CNetSendBuffer sendBuffer;
        // The I/O thread's own: what StageFrames found in one read, the
        // frames checked, their cost and where they end in recvBuffer.
        alignas(kCacheLine) std::uint32_t recvSequence = 0;
        std::size_t stagedFrames = 0;
        std::uint64_t stagedCost = 0;
        std::uint64_t stagedEnd = 0;

        // The pumping thread's own, on a line the I/O thread never writes.
        // Packets popped so far: a pass knows its front is still its own
        // while the count has not moved. Changed under the lock, and only by
        // the pumping thread, which also reads it without the lock.
        alignas(kCacheLine) std::uint64_t recvPopped = 0;
        // A pass pops what it handed out once per batch: the first owedPops
        // packets of the queue, taken when recvPopped was owedBase, are
        // already delivered. A nested pass pops them first, so that it
        // starts at the packet being handed out. Pumping thread only.
        std::uint64_t owedBase = 0;
        std::uint64_t owedPops = 0;
        // The packets whose processor calls are still running, outermost
        // first, and those of them a nested pass popped: these are kept back
        // from reuse until their own call returns, so the I/O thread never
        // refills (or a trim frees) the bytes a handler is still reading.
        // Pumping thread only.
        std::vector<CQelPacket*> inHand;
        std::vector<CQelPacket*> poppedInHand;
        // When a pass last took packets: a held disconnect waits while they
        // keep being taken, however long the queue before it lasts.
        NetTimePoint lastPop{};
        // Delivered packets kept for the frames to come, so that a frame
        // costs no allocation: together with the queue within recvBound, and
        // trimmed to kFreePacketBytes when a keep-alive period took none.
        std::vector<CQelPacket*> freePackets;
        std::uint64_t freePacketBytes = 0;
        bool freePacketsDrawn = false;

        // Shared under the lock. The received frames are queued as packets
        // (recvPackets) and, behind them, as the reads the I/O thread checked
        // them in (rawFrames, rawFrameCount frames in all), which become
        // packets as the pumping thread hands them out; the emptied reads go
        // back to the I/O thread (freeReads). recvQueuedBytes counts both.
        // What other threads may read of the I/O thread's receive buffer and
        // what it last saw of the queue are set here too.
        // Departure [frames-made-packets-when-handed-out]: the I/O thread checks each frame
        // and queues the read it came in; the pumping thread copies it into its packet when
        // it hands it out, where the I/O thread made every packet itself, so that the one
        // I/O thread is not also the one that copies every frame.
        alignas(kCacheLine) std::deque<CQelPacket*> recvPackets;
        std::deque<SRawFrames> rawFrames;
        std::uint64_t rawFrameCount = 0;
        std::vector<RecvBytes> freeReads;
        std::uint64_t recvQueuedBytes = 0;
        bool recvPaused = false;
        std::uint64_t recvQueuedSeen = 0;
        std::uint64_t recvBufferSeen = 0;
        std::uint64_t recvUnframedSeen = 0;

        // Read by both threads, seldom written. The received queue is bounded:
        // past recvBound bytes (frames and their packet objects) the I/O
        // thread stops reading the socket and the peer's sending stalls in TCP
        // until the queue is consumed.
        // Departure [receive-queue-bounded]: a peer that sends faster than the client handles
        // cannot grow the queue without end.
        alignas(kCacheLine) std::uint64_t recvBound = sendCapacity;
        std::string host;
        unsigned short port = 0;
        // True while the map holds the record: only then may it raise events.
        bool listed = false;

        // With m_pushLock held.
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
    // A packet holding a copy of `frame`, of `length` body bytes: a kept one
    // when there is one, else a new one; null without memory.
    static CQelPacket* NewRecvPacket(SConn& record, const unsigned char* frame, unsigned short length);
    // Keeps a delivered packet for later frames; what does not fit is
    // returned, to be deleted outside the lock.
    static CQelPacket* KeepPacket(SConn& record, CQelPacket* packet);
    static void TrimFreePackets(SConn& record);
    // Under the lock: pops `count` delivered packets off the queue's front;
    // true when that lets a paused reader go on.
    bool PopDelivered(SConn& record, std::uint64_t count, std::vector<CQelPacket*>& dead) const;
    static std::size_t TakeBatch(SConn& record, std::array<CQelPacket*, kDeliveryBatch>& batch);
    // Under the lock: makes packets of the oldest queued frames until
    // `upTo` packets are queued; false without memory for one.
    static bool MakePackets(SConn& record, std::size_t upTo);

protected:
    // Connects a record whose addresses are already known, as the synchronous
    // Connect does after resolving.
    bool ConnectResolved(std::shared_ptr<SConn> record, std::vector<SAddr> addresses, std::uint64_t* handle);
    std::shared_ptr<SConn> MakeRecord(const char* host, unsigned short port, bool blocking, int maxPacketCount,
                                      int maxPacketSize) const;

    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A push the full send buffer refused: at most one line a second, with
    // the count of the refusals left unsaid since the last.
    // Departure [log-repeats-limited]: not one line per refused push.
    void LogRefusedPush();
    void CloseConn(SConn& record, const char* reason);
    void TryNextAddr(SConn& record);
    void OnConnected(SConn& record);
    void IoLoop();
    void OpenWake();
    void Wake();

    CNetLock& Lock() { return m_lock; }
    std::size_t WaitingEvents() const { return m_events.size(); }
    void List(const std::shared_ptr<SConn>& record);
    void Unlist(std::uint64_t handle);
    NetTimePoint Now() const { return m_clock(); }

private:
    void RunCycle(std::vector<pollfd>& polls, std::vector<std::shared_ptr<SConn>>& polled, NetTimePoint& lastKeepAlive);
    void PrepareRecord(SConn& record, bool keepAliveDue, NetTimePoint now);
    void ConnectProgress(SConn& record);
    // True when nothing is left to send after it.
    bool SendUnlocked(SConn& record);
    void ReceiveUnlocked(SConn& record);
    // Without the lock: the whole frames of the receive buffer that the
    // reading rules let through, counted in record.staged*.
    static void StageFrames(SConn& record);
    // Under the lock: queues the staged frames.
    static void CommitStaged(SConn& record);
    static void SeenByPump(SConn& record);
    // Under the lock: false when the record is closed or its queue is full
    // (which pauses its reading).
    static bool MayReceive(SConn& record);
    bool FrameReceived(SConn& record);
    // With m_pushLock held; the length is checked by the caller.
    // False without memory for it.
    static bool AppendFrame(SConn& record, const unsigned char* body, int length);
    // With the engine lock held, after state or disconnectPhase changed.
    void UpdatePushOpen(SConn& record);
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
    alignas(kCacheLine) mutable CNetLock m_lock;
    std::condition_variable_any m_waiters;
    std::map<std::uint64_t, std::shared_ptr<SConn>> m_conns;
    std::deque<SEvent> m_events;
    // Set under the lock whenever m_events grows, cleared under it when found
    // empty: a drain with nothing queued takes no lock.
    std::atomic<bool> m_eventsWaiting{false};
    // Guards every record's send side and the record last pushed to, which
    // is listed for as long as it is here, so that a push takes this lock
    // alone. The cache is set under m_lock and m_pushLock; m_pushLock nests
    // inside m_lock, never around it.
    alignas(kCacheLine) mutable CNetLock m_pushLock;
    std::uint64_t m_pushHandle = kInvalidHandle;
    std::shared_ptr<SConn> m_pushRecord;
    alignas(kCacheLine) std::list<SResolver> m_resolvers;
    std::uint64_t m_nextHandle = kFirstHandle;
    int m_wakeSocket = -1;
    // Read by every push: alone on its line.
    alignas(kCacheLine) std::atomic<bool> m_wakePending{false};
    alignas(kCacheLine) std::vector<std::size_t> m_sending;
    NetClock m_clock;
    CVyrRepeatedLog m_refusalLog;
};
