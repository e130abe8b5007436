// A long echo run against the scripted peer: both sides' sequence numbers
// are checked frame by frame, through several wraps past 65,535.
#include "NetTestFixture.h"

namespace {

using namespace nettest;
using vyr::netpeer::ScriptedPeer;

// Each body carries its send index as the tag, so comparing that with the running count catches a
// lost, repeated or swapped frame without storing any bodies. The count advances on a mismatch
// too, so one lost frame makes the later ones mismatch as well.
class EchoCollector : public CRecvPacketProcess
{
public:
    int RecvPacketProcess(void* body, int length) override
    {
        const auto* bytes = static_cast<const unsigned char*>(body);
        if (vyr::netpeer::BodyTag({bytes, static_cast<std::size_t>(length)}) != received || length != 20)
            ++mismatches;
        ++received;
        return 1;
    }
    bool IsActivePop() override { return true; }
    std::uint32_t received = 0;
    int mismatches = 0;
};

TEST_F(NetFixture, OneMillionEchoedFramesInOrder)
{
    // One million frames take a 16-bit sequence number through 15 wraps (1,000,000 / 65,536 =
    // 15.2).
    constexpr std::uint32_t kFrames = 1000000;
    // At most 4,000 frames are pushed but not yet received back, about 144,000 bytes at 16 + 20
    // per frame.
    constexpr std::uint32_t kWindow = 4000;
    StartNet();
    ScriptedPeer peer;
    unsigned long handle = 0;
    auto conn = ConnectTo(peer, handle);
    ASSERT_TRUE(conn);
    std::uint64_t echoed = 0;
    std::thread server([&] { echoed = conn->Echo(kFrames, 5000); });

    EchoCollector collector;
    collector.SetHandle(handle);
    std::uint32_t sent = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (collector.received < kFrames && std::chrono::steady_clock::now() < deadline) {
        while (sent < kFrames && sent - collector.received < kWindow) {
            Bytes body = vyr::netpeer::MakeBody(0x4000, sent, 20);
            // A refused push leaves sent unchanged, so the same tag is built again on the next
            // pass and no index is skipped.
            if (!net.PushPacket(handle, body.data(), 20))
                break;
            ++sent;
        }
        const std::uint32_t before = collector.received;
        net.RecvPacketProcess(collector);
        // A pump that spins on the engine's lock would starve the I/O thread.
        if (collector.received == before)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    // echoed is a plain integer written by the server thread; only after the join may it be read.
    server.join();
    EXPECT_EQ(collector.received, kFrames);
    EXPECT_EQ(collector.mismatches, 0);
    EXPECT_EQ(echoed, kFrames);
    EXPECT_EQ(conn->LastFault(), vyr::netpeer::PeerFault::None) << "the peer saw a bad frame";
    EXPECT_EQ(ConnState(handle), CClientNetImp::STATE_CONNECTED);
    EXPECT_EQ(LogCount(), 0);
}

} // namespace
