// The simulation's requests: their bytes, and a second ride request held back
// while the first one's reply is awaited.
#include "tests/VyrClient/Lib/QelSimulation/SLTestSupport.h"

#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

#include <gtest/gtest.h>

#include "shared/rules/QelCompress.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using SLPacketRecordingSender = sltest::RecordingSender;

// The request takes a lock named by the reply it waits for, 5522, and the generator asks the lock
// manager before it sends. A held request never reaches the sender, so the packet count stays at
// one until the lock is opened.
TEST(QelSLPacketGeneratorTest, RideOnBusWaitsForItsReplyBeforeAnotherLeaves)
{
    SLPacketRecordingSender sender;
    CQelPacketLockManager locks;
    CQelSLPacketGenerator generator(&sender, &locks);
    EXPECT_EQ(generator.SendRideOnBus(0x0A0B0C0D), ESendResult::Sent);
    EXPECT_EQ(generator.SendRideOnBus(0x0A0B0C0D), ESendResult::Held);
    ASSERT_EQ(sender.packets.size(), 1u);
    // Opcode 4157 is 0x103D and goes out low byte first, followed by the four handle bytes in the
    // same order.
    EXPECT_EQ(sender.packets[0], (std::vector<std::uint8_t>{0x3D, 0x10, 0x0D, 0x0C, 0x0B, 0x0A}));
    // Stands in for the arrival of the reply. Without it the next request would be held as well,
    // even though it names another handle.
    locks.Unlock(5522);
    EXPECT_EQ(generator.SendRideOnBus(7), ESendResult::Sent);
    EXPECT_EQ(sender.packets.size(), 2u);
}

TEST(QelSLPacketGeneratorTest, BusLeavingAndVehicleEndAreOpcodesHeldByTheirReplies)
{
    // Both requests take no arguments, so a member pointer is enough to run them through the same
    // checks.
    struct Case {
        ESendResult (CQelSLPacketGenerator::*send)();
        std::uint16_t opcode;
        int reply;
    };
    const Case cases[] = {{&CQelSLPacketGenerator::SendRideOffBus, 4158, 5523},
                          {&CQelSLPacketGenerator::SendVehicle_EndReq, 4187, 5406}};
    for (const Case& c : cases) {
        // Each case gets its own lock manager, so a lock left by one request cannot hold back the
        // next.
        SLPacketRecordingSender sender;
        CQelPacketLockManager locks;
        CQelSLPacketGenerator generator(&sender, &locks);
        EXPECT_EQ((generator.*c.send)(), ESendResult::Sent) << c.opcode;
        EXPECT_EQ((generator.*c.send)(), ESendResult::Held) << c.opcode;
        ASSERT_EQ(sender.packets.size(), 1u) << c.opcode;
        // The packet is the opcode and nothing more: 4158 is 0x103E, so the bytes are 3E 10.
        EXPECT_EQ(sender.packets[0],
                  (std::vector<std::uint8_t>{std::uint8_t(c.opcode & 0xFF), std::uint8_t(c.opcode >> 8)}));
        // The lock is looked up by the reply's number, not by the opcode that was sent.
        EXPECT_TRUE(locks.IsLock(c.reply)) << c.opcode;
    }
}

// Without a sender, or with one that refuses (the connection is gone), the
// request does not leave and the lock it took stays until the timeout.
TEST(QelSLPacketGeneratorTest, NoSenderSendsNothingAndKeepsItsLock)
{
    CQelPacketLockManager locks;
    CQelSLPacketGenerator generator(nullptr, &locks);
    // The result is Failed and not Held, and the lock is set afterwards: it is taken before the
    // sender is tried and is not given back when the send fails.
    EXPECT_EQ(generator.SendRideOnBus(1), ESendResult::Failed);
    EXPECT_TRUE(locks.IsLock(5522));
    // Ten seconds in one step are enough to run the lock out; no reply has come in between.
    locks.Update(10.0f);
    EXPECT_FALSE(locks.IsLock(5522));
}

