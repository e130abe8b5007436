// Game-server requests leave as their opcode and packed little-endian body.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"

#include "VyrClient/Client/Main/protocol/CGamePacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

// Checks the bytes of game-server requests and the locks that hold back a repeated one. A
// recording sender stands in for the connection, and the generator's result tells whether a
// request was sent, held by a lock or failed. The lock manager is reached through this global
// pointer, so the lock tests put their own in its place and restore the old one afterwards.
extern CQelPacketLockManager* g_pPacketLocker;

namespace {

class GamePacketRecordingSender : public CQelNetSender
{
public:
    bool SendPacket(int size, void* data) override
    {
        const auto* b = static_cast<const std::uint8_t*>(data);
        // Copies the bytes, so the tests can compare them after the call has returned.
        packets.emplace_back(b, b + size);
        return true;
    }
    std::vector<std::vector<std::uint8_t>> packets;
};

TEST(GamePacketGeneratorTest, RequestsCarryTheirOpcodeAndBody)
{
    struct RequestCase {
        const char* name;
        std::function<ESendResult(CGamePacketGenerator&)> send;
        std::vector<std::uint8_t> bytes;
    };
    const RequestCase cases[] = {
        {"war fog update", [](CGamePacketGenerator& g) { return g.SendWarFogUpdateReq(0x01020304); },
         {0x2F, 0x10, 0x04, 0x03, 0x02, 0x01}},
    };
    for (const RequestCase& c : cases) {
        GamePacketRecordingSender sender;
        CGamePacketGenerator generator(&sender);
        EXPECT_EQ(c.send(generator), ESendResult::Sent) << c.name;
        ASSERT_EQ(sender.packets.size(), 1u) << c.name;
        // For the war-fog row, 2F 10 is opcode 0x102F with its low byte first, and 0x01020304
        // follows as 04 03 02 01.
        EXPECT_EQ(sender.packets[0], c.bytes) << c.name;
    }
}

TEST(GamePacketGeneratorTest, NoSenderSendsNothingAndSaysSo)
{
    CGamePacketGenerator generator(nullptr);
    EXPECT_EQ(generator.SendWarFogUpdateReq(1), ESendResult::Failed);
}

class GamePacketLockTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        kept = g_pPacketLocker;
        g_pPacketLocker = &locks;
    }
    void TearDown() override
    {
        // Restored before the base teardown, so the global does not keep pointing at a member of a
        // finished test.
        g_pPacketLocker = kept;
        ProtocolFixture::TearDown();
    }
    CQelPacketLockManager locks;
    CQelPacketLockManager* kept = nullptr;
};

// A second war-fog request waits, refused, until the first one's reply or
// the lock's time-out.
TEST_F(GamePacketLockTest, ASecondWarFogRequestWaitsForTheReplyOrTheTimeOut)
{
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    EXPECT_EQ(generator.SendWarFogUpdateReq(1), ESendResult::Sent);
    EXPECT_EQ(generator.SendWarFogUpdateReq(2), ESendResult::Held);
    EXPECT_EQ(sender.packets.size(), 1u);

    vyr::netpeer::Bytes reply = prottest::Body(5500, 8);
    reply[2] = 0xF4; // 500
    reply[3] = 0x01;
    // Dispatching the reply is what frees the lock; no time has passed here.
    CQelPacketHandler::DetectPacketHeader(reply.data(), static_cast<int>(reply.size()));
    EXPECT_EQ(generator.SendWarFogUpdateReq(3), ESendResult::Sent);
    EXPECT_EQ(sender.packets.size(), 2u);

    EXPECT_EQ(generator.SendWarFogUpdateReq(4), ESendResult::Held);
    locks.Update(9.5f);
    // 9.5 is short of the limit. This refused attempt must not restart the count, since another
    // 0.5 makes 10.0 and frees the lock.
    EXPECT_EQ(generator.SendWarFogUpdateReq(5), ESendResult::Held);
    locks.Update(0.5f);
    EXPECT_EQ(generator.SendWarFogUpdateReq(6), ESendResult::Sent);
    ASSERT_EQ(sender.packets.size(), 3u);
    // Byte 2 is the low byte of the argument: 6 shows that held requests are dropped, not queued
    // for later.
    EXPECT_EQ(sender.packets[2][2], 6);
}

// A request that could not leave takes no lock: the next one is sent.
TEST_F(GamePacketLockTest, AFailedRequestHoldsNothingBack)
{
    CGamePacketGenerator unconnected(nullptr);
    // Both generators use the same lock manager, so a lock left by this failure would hold back
    // the connected one below.
    EXPECT_EQ(unconnected.SendWarFogUpdateReq(1), ESendResult::Failed);
    EXPECT_EQ(unconnected.SendItemMoveReq(1, 2, 3, 4), ESendResult::Failed);
    GamePacketRecordingSender sender;
    CGamePacketGenerator generator(&sender);
    EXPECT_EQ(generator.SendWarFogUpdateReq(2), ESendResult::Sent);
    // Goes out while the war-fog lock is held: one request's lock does not block the other.
    EXPECT_EQ(generator.SendItemMoveReq(1, 2, 3, 4), ESendResult::Sent);
    EXPECT_EQ(generator.SendItemMoveReq(1, 2, 3, 5), ESendResult::Held) << "the first move still waits for its reply";
    EXPECT_EQ(sender.packets.size(), 2u);
}

} // namespace
