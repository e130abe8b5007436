// Received streams from the scripted peer: splits, batches and every stream
// fault with its log lines and event code; packets before a close come first.
#include "NetTestFixture.h"

#include <cerrno>

namespace {

using namespace nettest;
using vyr::netpeer::EncodeFrame;
using vyr::netpeer::MakeBody;
using vyr::netpeer::ScriptedPeer;
using vyr::netpeer::Split;

// Every test starts with one open connection and a collector pointed at it. A fatal failure in
// SetUp keeps the test body from running, so the tests use conn without checking it again.
class ClientNetStream : public NetFixture
{
protected:
    void SetUp() override
    {
        StartNet();
        ASSERT_TRUE(peer.Ok());
        conn = ConnectTo(peer, handle);
        ASSERT_TRUE(conn);
        collector.SetHandle(handle);
    }

    // Tags start at 0 on every call, so two calls with the same size give equal leading bodies; a
    // test that must tell them apart has to build its own.
    std::vector<Bytes> Bodies(int count, std::size_t size)
    {
        std::vector<Bytes> bodies;
        for (int i = 0; i < count; ++i)
            bodies.push_back(MakeBody(0x2000, static_cast<std::uint32_t>(i), size));
        return bodies;
    }

    // Declared before conn, so the connection is destroyed before the peer it came from.
    ScriptedPeer peer;
    std::unique_ptr<vyr::netpeer::PeerConnection> conn;
    unsigned long handle = 0;
    // The collector writes into the fixture's timeline, where events are found too; that shared
    // order is what the tests of packets before a disconnect rely on.
    Collector collector{&timeline};
};

TEST_F(ClientNetStream, SplitAndBatchedWritesArriveWholeAndInOrder)
{
    const std::vector<Bytes> split = Bodies(4, 30);
    ASSERT_TRUE(conn->SendBodies(split, Split::ByteByByte));
    std::vector<Bytes> batch;
    // Sizes run from 2, the smallest legal body, to 301, so frame boundaries fall at changing
    // offsets within the single write.
    for (int i = 0; i < 500; ++i)
        batch.push_back(MakeBody(0x3000, static_cast<std::uint32_t>(i), 2 + i % 300));
    ASSERT_TRUE(conn->SendBodies(batch, Split::OneWrite));

    ASSERT_TRUE(PumpUntil([&] { return collector.bodies.size() == 504; }, {&collector}));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(collector.bodies[i], split[i]);
    for (std::size_t i = 0; i < 500; ++i)
        ASSERT_EQ(collector.bodies[4 + i], batch[i]) << i;
    EXPECT_EQ(ConnState(handle), CClientNetImp::STATE_CONNECTED);
    EXPECT_EQ(LogCount(), 0);
}

TEST_F(ClientNetStream, AQueueHeldAtItsBoundHandsOutEveryFrameInOrder)
{
    // A bound of 20 packets of 4,095 bytes, and a client that takes one
    // packet a pass: the reads before the bound are queued as they came,
    // and each packet taken lets one more frame in from behind the bound;
    // all come out in the order they were sent (sizes change from frame to
    // frame, so reads are cut anywhere).
    conn.reset();
    // ConnectTo stores a new handle, so the collector has to be pointed at it again; it still
    // holds the one from SetUp.
    conn = ConnectTo(peer, handle, 20, 0);
    ASSERT_TRUE(conn);
    collector.SetHandle(handle);
    collector.active = false;
    std::vector<Bytes> bodies;
    // The sizes average 201.5 bytes, so the 1,200 frames come to 261,000 bytes with their headers,
    // over three times the bound of 20 * 4,095 = 81,900. The pause is therefore reached whatever
    // the reads look like.
    for (int i = 0; i < 1200; ++i)
        bodies.push_back(MakeBody(0x2000, static_cast<std::uint32_t>(i), 2 + (i * 37) % 400));
    ASSERT_TRUE(conn->SendBodies(bodies, Split::OneWrite));
    CClientNetImp::SConnStats stats;
    // The second condition ends the wait if all frames get in without a pause; the check of
    // recvPaused then fails at once instead of after a timeout. Each call refreshes stats, which
    // that check reads.
    const auto heldOrAllIn = [&] {
        return Imp().GetConnStats(handle, stats) &&
               (stats.recvPaused || collector.bodies.size() + stats.recvQueuedPackets == bodies.size());
    };
    ASSERT_TRUE(PumpUntil(heldOrAllIn));
    EXPECT_TRUE(stats.recvPaused);

    // Between two packets the queue may run dry until the I/O thread lets
    // the next frames in.
    const auto queuedOrAllTaken = [&] {
        return Imp().GetConnStats(handle, stats) &&
               (stats.recvQueuedPackets > 0 || collector.bodies.size() == bodies.size());
    };
    collector.active = true;
    // One pass now hands out exactly one packet, which the loop below checks through the size
    // before and after.
    collector.stopAfterEach = true;
    ASSERT_TRUE(PumpUntil(queuedOrAllTaken));
    // A packet must be queued before each pass, or the pass would deliver nothing and the had + 1
    // check would fail on timing alone. That is why the wait comes both before the loop and at its
    // end.
    while (collector.bodies.size() < bodies.size()) {
        const std::size_t had = collector.bodies.size();
        net.RecvPacketProcess(collector);
        ASSERT_EQ(collector.bodies.size(), had + 1);
        ASSERT_TRUE(PumpUntil(queuedOrAllTaken));
    }
    for (std::size_t i = 0; i < bodies.size(); ++i)
        ASSERT_EQ(collector.bodies[i], bodies[i]) << i;
    EXPECT_EQ(ConnState(handle), CClientNetImp::STATE_CONNECTED);
    EXPECT_FALSE(HasLog(Closed(handle, "paquete invalido")));
}

TEST_F(ClientNetStream, WrongSequenceClosesAfterTheGoodFrames)
{
    ASSERT_TRUE(conn->SendBodies(Bodies(2, 12)));
    // The two good frames used numbers 0 and 1, so the client expects 2 and gets 9.
    conn->SetNextSequence(9);
    // A well-formed frame behind the faulty one: if reading went on past the fault, it could turn
    // up as an extra body.
    Bytes after = EncodeFrame(MakeBody(0x2000, 99, 12), 3);
    ASSERT_TRUE(conn->SendBodies(Bodies(1, 12)));
    ASSERT_TRUE(conn->SendRaw(after));

    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {&collector}));
    EXPECT_EQ(collector.bodies.size(), 2u);
    EXPECT_TRUE(HasLog("secuencia invalida: llego 9, se esperaba 2"));
    EXPECT_TRUE(HasLog(Closed(handle, "paquete invalido")));
    EXPECT_TRUE(conn->WaitClosed(2000));
    EXPECT_FALSE(net.PushPacket(handle, collector.bodies[0].data(), 12));
}