TEST(QelSLPacketGeneratorTest, ARefusedSendKeepsItsLockUntilTheTimeout)
{
    // Refuses each packet, which takes the generator down the same path as a missing sender but
    // with a real object to call.
    struct RefusingSender : CQelNetSender {
        bool SendPacket(int, void*) override { return false; }
    } refusing;
    CQelPacketLockManager locks;
    CQelSLPacketGenerator generator(&refusing, &locks);
    EXPECT_EQ(generator.SendRideOnBus(1), ESendResult::Failed);
    // Boarding and leaving wait for different replies, 5522 and 5523, but their locks belong to
    // one group. The failed boarding therefore blocks the leaving request before it gets to the
    // sender, which is why the result is Held and not Failed.
    EXPECT_EQ(generator.SendRideOffBus(), ESendResult::Held) << "its group is the one the failed boarding holds";
    EXPECT_TRUE(locks.IsLock(5522));
    EXPECT_TRUE(locks.IsLock(5523));
    // The group runs out as a whole, so both reply numbers are free after a single update.
    locks.Update(10.0f);
    EXPECT_FALSE(locks.IsLock(5522));
    EXPECT_FALSE(locks.IsLock(5523));
}

TEST(QelSLPacketGeneratorTest, TheReadinessNoticesAreTheirOpcodesAndWaitForNoReply)
{
    struct Case {
        ESendResult (CQelSLPacketGenerator::*send)();
        std::vector<std::uint8_t> bytes;
    } cases[] = {{&CQelSLPacketGenerator::SendLoadingCompleteNfy, {0xCA, 0x0F}},
                 {&CQelSLPacketGenerator::SendCharSpawnReady, {0xB8, 0x0F}}};
    for (const Case& c : cases) {
        SLPacketRecordingSender sender;
        CQelPacketLockManager locks;
        CQelSLPacketGenerator generator(&sender, &locks);
        EXPECT_EQ((generator.*c.send)(), ESendResult::Sent);
        // A lock manager is present, yet the same notice leaves twice in a row, so it takes no
        // lock. Were one taken, this second call would return Held.
        EXPECT_EQ((generator.*c.send)(), ESendResult::Sent);
        ASSERT_EQ(sender.packets.size(), 2u);
        EXPECT_EQ(sender.packets[0], c.bytes);
        // Shares the lock manager of the two sends above. Failed shows that the call got as far as
        // the missing sender and was not stopped by a lock.
        CQelSLPacketGenerator unsent(nullptr, &locks);
        EXPECT_EQ((unsent.*c.send)(), ESendResult::Failed);
    }
}

