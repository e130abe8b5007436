// The sending side: push limits, the send capacity against a peer that stops
// reading, keep-alives and their cadence, the client's sequence numbers.
#include "NetTestFixture.h"

namespace {

using namespace nettest;
using vyr::netpeer::MakeBody;
using vyr::netpeer::ScriptedPeer;

class ClientNetSend : public NetFixture
{
protected:
    ScriptedPeer peer;
};

TEST_F(ClientNetSend, PushesOutsideTheLimitsFailWithoutALogLine)
{
    StartNet();
    unsigned long handle = 0;
    auto conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    const Bytes big(40000, 1);
    // Below 2 there is no opcode; at 4,079 the peer's limit would break the stream.
    for (int length : {-1, 0, 1, 4079, 32767, 32768, 40000})
        EXPECT_FALSE(net.PushPacket(handle, const_cast<unsigned char*>(big.data()), length)) << length;
    EXPECT_FALSE(net.PushPacket(handle, nullptr, 10));
    EXPECT_FALSE(net.PushPacket(handle + 1, const_cast<unsigned char*>(big.data()), 10));
    EXPECT_TRUE(net.PushPacket(handle, const_cast<unsigned char*>(big.data()), 2));
    EXPECT_TRUE(net.PushPacket(handle, const_cast<unsigned char*>(big.data()), 4078));
    auto first = conn->ReadData(2000);
    auto second = conn->ReadData(2000);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->body.size(), 2u);
    EXPECT_EQ(second->body.size(), 4078u);
    EXPECT_EQ(second->sequence, 1);

    // Once a disconnect is asked for, nothing more is taken.
    ASSERT_TRUE(net.Disconnect(handle));
    EXPECT_FALSE(net.PushPacket(handle, const_cast<unsigned char*>(big.data()), 10));
    PumpUntil([] { return false; }, {}, 50);
    EXPECT_EQ(LogCount(), 0);
}

TEST_F(ClientNetSend, SendCapacityHoldsAgainstAPeerThatStopsReading)
{
    StartNet();
    unsigned long handle = 0;
    auto conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    Bytes body = MakeBody(0x2000, 0, 4000);
    int pushed = 0;
    // The I/O thread goes on moving bytes into the kernel until its buffers
    // fill too: push again until the stats read after a refusal show it full.
    CClientNetImp::SConnStats stats;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        while (net.PushPacket(handle, body.data(), 4000))
            ++pushed;
        ASSERT_TRUE(Imp().GetConnStats(handle, stats));
    } while (stats.unsentBytes + 4016 <= stats.sendCapacity && std::chrono::steady_clock::now() < deadline);
    net.NetMsgProc(0, 0);
    EXPECT_TRUE(HasLog("PushPacket: buffer de envio lleno"));
    EXPECT_EQ(stats.sendCapacity, 8190000u);
    EXPECT_LE(stats.unsentBytes, stats.sendCapacity);
    EXPECT_GT(stats.unsentBytes + 4016, stats.sendCapacity);
    // Buffers hold whole blocks: the capacity rounded up to them, and beside it a
    // partly filled block in the pushers' buffer and in the one the socket is
    // written from, and a partly sent front block.
    const std::size_t block = CNetSendBuffer::kBlockSize;
    const std::size_t capacityBlocks = (stats.sendCapacity + block - 1) / block;
    EXPECT_LE(stats.sendBufferBytes, (capacityBlocks + 3) * block);
    EXPECT_GE(pushed, 8190000 / 4016);

    // The peer reads again: everything arrives, numbered 0 on.
    for (int i = 0; i < pushed; ++i) {
        auto frame = conn->ReadData(5000);
        ASSERT_TRUE(frame) << i;
        ASSERT_EQ(frame->body.size(), 4000u);
    }
    EXPECT_EQ(conn->LastFault(), vyr::netpeer::PeerFault::None);
}

TEST_F(ClientNetSend, RefusedPushesAreLoggedAtMostOnceASecond)
{
    // Neither the one-second window nor a keep-alive (refused too when the buffer
    // is full) may pass unasked: frozen before the I/O thread starts its interval.
    clock.Freeze();
    StartNet();
    unsigned long handle = 0;
    auto conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    Bytes body = MakeBody(0x2000, 0, 4000);
    while (net.PushPacket(handle, body.data(), 4000)) {
    }
    // The I/O thread may still drain into the kernel, so some of these can be
    // accepted, on a loaded machine all of a fixed number: count the refusals
    // until there are enough rather than assume them.
    int refused = 0;
    for (int i = 0; i < 100000 && refused < 500; ++i)
        refused += net.PushPacket(handle, body.data(), 4000) ? 0 : 1;
    ASSERT_EQ(refused, 500);
    net.NetMsgProc(0, 0);
    EXPECT_EQ(LogCount(), 1) << "one line, not one per refused call\n" << Logs();
    EXPECT_TRUE(HasLog("PushPacket: buffer de envio lleno"));
    clock.Advance(std::chrono::milliseconds(1500));
    while (net.PushPacket(handle, body.data(), 4000)) {
    }
    net.NetMsgProc(0, 0);
    EXPECT_EQ(LogCount(), 2);
    EXPECT_TRUE(HasLog("PushPacket: buffer de envio lleno (" + std::to_string(refused) +
                       " more refusals since the last line)"))
        << Logs();
}

TEST_F(ClientNetSend, KeepAlivesGoToEveryConnectionOncePerInterval)
{
    StartNet();
    unsigned long a = 0;
    unsigned long b = 0;
    auto connA = ConnectTo(peer, a);
    auto connB = ConnectTo(peer, b);
    ASSERT_TRUE(connA && connB);
    for (std::uint32_t i = 0; i < 3; ++i) {
        Bytes body = MakeBody(0x2000, i, 8);
        ASSERT_TRUE(net.PushPacket(a, body.data(), 8));
    }
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(connA->ReadData(2000));
    EXPECT_FALSE(connA->ReadFrame(100)) << "no keep-alive before the interval";

    clock.Advance(std::chrono::milliseconds(3000));
    auto kaA = connA->ReadFrame(2000);
    auto kaB = connB->ReadFrame(2000);
    ASSERT_TRUE(kaA && kaB);
    for (const auto* ka : {&*kaA, &*kaB}) {
        EXPECT_TRUE(ka->IsKeepAlive());
        EXPECT_EQ(ka->lengthWord, 2);
    }
    EXPECT_EQ(kaA->sequence, 3);
    EXPECT_EQ(kaB->sequence, 0);
    EXPECT_FALSE(connA->ReadFrame(150)) << "one keep-alive per interval";
    clock.Advance(std::chrono::milliseconds(3000));
    auto again = connB->ReadFrame(2000);
    ASSERT_TRUE(again && again->IsKeepAlive());
    EXPECT_EQ(again->sequence, 1);
}

TEST_F(ClientNetSend, KeepAliveCadenceAtAShortInterval)
{
    StartNet(100);
    unsigned long handle = 0;
    auto conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
    while (std::chrono::steady_clock::now() < until)
        conn->ReadFrame(50);
    const auto& times = conn->KeepAliveTimes();
    ASSERT_GE(times.size(), 6u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(times[i] - times[i - 1]).count();
        EXPECT_GE(gap, 60) << i;
        EXPECT_LE(gap, 400) << i;
    }
    EXPECT_EQ(conn->LastFault(), vyr::netpeer::PeerFault::Timeout);
}

} // namespace