TEST_F(ClientNetStream, BadLengthsBreakTheStream)
{
    struct Case {
        std::uint16_t lengthWord;
        int logged;
    };
    // The top bit is not part of the length: 0x8001 is logged as 1 and fails for being under 2.
    // 4079 fails because 16 + 4079 reaches the limit of 4,095, while the good frame's 4078 stays
    // one below it. The bad frames carry the right sequence number, so the length is their only
    // fault.
    const Case cases[] = {{0, 0}, {1, 1}, {4079, 4079}, {0x8001, 1}, {0x7FFF, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengthWord);
        timeline.clear();
        // Emptied for each case, so that the single body expected below is this case's good frame.
        collector.bodies.clear();
        // A good frame first, and the largest body the default limit lets in.
        ASSERT_TRUE(conn->SendBodies({MakeBody(0x2000, 1, 4078)}));
        // The client may reset the connection before all of it is written.
        conn->SendRaw(EncodeFrame(Bytes(c.lengthWord & 0x7FFF, 0), conn->NextSequence(), c.lengthWord));
        ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {&collector}));
        ASSERT_EQ(collector.bodies.size(), 1u);
        EXPECT_EQ(collector.bodies[0].size(), 4078u);
        EXPECT_TRUE(HasLog("cabecera invalida: cuerpo de " + std::to_string(c.logged) + " bytes"));
        EXPECT_TRUE(HasLog(Closed(handle, "paquete invalido")));
        // The fault ended the connection, so the next case needs a new one, with its own handle
        // and with sequence numbers starting afresh.
        conn = ConnectTo(peer, handle);
        ASSERT_TRUE(conn);
        collector.SetHandle(handle);
    }
}

