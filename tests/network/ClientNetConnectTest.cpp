// Opening connections: handles, the two modes, failures, address fallback,
// the per-address time-out, and closing in its phases.
#include "NetTestFixture.h"

namespace {

using namespace nettest;
using vyr::netpeer::ClosedPort;
using vyr::netpeer::ScriptedPeer;

// Reaches the engine's internal steps.
class TestImp : public CClientNetImp
{
public:
    using CClientNetImp::CClientNetImp;
    using CClientNetImp::CloseConn;
    using CClientNetImp::ConnectResolved;
    using CClientNetImp::Lock;
    using CClientNetImp::MakeRecord;
    using CClientNetImp::OnConnected;
    using CClientNetImp::WaitingEvents;
};

// Resolves a numeric host, which must give exactly one address. The check does not stop the test,
// since a function that returns a value cannot use ASSERT; an empty list therefore yields a zeroed
// address instead of an out-of-range read.
CClientNetImp::SAddr AddrOf(const char* host, unsigned short port)
{
    auto list = CClientNetImp::Resolve(host, port);
    EXPECT_EQ(list.size(), 1u) << host;
    return list.empty() ? CClientNetImp::SAddr{} : list[0];
}

class ClientNetConnect : public NetFixture
{
protected:
    ScriptedPeer peer;
};

TEST_F(ClientNetConnect, AsyncHandlesStartAt4096AndRise)
{
    StartNet();
    unsigned long first = 0;
    unsigned long second = 0;
    // The accepted connections are held in a and b so that both stay open while the handles and
    // statistics are checked.
    auto a = ConnectTo(peer, first);
    auto b = ConnectTo(peer, second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(first, 4096u);
    EXPECT_EQ(second, 4097u);
    CClientNetImp::SConnStats stats;
    ASSERT_TRUE(Imp().GetConnStats(first, stats));
    EXPECT_EQ(stats.maxPacketSize, 4095);
    // Both bounds equal 2000 packets of the largest size: 2000 x 4095 = 8190000.
    EXPECT_EQ(stats.sendCapacity, 8190000u);
    EXPECT_EQ(stats.recvBound, 8190000u);
}

TEST_F(ClientNetConnect, AsyncFailuresDeliverCode3AndKillTheHandle)
{
    StartNet();
    struct Case {
        const char* host;
        unsigned short port;
    };
    // One refused connection and one name that does not resolve: both must end in the same event.
    const Case cases[] = {{"127.0.0.1", ClosedPort()}, {"nohost.invalid", 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        unsigned long handle = 0;
        // An asynchronous call succeeds as soon as it has a handle, even for a bad host; the
        // failure arrives later as an event.
        ASSERT_TRUE(net.Connect(c.host, c.port, &handle, true, NETCLIENT_ENCODE_NONE, 0, 0));
        ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_CONNECT_FAILED));
        EXPECT_TRUE(HasLog(Closed(handle, "connect fallo en todas las direcciones")));
        unsigned char body[4] = {};
        EXPECT_FALSE(net.PushPacket(handle, body, 4));
        EXPECT_FALSE(net.Disconnect(handle));
    }
}

TEST_F(ClientNetConnect, SyncConnectReturnsUpAndStillReportsCode1)
{
    StartNet();
    ScriptedPeer v6(ScriptedPeer::Family::V6);
    ASSERT_TRUE(v6.Ok());
    unsigned long handle = 0;
    ASSERT_TRUE(net.Connect("::1", v6.Port(), &handle, false, NETCLIENT_ENCODE_NONE, 0, 0));
    EXPECT_EQ(ConnState(handle), CClientNetImp::STATE_CONNECTED);
    auto conn = v6.Accept(2000);
    ASSERT_TRUE(conn);
    // The caller already knows the connection is up, yet the event must still be delivered for
    // code that relies on it.
    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_CONNECTED));
    // The leading 7 is what the peer reads back as the opcode.
    unsigned char body[6] = {7, 0, 1, 2, 3, 4};
    ASSERT_TRUE(net.PushPacket(handle, body, 6));
    auto frame = conn->ReadData(2000);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Opcode(), 7);
}