// Joins two bytes with the low one first: 3D 10 gives 0x103D, or 4157. The shift binds tighter
// than the bitwise or, so no parentheses are needed. Nothing checks the range, so at + 1 must lie
// inside the packet.
std::uint16_t U16(const std::vector<std::uint8_t>& b, int at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Copies the packed location out before using it, because the offset may be odd (3 in some
// packets) and a cast pointer would be misaligned. The caller must have checked the packet's size
// first. Unpacking loses some precision, so results are compared with a tolerance.
RwV3d LocationAt(const std::vector<std::uint8_t>& b, int at)
{
    _compressedLocation where{};
    std::memcpy(&where, b.data() + at, sizeof where);
    RwV3d v{};
    QelLocationDecompress(&where, &v.x, &v.y, &v.z);
    return v;
}

// Returns the three stored integers as they are, without scaling them back, so a test can see the
// rounding. A component of 0.6 is stored as 6000.
std::vector<std::int16_t> DirectionAt(const std::vector<std::uint8_t>& b, int at)
{
    _compressedDirection d{};
    std::memcpy(&d, b.data() + at, sizeof d);
    return {d.x, d.y, d.z};
}

// Every movement and stance request: its opcode, its size, and where its
// location, direction and key land; "flat" directions lose their height.
TEST(QelSLPacketGeneratorTest, MovementAndStanceRequestsCarryTheirFieldsAtTheirOffsets)
{
    // The three coordinates differ in size and one is negative, so a swapped axis or a lost sign
    // shows up.
    const RwV3d loc{12.5f, -3.25f, 40.0f};
    // Has length 3 and a height, so a request that flattens its direction must both drop y and
    // scale what is left.
    const RwV3d dir{1.0f, 2.0f, 2.0f};
    // Already of length one and without height, for the requests whose direction is not marked
    // flat.
    const RwV3d unit{0.6f, 0.0f, 0.8f};
    using G = CQelSLPacketGenerator;
    // One request with its expected layout. A packed location takes 12 bytes and a direction 6, so
    // a location at 2 puts the direction at 14 and the key at 20. Requests with a flag or actor
    // byte in front have all three shifted by one.
    struct Row {
        std::function<ESendResult(G&)> send;
        std::uint16_t opcode;
        std::size_t size;
        int locAt, dirAt, keyAt; // -1: none
        bool flat;
    } rows[] = {
        {[&](G& g) { return g.SendKeyboardDashMove(loc, dir, 3); }, 4004, 25, 2, 14, 20, true},
        {[&](G& g) { return g.SendMouseDashMove(loc); }, 4005, 14, 2, -1, -1, false},
        {[&](G& g) { return g.SendJump(3, loc, unit); }, 4006, 25, 2, 14, 20, false},
        {[&](G& g) { return g.SendJumpEnd(); }, 4007, 6, -1, -1, -1, false},
        {[&](G& g) { return g.SendFalling(5, loc, dir, 3); }, 4008, 22, 3, 15, 21, true},
        {[&](G& g) { return g.SendKeyboardMove(loc, dir, 3, 9); }, 4026, 26, 3, 15, 21, true},
        {[&](G& g) { return g.SendMouseMove(loc, loc, 9); }, 4027, 31, 3, -1, -1, false},
        {[&](G& g) { return g.SendChangeHeading(unit); }, 4028, 8, -1, 2, -1, false},
        {[&](G& g) { return g.SendChangePosition(loc, unit); }, 4033, 20, 2, 14, -1, false},
        {[&](G& g) { return g.SendChangeDirectionFloating(3, dir); }, 4035, 9, -1, 2, 8, true},
        {[&](G& g) { return g.SendKeyboardAirMove(loc, unit, 3); }, 4306, 21, 2, 14, 20, false},
        {[&](G& g) { return g.SendAirJump(3, loc, unit); }, 4307, 21, 2, 14, 20, false},
        {[&](G& g) { return g.SendAirDashMove(loc, unit, 3); }, 4308, 21, 2, 14, 20, false},
        {[&](G& g) { return g.SendAirAccelMove(loc, unit, 3); }, 4309, 21, 2, 14, 20, false},
        {[&](G& g) { return g.SendAirFalling(loc, dir, 3); }, 4310, 21, 2, 14, 20, true},
        {[&](G& g) { return g.SendAirEnd(loc, dir); }, 4311, 20, 2, 14, -1, true},
        {[&](G& g) { return g.SendCharLocAfterKnockdownNfy(loc, unit); }, 4224, 20, 2, 14, -1, false},
        {[&](G& g) { return g.SendCharLocAfterSlidingNfy(loc, unit); }, 4225, 20, 2, 14, -1, false},
        {[&](G& g) { return g.SendCharLocAfterPushNfy(loc, unit); }, 4226, 20, 2, 14, -1, false},
        {[&](G& g) { return g.SendSitAndStand(7); }, 4009, 3, -1, -1, -1, false},
        {[&](G& g) { return g.SendCharging(); }, 4013, 3, -1, -1, -1, false},
        {[&](G& g) { return g.SendBlockingEnd(); }, 4014, 3, -1, -1, -1, false},
        {[&](G& g) { return g.SendCharTeleportReq(); }, 4015, 2, -1, -1, -1, false},
        {[&](G& g) { return g.SendCharDirectPlayAck(); }, 4242, 2, -1, -1, -1, false},
    };
    for (const Row& row : rows) {
        SLPacketRecordingSender sender;
        // Built without a lock manager, so no row can be held back and each send is judged by its
        // bytes alone.
        G generator(&sender);
        ASSERT_EQ(row.send(generator), ESendResult::Sent) << row.opcode;
        ASSERT_EQ(sender.packets.size(), 1u) << row.opcode;
        const std::vector<std::uint8_t>& b = sender.packets[0];
        // Stops the test on a wrong size, since the reads below use fixed offsets without checking
        // them. It is also the only check on bytes that no offset in the row names.
        ASSERT_EQ(b.size(), row.size) << row.opcode;
        EXPECT_EQ(U16(b, 0), row.opcode);
        // Each row with a location offset passes the same location, so one comparison serves them
        // all. The mouse move sends two locations and only the first is unpacked here.
        if (row.locAt >= 0) {
            const RwV3d at = LocationAt(b, row.locAt);
            EXPECT_NEAR(at.x, loc.x, 0.01f) << row.opcode;
            EXPECT_NEAR(at.y, loc.y, 0.01f) << row.opcode;
            EXPECT_NEAR(at.z, loc.z, 0.01f) << row.opcode;
        }
        if (row.dirAt >= 0) {
            // (1, 2, 2) on the ground is (1, 0, 2) / sqrt 5.
            const std::vector<std::int16_t> expected =
                row.flat ? std::vector<std::int16_t>{4472, 0, 8944} : std::vector<std::int16_t>{6000, 0, 8000};
            // The flat case gives 1 / sqrt 5 = 0.44721 and 2 / sqrt 5 = 0.89443, stored as 4472
            // and 8944. A difference of one allows for either way of rounding.
            const std::vector<std::int16_t> got = DirectionAt(b, row.dirAt);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(got[i], expected[i], 1) << row.opcode << " axis " << i;
        }
        if (row.keyAt >= 0) {
            // Each row that has a key offset passes 3 as its key.
            EXPECT_EQ(b[row.keyAt], 3) << row.opcode;
        }
    }
}

// The packets are checked by index, so the order of the calls below is part of the test: a call
// added in the middle shifts all the expectations after it.
TEST(QelSLPacketGeneratorTest, FlagsAndActorBytesLandWhereTheServerReadsThem)
{
    SLPacketRecordingSender sender;
    CQelSLPacketGenerator g(&sender);
    g.SendFalling(5, {}, {0, 0, 1}, 3);
    g.SendSitAndStand(7);
    g.SendCharToggleFighting(2, 9);
    g.SendCharAttackBegin(4, 9);
    g.SendChargingEnd();
    g.SendCharTargetSelect(0x01020304);
    g.SendCharFollowMove(0x0A0B0C0D, 2.5f, 3, 9);
    g.SendKeyboardMove({}, {0, 1, 0}, 0, 9); // straight up: no ground direction at all
    ASSERT_EQ(sender.packets.size(), 8u);
    // The argument was 5 and the byte is 1: any nonzero value is reduced to a flag. The same
    // happens to the 7 given to the sitting request.
    EXPECT_EQ(sender.packets[0][2], 1) << "moving is a flag";
    EXPECT_EQ(sender.packets[1][2], 1) << "sitting is a flag";
    // The last argument, the 9, goes first in the packet, and the 2 arrives as a flag of 1.
    EXPECT_EQ(sender.packets[2], (std::vector<std::uint8_t>{0xAA, 0x0F, 9, 1}));
    // Same order as the toggle above, but here the 4 is kept whole and not reduced to a flag.
    EXPECT_EQ(sender.packets[3], (std::vector<std::uint8_t>{0xAB, 0x0F, 9, 4}));
    // Opcode 0x0FAD is 4013, the one the start of charging uses too; the byte after it tells the
    // end, 0, from the start.
    EXPECT_EQ(sender.packets[4], (std::vector<std::uint8_t>{0xAD, 0x0F, 0}));
    EXPECT_EQ(sender.packets[5], (std::vector<std::uint8_t>{0xB4, 0x0F, 0, 4, 3, 2, 1}));
    const std::vector<std::uint8_t>& follow = sender.packets[6];
    ASSERT_EQ(follow.size(), 16u);
    // Four zero bytes come before the actor byte.
    EXPECT_EQ(std::vector<std::uint8_t>(follow.begin() + 2, follow.begin() + 6), std::vector<std::uint8_t>(4, 0));
    EXPECT_EQ(follow[6], 9);
    float range = 0;
    // The range starts at offset 11, which is not aligned for a float, so it is copied out and not
    // read through a pointer.
    std::memcpy(&range, follow.data() + 11, 4);
    EXPECT_FLOAT_EQ(range, 2.5f);
    EXPECT_EQ(follow[15], 3);
    // Dropping the height of (0, 1, 0) leaves a vector of length zero, which cannot be scaled to
    // length one. The packet then carries three zeros.
    EXPECT_EQ(DirectionAt(sender.packets[7], 15), (std::vector<std::int16_t>{0, 0, 0}));
}

} // namespace

namespace {

// The content requests, byte for byte; the three with a reply send nothing again until it comes.
TEST(QelSLPacketGeneratorTest, ContentRequestsAreByteExactAndTheAnsweredOnesWaitForTheirReply)
{
    using G = CQelSLPacketGenerator;
    using Bytes = std::vector<std::uint8_t>;
    // The arguments use a different value for each byte where they can, so the expected bytes show
    // order and width. The trigger state puts its second argument, 1, ahead of the first, and the
    // social action takes 0x00AB0102 but sends only its low 16 bits, 2 1.
    struct Row {
        std::function<ESendResult(G&)> send;
        Bytes bytes;
    } rows[] = {
        {[](G& g) { return g.SendQZBRPBallUseReq(3); }, {0xD4, 0x0F, 3}},
        {[](G& g) { return g.SendCharSocialReq(0x01020304); }, {0xF8, 0x0F, 4, 3, 2, 1}},
        {[](G& g) { return g.SendTSUpdateState(0x0506, 1, 7, 0x0809, 0x0A0B0C0D); },
         {0xFB, 0x0F, 1, 6, 5, 7, 9, 8, 0x0D, 0x0C, 0x0B, 0x0A}},
        {[](G& g) { return g.SendTSExcuteTriggerObject(0x11121314, 0x21222324, 5, 0xFFFFFFFF); },
         {0xFC, 0x0F, 0x14, 0x13, 0x12, 0x11, 0x24, 0x23, 0x22, 0x21, 5, 0xFF, 0xFF, 0xFF, 0xFF}},
        {[](G& g) { return g.SendQuestGiveUpReq(0x0102); }, {0xFF, 0x0F, 2, 1}},
        {[](G& g) { return g.SendQuestShare(0x0102); }, {0x00, 0x10, 2, 1}},
        {[](G& g) { return g.SendQuestObjectVisitReq(0x0102, 0x03040506, 9, 0x0708090A); },
         {0x01, 0x10, 2, 1, 6, 5, 4, 3, 9, 0x0A, 9, 8, 7}},
        {[](G& g) { return g.SendPetDismissReq(2); }, {0x06, 0x10, 2}},
        {[](G& g) { return g.SendPrivateShopCreateReq(); }, {0x1A, 0x10}},
        {[](G& g) { return g.SendTolvarJoinStateReq(); }, {0x43, 0x10}},
        {[](G& g) { return g.SendTolvarTrevikTeleport(4); }, {0x45, 0x10, 4}},
        {[](G& g) { return g.SendTolvarSocialAction(0x00AB0102); }, {0x47, 0x10, 2, 1}},
        {[](G& g) { return g.SendVehicle_FuelInsertReq(2, 7); }, {0xC2, 0x10, 2, 7}},
        {[](G& g) { return g.SendPetAttackTargetNfy(9); }, {0x7B, 0x10, 9, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SLPacketRecordingSender sender;
        // A new lock manager for each row: several of these requests may take a lock, and one
        // shared by all could turn a later row into Held.
        CQelPacketLockManager locks;
        G generator(&sender, &locks);
        ASSERT_EQ(row.send(generator), ESendResult::Sent);
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.packets[0], row.bytes) << U16(row.bytes, 0);
    }
    SLPacketRecordingSender sender;
    CQelPacketLockManager locks;
    G generator(&sender, &locks);
    // Starts from an empty lock manager again, so the second call is held by the first one alone.
    EXPECT_EQ(generator.SendPrivateShopCreateReq(), ESendResult::Sent);
    EXPECT_EQ(generator.SendPrivateShopCreateReq(), ESendResult::Held) << "the shop's reply is still awaited";
    EXPECT_EQ(sender.packets.size(), 1u);
}

} // namespace

namespace {

// The fight's, the trigger's and the vehicle's requests, byte for byte.
TEST(QelSLPacketGeneratorTest, FightTriggerAndVehicleRequestsAreByteExact)
{
    using G = CQelSLPacketGenerator;
    using Bytes = std::vector<std::uint8_t>;
    // Four different values, the last with all bits set, so that order and sign both show in the
    // sixteen bytes they fill.
    const std::uint32_t params[4] = {1, 2, 0x0A0B0C0D, 0xFFFFFFFF};
    // The confirm step appears twice on purpose: with parameters their sixteen bytes are copied in
    // order, and with a null pointer the same sixteen bytes are filled with 0xFF. The packet keeps
    // its length of 28 either way.
    struct Row {
        std::function<ESendResult(G&)> send;
        Bytes bytes;
    } rows[] = {
        {[](G& g) { return g.SendCharAttackEnd(4, 9); }, {0xAC, 0x0F, 9, 4}},
        {[](G& g) { return g.SendBlocking(); }, {0xAE, 0x0F, 1}},
        {[](G& g) { return g.SendCharBindReq(0x01020304); }, {0xB0, 0x0F, 4, 3, 2, 1}},
        {[](G& g) { return g.SendCharTargetFacing(0x01020304, true); }, {0xB6, 0x0F, 4, 3, 2, 1, 1}},
        {[](G& g) { return g.SendCharQZBReq(0x01020304, 5); }, {0xD1, 0x0F, 4, 3, 2, 1, 5}},
        {[&params](G& g) { return g.SendTSConfirmStepReq(1, 0x0203, 4, 5, params, 6, 0x11121314); },
         {0xF9, 0x0F, 1,    3,    2,    4,    5,    1,    0,    0, 0,    2,    0,    0,
          0,    0x0D, 0x0C, 0x0B, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 6, 0x14, 0x13, 0x12, 0x11}},
        {[](G& g) { return g.SendTSConfirmStepReq(1, 0x0203, 4, 5, nullptr, 0, 0); },
         {0xF9, 0x0F, 1,    3,    2,    4,    5,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    0,    0}},
        {[](G& g) { return g.SendCrossFireReq(0x01020304); }, {0x39, 0x10, 4, 3, 2, 1}},
        {[](G& g) { return g.SendVehicleDirectPlayCancelNfy(); }, {0x5A, 0x10}},
        {[](G& g) { return g.SendVehicleStuntNfy(); }, {0x5C, 0x10}},
        {[](G& g) { return g.SendVehicle_EngineFuelRemoveNfy(); }, {0x5D, 0x10}},
        {[](G& g) { return g.SendCharSkillCastingCanceledNfy(0x0102); }, {0x7A, 0x10, 2, 1}},
        {[](G& g) { return g.SendCharDirectPlayCancel(); }, {0x91, 0x10}},
    };
    for (const Row& row : rows) {
        SLPacketRecordingSender sender;
        // No lock manager is given, so these rows check bytes only and say nothing about which
        // requests wait for a reply.
        G generator(&sender);
        ASSERT_EQ(row.send(generator), ESendResult::Sent) << U16(row.bytes, 0);
        ASSERT_EQ(sender.packets.size(), 1u);
        EXPECT_EQ(sender.packets[0], row.bytes) << U16(row.bytes, 0);
    }

    // The forward dash sends its place whole and its heading flat and of unit length.
    SLPacketRecordingSender sender;
    G generator(&sender);
    // Without its height the heading (3, 7, 4) is (3, 4), of length 5, which gives the 0.6 and 0.8
    // expected below.
    ASSERT_EQ(generator.SendCharQZBForward({12.5f, -3.0f, 40.0f}, {3.0f, 7.0f, 4.0f}), ESendResult::Sent);
    ASSERT_EQ(sender.packets.size(), 1u);
    const Bytes& b = sender.packets[0];
    // Two opcode bytes and five floats of four bytes: unlike the movement requests, this one does
    // not pack its place or direction.
    ASSERT_EQ(b.size(), 22u);
    EXPECT_EQ(U16(b, 0), 4051);
    float f[5];
    std::memcpy(f, b.data() + 2, sizeof f);
    EXPECT_FLOAT_EQ(f[0], 12.5f);
    EXPECT_FLOAT_EQ(f[1], -3.0f);
    EXPECT_FLOAT_EQ(f[2], 40.0f);
    EXPECT_FLOAT_EQ(f[3], 0.6f);
    EXPECT_FLOAT_EQ(f[4], 0.8f);
}

} // namespace