TEST_F(ClientNetStream, PacketsBeforeAPeerCloseComeBeforeTheDisconnect)
{
    ASSERT_TRUE(conn->SendBodies(Bodies(50, 40), Split::OneWrite));
    conn->Close();
    // The collector is not passed in until the next wait, so the packets are still queued when the
    // close is noticed. This is the situation in which the disconnect could overtake them.
    ASSERT_TRUE(WaitState(handle, CClientNetImp::STATE_CLOSED));

    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {&collector}));
    ASSERT_EQ(collector.bodies.size(), 50u);
    int packets = 0;
    // Packets and events share one list, so the count reached at the event is the number delivered
    // before it; the total alone would not show the order.
    for (const Happening& h : timeline) {
        if (h.kind == "packet")
            ++packets;
        if (h.kind == "event" && h.code == CClientNetImp::EVENT_DISCONNECTED) {
            EXPECT_EQ(packets, 50) << "disconnect delivered before the packets";
        }
    }
    EXPECT_TRUE(HasLog(Closed(handle, "el otro lado cerro")));
    EXPECT_EQ(ConnState(handle), -1) << "handle erased after its event";
}

TEST_F(ClientNetStream, ResetIsAReceiveError)
{
    ASSERT_TRUE(conn->SendBodies(Bodies(2, 10)));
    // Both packets are taken before the reset, since a reset may discard data that the receiver
    // has not read yet.
    ASSERT_TRUE(PumpUntil([&] { return collector.bodies.size() == 2; }, {&collector}));
    conn->Reset();
    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {&collector}));
    EXPECT_TRUE(HasLog("recv: error " + std::to_string(ECONNRESET)));
    EXPECT_TRUE(HasLog(Closed(handle, "error de recv")));
}

TEST_F(ClientNetStream, CloseAfterNFramesDeliversTheEchoesFirst)
{
    std::thread server([&] {
        conn->Echo(5, 3000);
        conn->Close();
    });
    for (std::uint32_t i = 0; i < 5; ++i) {
        Bytes body = MakeBody(0x2000, i, 20);
        ASSERT_TRUE(net.PushPacket(handle, body.data(), static_cast<int>(body.size())));
    }
    // After the join only this thread uses conn, and the peer has already echoed and closed.
    server.join();
    ASSERT_TRUE(WaitState(handle, CClientNetImp::STATE_CLOSED));
    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {&collector}));
    ASSERT_EQ(collector.bodies.size(), 5u);
    for (std::uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(vyr::netpeer::BodyTag(collector.bodies[i]), i);
    EXPECT_EQ(conn->LastFault(), vyr::netpeer::PeerFault::None);
}

TEST_F(ClientNetStream, HeldDisconnectGivesUpAfterASecond)
{
    ASSERT_TRUE(conn->SendBodies(Bodies(3, 10)));
    conn->Close();
    ASSERT_TRUE(WaitState(handle, CClientNetImp::STATE_CLOSED));
    // An inactive collector takes nothing, so the three packets stay queued and hold the
    // disconnect back.
    collector.active = false;
    // Within the hold-back the event waits for the packets...
    ASSERT_FALSE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {&collector}, 100));
    CClientNetImp::SConnStats stats;
    ASSERT_TRUE(Imp().GetConnStats(handle, stats));
    EXPECT_EQ(stats.recvQueuedPackets, 3u);
    // ...after it the packets go with the record.
    clock.Advance(std::chrono::milliseconds(1000));
    ASSERT_TRUE(WaitEvent(handle, CClientNetImp::EVENT_DISCONNECTED, {&collector}));
    // Packets still queued when the hold-back runs out are dropped, not handed out late.
    EXPECT_TRUE(collector.bodies.empty());
    EXPECT_EQ(ConnState(handle), -1);
}

// A client that takes one packet a pass, 600 ms apart, needs far longer than
// the hold-back for the queue before a close: while it keeps taking them the
// disconnect waits, and comes after the last one.
TEST_F(ClientNetStream, ASlowClientGetsEveryPacketBeforeAHeldDisconnect)
{
    constexpr int kPackets = 40;
    ASSERT_TRUE(conn->SendBodies(Bodies(kPackets, 10), Split::OneWrite));
    conn->Close();
    ASSERT_TRUE(WaitState(handle, CClientNetImp::STATE_CLOSED));
    // With the clock frozen, time moves only by the steps below. Each 600 ms step is shorter than
    // the one-second hold-back, but 40 of them make 24 seconds, so a hold-back counted once from
    // the close would lose most of the queue.
    clock.Freeze();
    collector.stopAfterEach = true;
    // 160 passes are four times what 40 packets need; the limit ends the loop if the event never
    // comes.
    for (int pass = 0; pass < 4 * kPackets && !HasEvent(handle, CClientNetImp::EVENT_DISCONNECTED); ++pass) {
        net.RecvPacketProcess(collector);
        clock.Advance(std::chrono::milliseconds(600));
    }
    ASSERT_TRUE(HasEvent(handle, CClientNetImp::EVENT_DISCONNECTED));
    EXPECT_EQ(collector.bodies.size(), static_cast<std::size_t>(kPackets)) << "the tail before the close is lost";
    int packets = 0;
    for (const Happening& h : timeline) {
        packets += h.kind == "packet" ? 1 : 0;
        if (h.kind == "event" && h.code == CClientNetImp::EVENT_DISCONNECTED) {
            EXPECT_EQ(packets, kPackets) << "the disconnect comes after the last packet";
        }
    }
    EXPECT_EQ(ConnState(handle), -1);
}