TEST_F(ClientNetConnect, SyncFailuresReturnFalseWithoutEvents)
{
    StartNet();
    // A marker value: failed calls must leave the caller's handle untouched.
    unsigned long handle = 12345;
    EXPECT_FALSE(net.Connect("nohost.invalid", 80, &handle, false, NETCLIENT_ENCODE_NONE, 0, 0));
    EXPECT_FALSE(net.Connect("127.0.0.1", ClosedPort(), &handle, false, NETCLIENT_ENCODE_NONE, 0, 0));
    EXPECT_FALSE(net.Connect(nullptr, 80, &handle, false, NETCLIENT_ENCODE_NONE, 0, 0));
    EXPECT_FALSE(net.Connect("127.0.0.1", 80, nullptr, true, NETCLIENT_ENCODE_NONE, 0, 0));
    EXPECT_EQ(handle, 12345u);
    // The condition is never true, so this pumps for the full 100 ms and gives a wrongly raised
    // event time to show up.
    PumpUntil([] { return false; }, {}, 100);
    EXPECT_TRUE(HasLog("Connect: no se resuelve la direccion"));
    for (const Happening& h : timeline)
        EXPECT_NE(h.kind, "event") << h.handle << " " << h.code;
    // The unresolved one took no handle; the refused one did.
    unsigned long next = 0;
    // The refused attempt used up 4096, so the next connection gets 4097.
    auto conn = ConnectTo(peer, next);
    EXPECT_EQ(next, 4097u);
}

TEST_F(ClientNetConnect, FirstAddressRefusedSecondConnects)
{
    TestImp imp(nullptr);
    std::vector<std::pair<std::uint64_t, int>> events;
    imp.Start([&](std::uint64_t h, int c) { events.emplace_back(h, c); }, nullptr, 3000);
    ScriptedPeer v4;
    // Nothing listens on the IPv6 port, so the first attempt is refused and the second address
    // must be tried within the same call.
    std::vector<CClientNetImp::SAddr> addresses = {AddrOf("::1", ClosedPort(ScriptedPeer::Family::V6)),
                                                   AddrOf("127.0.0.1", v4.Port())};
    std::uint64_t handle = 0;
    ASSERT_TRUE(imp.ConnectResolved(imp.MakeRecord("localhost", v4.Port(), true, 0, 0), addresses, &handle));
    auto accepted = v4.Accept(2000);
    EXPECT_TRUE(accepted);
    // Events wait in the engine until Drain hands them to the callback, so the list is checked
    // only after this.
    imp.Drain();
    // A single event means that the refused first address raised none of its own.
    ASSERT_EQ(events.size(), 1u) << (events.empty() ? 0 : events[0].second) << " " << handle;
    EXPECT_EQ(events[0], std::make_pair(handle, 1));
}

TEST_F(ClientNetConnect, AttemptTimesOutAfterTenSecondsThenNextAddress)
{
    FakeClock fake;
    TestImp imp(nullptr, fake.Clock());
    imp.Start(nullptr, nullptr, 3000);
    // Backlog 0 with one connection pending: further handshakes hang.
    ScriptedPeer hole(ScriptedPeer::Family::V4, 0);
    std::uint64_t filler = 0;
    ASSERT_TRUE(imp.Connect("127.0.0.1", hole.Port(), &filler, true, 0, 0));
    // Real time, not the fake clock: the kernel needs a moment to complete the filler's handshake
    // and fill the backlog.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    ScriptedPeer good;
    std::vector<CClientNetImp::SAddr> addresses = {AddrOf("127.0.0.1", hole.Port()), AddrOf("127.0.0.1", good.Port())};
    std::atomic<bool> done{false};
    std::uint64_t handle = 0;
    bool ok = false;
    // ConnectResolved blocks until an address answers or all fail, so it runs on its own thread.
    // While it runs only the atomic done is read; ok is read after the join.
    std::thread caller([&] {
        ok = imp.ConnectResolved(imp.MakeRecord("x", 0, true, 0, 0), addresses, &handle);
        done = true;
    });
    // Real time passes but the fake clock stands still, so the attempt must not expire.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done.load()) << "gave up before its ten seconds";
    EXPECT_FALSE(good.Accept(0));
    // Nine seconds in total is still short of the limit; the further second below reaches ten and
    // moves the attempt on to the good address.
    fake.Advance(std::chrono::milliseconds(9000));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(done.load());
    fake.Advance(std::chrono::milliseconds(1000));
    caller.join();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(good.Accept(2000));
}

