// The facade: creation, delivery order, receive processors and the events
// of a facade without an event callback.
#include "NetTestFixture.h"

namespace {

using namespace nettest;
using vyr::netpeer::MakeBody;
using vyr::netpeer::ScriptedPeer;

// Before Create every call is refused. A refused Create leaves the facade uncreated, so a correct
// one still succeeds after it, and once created a second Create is refused.
TEST(QelClientNet, CreateRules)
{
    CQelClientNet net;
    unsigned long handle = 0;
    unsigned char body[2] = {};
    Collector collector;
    EXPECT_FALSE(net.Connect("127.0.0.1", 1, &handle, true, NETCLIENT_ENCODE_NONE, 0, 0));
    EXPECT_FALSE(net.PushPacket(handle, body, 2));
    EXPECT_FALSE(net.Disconnect(handle));
    EXPECT_FALSE(net.NetMsgProc(0, 0));
    EXPECT_FALSE(net.RecvPacketProcess(collector));

    std::vector<std::string> logs;
    // Its address only serves as a window handle that is not null, which is enough to ask for the
    // window message mode.
    int window = 1;
    EXPECT_FALSE(net.Create(
        reinterpret_cast<HWND>(&window), nullptr, [&](const char* t) { logs.push_back(t); }, 3000, 64));
    // The refusal is reported through the log callback passed to that same failing call.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "Create: el modo de mensajes de ventana no existe en la red BSD");
    EXPECT_TRUE(net.Create(nullptr, nullptr, nullptr, 3000, 64));
    EXPECT_FALSE(net.Create(nullptr, nullptr, nullptr, 3000, 64));
    EXPECT_TRUE(net.NetMsgProc(0, 0));
}

// Records what reaches the virtual when Create was given no event callback.
class SubclassNet : public CQelClientNet
{
public:
    void OnNetEventProc(unsigned long handle, int code) override { events.emplace_back(handle, code); }
    std::vector<std::pair<unsigned long, int>> events;
};

TEST(QelClientNet, WithoutACallbackTheVirtualGetsTheEvents)
{
    ScriptedPeer peer;
    SubclassNet net;
    ASSERT_TRUE(net.Create(nullptr, nullptr, nullptr, 3000, 64));
    unsigned long handle = 0;
    ASSERT_TRUE(net.Connect(peer.Host(), peer.Port(), &handle, true, NETCLIENT_ENCODE_NONE, 0, 0));
    auto conn = peer.Accept(2000);
    ASSERT_TRUE(conn);
    conn->Close();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // NetMsgProc alone brings both events. The peer sent no packets, so none is queued that would
    // hold back the disconnect.
    while (net.events.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        net.NetMsgProc(0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(net.events.size(), 2u);
    // Code 1 is the connect and code 2 the disconnect, in that order although the peer closed
    // before the first pump.
    EXPECT_EQ(net.events[0], std::make_pair(handle, 1));
    EXPECT_EQ(net.events[1], std::make_pair(handle, 2));
}

// Every test starts on a connected handle with five packets, tags 0 to 4, read from the socket but
// not yet handed to a processor.
class QelClientNetDelivery : public NetFixture
{
protected:
    void SetUp() override
    {
        StartNet();
        conn = ConnectTo(peer, handle);
        ASSERT_TRUE(conn);
        collector.SetHandle(handle);
        std::vector<Bytes> bodies;
        for (std::uint32_t i = 0; i < 5; ++i)
            bodies.push_back(MakeBody(0x2000, i, 16));
        ASSERT_TRUE(conn->SendBodies(bodies));
        CClientNetImp::SConnStats stats;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Watches the stats and does not run a processor, so the five packets are all still there
        // for the test. The count is looked at only once GetConnStats has succeeded.
        while ((!Imp().GetConnStats(handle, stats) || stats.recvQueuedPackets < 5) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(stats.recvQueuedPackets, 5u);
    }

    ScriptedPeer peer;
    std::unique_ptr<vyr::netpeer::PeerConnection> conn;
    unsigned long handle = 0;
    Collector collector{&timeline};
};

TEST_F(QelClientNetDelivery, InactiveProcessorGetsNothingButEventsFlow)
{
    collector.active = false;
    unsigned char body[4] = {1, 2, 3, 4};
    net.PushPacket(handle, body, 0); // refused, silently
    // No connection has this handle, so the call must return false and leave the fixture's
    // connection alone.
    ASSERT_TRUE(net.Disconnect(handle + 7) == false);
    net.RecvPacketProcess(collector);
    EXPECT_TRUE(collector.bodies.empty());
    CClientNetImp::SConnStats stats;
    ASSERT_TRUE(Imp().GetConnStats(handle, stats));
    // The packets are kept, not dropped, while the processor is inactive.
    EXPECT_EQ(stats.recvQueuedPackets, 5u);
    // This event was delivered in SetUp, where no processor was given at all.
    EXPECT_TRUE(HasEvent(handle, CClientNetImp::EVENT_CONNECTED));
}

TEST_F(QelClientNetDelivery, ProcessorReturningZeroGetsOnePacketPerPass)
{
    collector.stopAfterEach = true;
    // The zero return ends the pass but still uses up the packet, so the next pass starts one
    // further: pass 3 gets tag 2.
    for (std::size_t pass = 1; pass <= 5; ++pass) {
        net.RecvPacketProcess(collector);
        ASSERT_EQ(collector.bodies.size(), pass);
        EXPECT_EQ(vyr::netpeer::BodyTag(collector.bodies.back()), pass - 1);
    }
    CClientNetImp::SConnStats stats;
    ASSERT_TRUE(Imp().GetConnStats(handle, stats));
    EXPECT_EQ(stats.recvQueuedPackets, 0u);
    EXPECT_EQ(stats.recvQueuedBytes, 0u);
}

// A processor that pumps the same connection again from inside its call: the
// nested pass starts at the packet still at the front (the one being handed
// out), and the outer pass goes on behind what the nested one took.
TEST_F(QelClientNetDelivery, NestedPassSeesTheFrontAndTheOuterPassGoesOnBehindIt)
{
    // Returns 1 for its first packet and 0 for the second, so a pass gives it two at most.
    class TwoThenStop : public CRecvPacketProcess
    {
    public:
        explicit TwoThenStop(unsigned long h) : CRecvPacketProcess(h) {}
        int RecvPacketProcess(void* body, int length) override
        {
            const auto* bytes = static_cast<const unsigned char*>(body);
            tags.push_back(vyr::netpeer::BodyTag({bytes, static_cast<std::size_t>(length)}));
            return tags.size() < 2 ? 1 : 0;
        }
        bool IsActivePop() override { return active; }
        std::vector<std::uint32_t> tags;
        bool active = true;
    };
    class Outer : public CRecvPacketProcess
    {
    public:
        Outer(unsigned long h, CQelClientNet& net, CRecvPacketProcess& nested, std::size_t nestAt)
            : CRecvPacketProcess(h), m_net(net), m_nested(nested), m_nestAt(nestAt)
        {}
        int RecvPacketProcess(void* body, int length) override
        {
            const auto* bytes = static_cast<const unsigned char*>(body);
            tags.push_back(vyr::netpeer::BodyTag({bytes, static_cast<std::size_t>(length)}));
            // The tag is recorded before this check, so the nested pass runs while the nestAt-th
            // packet is still in the handler's hands. The count only grows, so it runs once.
            if (tags.size() == m_nestAt)
                m_net.RecvPacketProcess(m_nested);
            return 1;
        }
        bool IsActivePop() override { return true; }
        std::vector<std::uint32_t> tags;

    private:
        CQelClientNet& m_net;
        CRecvPacketProcess& m_nested;
        std::size_t m_nestAt;
    };
    using Tags = std::vector<std::uint32_t>;
    struct Case {
        std::size_t nestAt;
        bool innerActive;
        Tags inner;
        Tags outer;
    };
    // In the second case the outer pass gets 0, 1 and 2, and nests on the third. The nested pass
    // starts at 2, still at the front, takes 3 and stops, and the outer one goes on with 4. In the
    // third case only the front packet is left, so the nested pass ends after one. An inactive
    // nested processor takes nothing and the outer pass sees all five.
    const Case cases[] = {
        {1, true, {0, 1}, {0, 2, 3, 4}},
        {3, true, {2, 3}, {0, 1, 2, 4}},
        {5, true, {4}, {0, 1, 2, 3, 4}},
        {2, false, {}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        // The first case uses the packets from SetUp. Each case empties the queue, so the later
        // ones need five new packets.
        if (&c != cases) {
            std::vector<Bytes> bodies;
            for (std::uint32_t i = 0; i < 5; ++i)
                bodies.push_back(MakeBody(0x2000, i, 16));
            ASSERT_TRUE(conn->SendBodies(bodies));
            CClientNetImp::SConnStats stats;
            // Pumped without processors, so the new packets only gather in the queue.
            ASSERT_TRUE(PumpUntil([&] { return Imp().GetConnStats(handle, stats) && stats.recvQueuedPackets == 5; }));
        }
        TwoThenStop inner(handle);
        inner.active = c.innerActive;
        Outer outer(handle, net, inner, c.nestAt);
        net.RecvPacketProcess(outer);
        EXPECT_EQ(inner.tags, c.inner) << c.nestAt;
        EXPECT_EQ(outer.tags, c.outer) << c.nestAt;
        CClientNetImp::SConnStats stats;
        ASSERT_TRUE(Imp().GetConnStats(handle, stats));
        // A packet seen by both passes must leave the counts once. Taken off twice, the packet and
        // byte totals would not end at zero.
        EXPECT_EQ(stats.recvQueuedPackets, 0u);
        EXPECT_EQ(stats.recvQueuedBytes, 0u);
    }
}

// A handler that pumps again from inside its call (a world loading behind a
// jump) reads its own packet after the nested pass has taken it: the packet
// stays the handler's until its call returns, however many packets the I/O
// thread reads meanwhile, where handed back at once it was refilled (or its
// bytes freed) under the handler's reading.
TEST_F(QelClientNetDelivery, APacketTakenByANestedPassStaysItsHandlersUntilItsCallReturns)
{
    // With firstOnly the pass ends on its first packet, the one the outer handler is holding.
    // Otherwise it empties the queue.
    class Nested : public CRecvPacketProcess
    {
    public:
        Nested(unsigned long h, bool firstOnly) : CRecvPacketProcess(h), m_firstOnly(firstOnly) {}
        int RecvPacketProcess(void*, int) override { return m_firstOnly ? 0 : 1; }
        bool IsActivePop() override { return true; }

    private:
        bool m_firstOnly;
    };
    // The peer goes on sending, one frame a read, while the handler is still in its call.
    std::uint32_t sent = 0;
    const auto peerSends = [&] {
        // Reset first, so an early return cannot leave the six of the case before and pass for
        // success.
        sent = 0;
        CClientNetImp::SConnStats stats;
        if (!Imp().GetConnStats(handle, stats))
            return;
        // Counted from whatever the nested pass left, which differs between the cases.
        const std::uint64_t queued = stats.recvQueuedPackets;
        for (std::uint32_t i = 0; i < 6; ++i) {
            if (!conn->SendBodies({MakeBody(0x2000, 100 + i, 16)}))
                return;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            // Each frame is waited for before the next is sent, so the frames arrive in separate
            // reads and have separate chances to reuse a buffer.
            while ((!Imp().GetConnStats(handle, stats) || stats.recvQueuedPackets < queued + i + 1) &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The wait ended by time-out. The count stays below six and the check after the pass
            // fails.
            if (stats.recvQueuedPackets < queued + i + 1)
                return;
            sent = i + 1;
        }
    };
    // Only its first packet sets off the nested pass and the peer's sending. Later packets just
    // leave their tags.
    class LoadsTheWorld : public CRecvPacketProcess
    {
    public:
        LoadsTheWorld(unsigned long h, CQelClientNet& net, CRecvPacketProcess& nested, std::function<void()> meanwhile)
            : CRecvPacketProcess(h), m_net(net), m_nested(nested), m_meanwhile(std::move(meanwhile))
        {}
        int RecvPacketProcess(void* body, int length) override
        {
            const auto* bytes = static_cast<const unsigned char*>(body);
            // An empty `before` marks the first call, which holds as long as the bodies are not
            // empty.
            if (!before.empty()) {
                later.push_back(vyr::netpeer::BodyTag({bytes, static_cast<std::size_t>(length)}));
                return 1;
            }
            before.assign(bytes, bytes + length);
            m_net.RecvPacketProcess(m_nested);
            m_meanwhile();
            // Read again through the same pointer, after the nested pass has taken the packet and
            // six more have come in. A refilled buffer would show here as a different body.
            after.assign(bytes, bytes + length);
            return 1;
        }
        bool IsActivePop() override { return true; }
        Bytes before;
        Bytes after;
        std::vector<std::uint32_t> later;

    private:
        CQelClientNet& m_net;
        CRecvPacketProcess& m_nested;
        std::function<void()> m_meanwhile;
    };
    using Tags = std::vector<std::uint32_t>;
    struct Case {
        const char* nested;
        bool firstOnly;
        Tags later;
    };
    // When the nested pass takes 0 to 4, the outer one has only the new tags from 100 on left to
    // see. When it stops at 0, packets 1 to 4 are still queued and come before the new ones.
    const Case cases[] = {
        {"takes every packet", false, {100, 101, 102, 103, 104, 105}},
        {"stops at the handler's own", true, {1, 2, 3, 4, 100, 101, 102, 103, 104, 105}},
    };
    for (const Case& c : cases) {
        if (&c != cases) {
            // A connection of its own, whose kept packets are none yet, as the first case's.
            conn = ConnectTo(peer, handle);
            ASSERT_TRUE(conn);
            std::vector<Bytes> bodies;
            for (std::uint32_t i = 0; i < 5; ++i)
                bodies.push_back(MakeBody(0x2000, i, 16));
            ASSERT_TRUE(conn->SendBodies(bodies));
            CClientNetImp::SConnStats stats;
            ASSERT_TRUE(PumpUntil([&] { return Imp().GetConnStats(handle, stats) && stats.recvQueuedPackets == 5; }));
        }
        Nested nested(handle, c.firstOnly);
        LoadsTheWorld outer(handle, net, nested, peerSends);
        net.RecvPacketProcess(outer);
        // Without all six frames read during the call, the comparison of the bytes would prove
        // little.
        ASSERT_EQ(sent, 6u) << c.nested;
        // The packet held across the nested pass was the first of the queue, tag 0.
        EXPECT_EQ(vyr::netpeer::BodyTag(outer.before), 0u) << c.nested;
        EXPECT_EQ(outer.after, outer.before) << c.nested;
        // The outer pass goes on with what the nested one left and what came meanwhile.
        EXPECT_EQ(outer.later, c.later) << c.nested;
    }
}

TEST_F(QelClientNetDelivery, LogLineOvertakesAHeldDisconnect)
{
    conn->Close();
    // WaitState does not pump, so the close is complete while its disconnect event and the five
    // packets are still undelivered.
    ASSERT_TRUE(WaitState(handle, CClientNetImp::STATE_CLOSED));
    // Queued behind the disconnect: a log line of another connection failing.
    unsigned long other = 0;
    ASSERT_TRUE(net.Connect("127.0.0.1", vyr::netpeer::ClosedPort(), &other, true, NETCLIENT_ENCODE_NONE, 0, 0));
    // This wait pumps but names no processor. The five packets stay, and with them the disconnect,
    // which may not come before them.
    ASSERT_TRUE(WaitEvent(other, CClientNetImp::EVENT_CONNECT_FAILED));
    EXPECT_FALSE(HasEvent(handle, CClientNetImp::EVENT_DISCONNECTED));
    EXPECT_TRUE(HasLog(Closed(other, "connect fallo en todas las direcciones")));

    // With the collector given, the packets go out and the disconnect follows.
    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {&collector}));
    std::vector<std::string> order;
    // Log entries carry handle 0, so they are picked by the handle's number in their text. Events
    // get their code appended, so code 2 becomes "event2".
    for (const Happening& h : timeline)
        if (h.handle == handle || h.text.find(std::to_string(handle)) != std::string::npos)
            order.push_back(h.kind + (h.kind == "event" ? std::to_string(h.code) : ""));
    // The log line comes before the packets although it was queued after they arrived, while the
    // disconnect waits for the last of them.
    const std::vector<std::string> expected = {"event1", "log",    "packet", "packet",
                                               "packet", "packet", "packet", "event2"};
    EXPECT_EQ(order, expected);
}

TEST_F(QelClientNetDelivery, LogLinesStopAtTheQueueLimitEventsDoNot)
{
    // Each failed connect queues a log line, then its code 3, while nobody drains.
    timeline.clear();
    const unsigned short closed = vyr::netpeer::ClosedPort();
    std::vector<unsigned long> handles(300);
    for (unsigned long& h : handles)
        ASSERT_TRUE(net.Connect("127.0.0.1", closed, &h, true, NETCLIENT_ENCODE_NONE, 0, 0));
    // Nothing is pumped here, so the queue grows through all 300 failures.
    for (unsigned long h : handles)
        ASSERT_TRUE(WaitState(h, CClientNetImp::STATE_CLOSED));
    // One call must deliver everything queued, as there is no second one before the counting.
    net.NetMsgProc(0, 0);
    int failed = 0;
    for (const Happening& h : timeline)
        failed += h.kind == "event" && h.code == CClientNetImp::EVENT_CONNECT_FAILED;
    EXPECT_EQ(failed, 300);
    // A failure adds two entries, so the 128th log line finds 2 * 127 = 254 waiting and goes in.
    // Its event makes 256, and from the 129th on the lines are refused while the events still
    // enter.
    EXPECT_EQ(LogCount(), 128) << "a line goes in only while at most 255 events wait";
}

} // namespace