TEST_F(ClientNetStream, FloodStopsAtTheReceiveBoundAndLosesNothing)
{
    // A small bound: 20 packets of the default 4,095 bytes.
    conn.reset();
    conn = ConnectTo(peer, handle, 20, 0);
    ASSERT_TRUE(conn);
    collector.SetHandle(handle);
    collector.active = false;

    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> flooded{0};
    const Bytes body = MakeBody(0x2000, 0, 100);
    std::atomic<bool> finished{false};
    // flooded is stored before finished, so whoever sees finished set also reads the final count.
    std::thread flooder([&] {
        flooded = conn->Flood(body, stop);
        finished = true;
    });

    CClientNetImp::SConnStats stats;
    std::uint64_t peakQueued = 0;
    std::uint64_t peakBuffer = 0;
    // The peaks are sampled on every pass, because a reading at the end alone could miss a moment
    // when the bound was overrun.
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        net.RecvPacketProcess(collector);
        ASSERT_TRUE(Imp().GetConnStats(handle, stats));
        peakQueued = std::max(peakQueued, stats.recvQueuedBytes);
        peakBuffer = std::max(peakBuffer, stats.recvBufferBytes);
    }
    EXPECT_EQ(stats.recvBound, 20u * 4095);
    EXPECT_GE(stats.recvQueuedBytes, stats.recvBound);
    // A frame is let in while the queue is below the bound, so the last one may carry it over, but
    // by less than its own cost: 16 + 100 bytes and the packet object.
    EXPECT_LT(peakQueued, stats.recvBound + 116 + sizeof(CQelPacket));
    // Frames held back by the bound wait in the receive buffer, so that needs a limit too;
    // otherwise the flood would merely pile up there.
    EXPECT_LE(peakBuffer, 2 * CClientNetImp::kIoChunk + 4095);
    EXPECT_EQ(ConnState(handle), CClientNetImp::STATE_CONNECTED);

    // Consuming lets the stream move again, in order and complete.
    collector.active = true;
    std::uint64_t seen = 0;
    // Over 20,000 frames of 116 bytes are more than 2.3 million bytes, about 28 times the bound,
    // so reading has to resume again and again.
    ASSERT_TRUE(PumpUntil([&] { return collector.bodies.size() > 20000; }, {&collector}, 10000));
    stop = true;
    // The flooder completes the frame it is in; the client must keep taking.
    ASSERT_TRUE(PumpUntil([&] { return finished.load(); }, {&collector}, 10000));
    // Joined only once finished is seen: a flooder blocked in a write needs this thread to keep
    // taking packets, and an earlier join could wait forever.
    flooder.join();
    // The last frames may still be on their way after the flooder ends, so the pump goes on until
    // the counts agree.
    ASSERT_TRUE(PumpUntil([&] { return collector.bodies.size() == flooded.load(); }, {&collector}, 10000))
        << collector.bodies.size() << " of " << flooded.load() << " state " << ConnState(handle) << " "
        << (timeline.empty() ? "" : timeline.back().text) << " unframed "
        << (Imp().GetConnStats(handle, stats), stats.recvUnframedBytes) << " paused " << stats.recvPaused << " queued "
        << stats.recvQueuedPackets;
    // All bodies are equal, so this finds wrongly cut frames; loss shows in the count above, and a
    // break in the sequence would have closed the connection.
    for (const Bytes& b : collector.bodies)
        ASSERT_EQ(b, body) << seen++;
    EXPECT_FALSE(HasLog(Closed(handle, "paquete invalido")));
    EXPECT_EQ(ConnState(handle), CClientNetImp::STATE_CONNECTED);
}

} // namespace