TEST_F(ClientNetConnect, RecordsNobodyKnowsRaiseNoEvents)
{
    TestImp imp(nullptr);
    imp.Start(
        nullptr, [](const char*) {}, 3000);
    // Made but never registered with the engine, so it has no handle that a caller could know.
    auto record = imp.MakeRecord("x", 0, true, 0, 0);
    // The internal steps below are called directly, so the test takes the engine's lock itself and
    // keeps it while reading the queue.
    std::lock_guard<CNetLock> guard(imp.Lock());
    imp.OnConnected(*record);
    imp.CloseConn(*record, "error de recv");
    // Only the log line of the close is waiting; no code 1 or 2 for it.
    EXPECT_EQ(imp.WaitingEvents(), 1u);
}

TEST_F(ClientNetConnect, SyncCallerOfAStoppingEngineGetsFalse)
{
    ScriptedPeer hole(ScriptedPeer::Family::V4, 0);
    auto imp = std::make_unique<TestImp>(nullptr);
    std::vector<int> codes;
    imp->Start([&](std::uint64_t, int c) { codes.push_back(c); }, nullptr, 3000);
    std::uint64_t filler = 0;
    ASSERT_TRUE(imp->Connect("127.0.0.1", hole.Port(), &filler, true, 0, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::uint64_t handle = 0;
    // Starts true so that a false at the end can only have come from Connect.
    bool ok = true;
    std::thread caller([&] { ok = imp->Connect("127.0.0.1", hole.Port(), &handle, false, 0, 0); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Stop has to release the caller blocked in Connect; otherwise the join below would never
    // return.
    imp->Stop();
    caller.join();
    EXPECT_FALSE(ok);
    imp->Drain();
    // Not even the filler's connection is reported once the engine has stopped.
    EXPECT_TRUE(codes.empty());
}

TEST_F(ClientNetConnect, DisconnectPhases)
{
    StartNet();
    unsigned long handle = 0;

    // Empty send buffer: write side shut at once, closed 1.5 s later.
    auto conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(net.Disconnect(handle));
    EXPECT_TRUE(net.Disconnect(handle)) << "a second call changes nothing";
    EXPECT_TRUE(conn->WaitClosed(1000)) << "write side shut";
    // The fake clock has not moved, so the 1.5 s wait cannot have ended however long the test
    // really takes.
    EXPECT_FALSE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {}, 200));
    clock.Advance(std::chrono::milliseconds(1500));
    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED));
    EXPECT_TRUE(HasLog(Closed(handle, "Disconnect")));
    EXPECT_FALSE(net.Disconnect(handle));

    // The server closes first.
    conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    ASSERT_TRUE(net.Disconnect(handle));
    EXPECT_TRUE(conn->WaitClosed(1000));
    conn->Close();
    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED));
    EXPECT_TRUE(HasLog(Closed(handle, "el otro lado cerro")));

    // Unsent data keeps flowing until the peer has it all, then the shut.
    conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    std::vector<unsigned char> body(4000, 9);
    int pushed = 0;
    // Up to 3000 packets of 4000 bytes make 12,000,000 bytes, more than the 8,190,000 of send
    // capacity, so a push may be refused first. Only accepted packets are counted, and each of
    // them must arrive.
    while (pushed < 3000 && net.PushPacket(handle, body.data(), 4000))
        ++pushed;
    ASSERT_TRUE(net.Disconnect(handle));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int read = 0;
    while (conn->ReadData(2000))
        ++read;
    EXPECT_EQ(read, pushed);
    // Tells an orderly end of stream from a read that merely timed out.
    EXPECT_EQ(conn->LastFault(), vyr::netpeer::PeerFault::Closed);

    // While connecting.
    ScriptedPeer hole(ScriptedPeer::Family::V4, 0);
    unsigned long filler = 0;
    ASSERT_TRUE(net.Connect("127.0.0.1", hole.Port(), &filler, true, NETCLIENT_ENCODE_NONE, 0, 0));
    // The filler must be connected before the next attempt, or the backlog would not yet be full
    // and that attempt could succeed.
    ASSERT_TRUE(WaitEvent(filler, CClientNetImp::EVENT_CONNECTED));
    ASSERT_TRUE(net.Connect("127.0.0.1", hole.Port(), &handle, true, NETCLIENT_ENCODE_NONE, 0, 0));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(net.Disconnect(handle));
    // A connection that never came up ends with the connect failure event, not the disconnect one,
    // even when the caller closed it.
    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_CONNECT_FAILED));
    EXPECT_TRUE(HasLog(Closed(handle, "Disconnect durante connect")));
}

} // namespace
