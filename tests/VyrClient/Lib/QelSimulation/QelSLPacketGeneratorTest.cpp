// The simulation's requests: their bytes, and a second ride request held back
// while the first one's reply is awaited.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using SLPacketRecordingSender = sltest::RecordingSender;

// The lock is keyed by the number of the awaited reply, 5522 for a ride. While it is held a second
// request returns false and nothing reaches the sender.
TEST(QelSLPacketGeneratorTest, RideOnBusWaitsForItsReplyBeforeAnotherLeaves)
{
    SLPacketRecordingSender sender;
    CQelPacketLockManager locks;
    CQelSLPacketGenerator generator(&sender, &locks);
    EXPECT_TRUE(generator.SendRideOnBus(0x0A0B0C0D));
    EXPECT_FALSE(generator.SendRideOnBus(0x0A0B0C0D));
    ASSERT_EQ(sender.packets.size(), 1u);
    // Opcode and handle go out low byte first: 3D 10 is 0x103D, or 4157, and 0x0A0B0C0D follows as
    // 0D 0C 0B 0A.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x3D, 0x10, 0x0D, 0x0C, 0x0B, 0x0A}));
    // Stands in for the reply's arrival: releasing the lock is enough to let the next request go.
    locks.Unlock(5522);
    EXPECT_TRUE(generator.SendRideOnBus(7));
    EXPECT_EQ(sender.packets.size(), 2u);
}

TEST(QelSLPacketGeneratorTest, BusLeavingAndVehicleEndAreOpcodesHeldByTheirReplies)
{
    struct Case {
        bool (CQelSLPacketGenerator::*send)();
        std::uint16_t opcode;
        int reply;
    };
    // Each row pairs a request with its opcode and the reply that releases it.
    const Case cases[] = {{&CQelSLPacketGenerator::SendRideOffBus, 4158, 5523},
                          {&CQelSLPacketGenerator::SendVehicle_EndReq, 4187, 5406}};
    for (const Case& c : cases) {
        // Sender, locks and generator are new for each case, so a lock left by one request cannot
        // hold back the next.
        SLPacketRecordingSender sender;
        CQelPacketLockManager locks;
        CQelSLPacketGenerator generator(&sender, &locks);
        EXPECT_TRUE((generator.*c.send)()) << c.opcode;
        EXPECT_FALSE((generator.*c.send)()) << c.opcode;
        ASSERT_EQ(sender.packets.size(), 1u) << c.opcode;
        // The packet is compared whole, so it must be the opcode and nothing after it: 4158 is
        // 0x103E and leaves as 3E 10.
        EXPECT_EQ(sender.packets[0],
                  (std::vector<std::uint8_t>{std::uint8_t(c.opcode & 0xFF), std::uint8_t(c.opcode >> 8)}));
        EXPECT_TRUE(locks.IsLock(c.reply)) << c.opcode;
    }
}

// A lock taken without a packet would wait for a reply that cannot come and would hold back later
// requests of its kind.
TEST(QelSLPacketGeneratorTest, NoSenderSendsNothingAndTakesNoLock)
{
    CQelPacketLockManager locks;
    CQelSLPacketGenerator generator(nullptr, &locks);
    EXPECT_FALSE(generator.SendRideOnBus(1));
    EXPECT_FALSE(locks.IsLock(5522));
}

// A sender that refuses (the connection is gone): the request did not leave,
// so no reply is awaited and the next request may go.
TEST(QelSLPacketGeneratorTest, ARefusedSendTakesNoLock)
{
    // Unlike the null sender above, this one is there and is called, so the generator has to heed
    // the result of SendPacket.
    struct RefusingSender : CQelNetSender {
        bool SendPacket(int, void*) override { return false; }
    } refusing;
    CQelPacketLockManager locks;
    CQelSLPacketGenerator generator(&refusing, &locks);
    EXPECT_FALSE(generator.SendRideOnBus(1));
    EXPECT_FALSE(generator.SendRideOffBus());
    EXPECT_FALSE(locks.IsLock(5522));
    EXPECT_FALSE(locks.IsLock(5523));
}

// Both sends succeed in a row with no unlock between them, which a request that waits for a reply
// would not allow. The bytes CA 0F are opcode 4042 and B8 0F are 4024.
TEST(QelSLPacketGeneratorTest, TheReadinessNoticesAreTheirOpcodesAndWaitForNoReply)
{
    struct Case {
        bool (CQelSLPacketGenerator::*send)();
        std::vector<std::uint8_t> bytes;
    } cases[] = {{&CQelSLPacketGenerator::SendLoadingCompleteNfy, {0xCA, 0x0F}},
                 {&CQelSLPacketGenerator::SendCharSpawnReady, {0xB8, 0x0F}}};
    for (const Case& c : cases) {
        SLPacketRecordingSender sender;
        CQelPacketLockManager locks;
        CQelSLPacketGenerator generator(&sender, &locks);
        EXPECT_TRUE((generator.*c.send)());
        EXPECT_TRUE((generator.*c.send)());
        ASSERT_EQ(sender.packets.size(), 2u);
        EXPECT_EQ(sender.packets[0], c.bytes);
        // It shares the locks of the generator that has just sent twice, so the false comes from
        // the absent sender and not from a lock.
        CQelSLPacketGenerator unsent(nullptr, &locks);
        EXPECT_FALSE((unsent.*c.send)());
    }
}

} // namespace
