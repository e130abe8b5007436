// Movement notices and the teleport reply as the peer writes them, through
// the registered handlers, into a running simulation: another player turns,
// jumps and lands and takes new speeds; a teleport within the same world
// walks the avatar there, one farther than its reach changes the world.
#include "VyrClient/Client/Main/protocol/core/VyrPacketHandler.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Lib/QelSimulation/InventoryTestSupport.h"
#include "tools/netpeer/MovePackets.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <cstring>

extern CQelSLPacketGenerator* g_pSLPacketGenerator;

namespace {

using namespace invtest;
namespace np = vyr::netpeer;

// Puts recording senders behind both packet generators, so a test can see which packets the client
// answers with as well as what happens in the simulation.
class MovePacketTest : public InventoryFixture
{
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        MakeAvatar();
        RegisterPacketHandler();
        global.SetGamePacketGenerator(&game);
        // The simulation's generator is a global pointer. The old one is put back in TearDown,
        // since this one is a member and would leave the pointer dangling once the fixture ends.
        kept = g_pSLPacketGenerator;
        g_pSLPacketGenerator = &simulation;
    }
    void TearDown() override
    {
        g_pSLPacketGenerator = kept;
        global.SetGamePacketGenerator(nullptr);
        UnRegisterPacketHandler();
        InventoryFixture::TearDown();
    }
    // Reads the opcode from the first two bytes, low byte first: C9 0F gives 0x0FC9, or 4041. The
    // game sender's packets come before the simulation's, so across the two senders the list does
    // not show the order in time.
    std::vector<int> Opcodes() const
    {
        std::vector<int> opcodes;
        for (const auto* sent : {&gameSender.packets, &simSender.packets})
            for (const auto& packet : *sent)
                opcodes.push_back(packet[0] | packet[1] << 8);
        return opcodes;
    }

    CVyrGlobal global;
    // Declared before the generators, which hold their addresses, and so destroyed after them.
    sltest::RecordingSender gameSender, simSender;
    CGamePacketGenerator game{&gameSender};
    CQelSLPacketGenerator simulation{&simSender};
    CQelSLPacketGenerator* kept = nullptr;
};

} // namespace

TEST_F(MovePacketTest, AnotherPlayerTurnsJumpsLandsAndTakesNewSpeeds)
{
    // Starts out with a direction along z, so the turn to +x changes both components checked
    // below.
    CQelSob* other = CQelSLEventGenerator::SobPlayerCreate(2, 0x51, {0, 0, 12}, {0, 0, -1}, nullptr, nullptr, 0);
    ASSERT_NE(other, nullptr);
    const np::Bytes heading = np::CharChangeHeading(0x51, {1, 0, 0});
    // Fixes the size first, so that a changed layout in the peer's writer fails here and not as an
    // odd direction later.
    ASSERT_EQ(heading.size(), 12u);
    prottest::DispatchExact(heading);
    EXPECT_NEAR(other->GetDirection().x, 1.0f, 1e-4f);
    EXPECT_NEAR(other->GetDirection().z, 0.0f, 1e-4f);

    sltest::Recorder jumps({&g_EventSobJump, &g_EventSobJumpEnd});
    SQelEventSobJump up{};
    jumps.onMessage = [&](RWS::CMsg& msg) {
        if (msg.Id == g_EventSobJump)
            up = *static_cast<const SQelEventSobJump*>(msg.pData);
    };
    // The two vectors differ on purpose: the event must carry the second, (0.6, 0, 0.8), as its
    // jump direction. That one already has length 1, so normalizing it would change nothing.
    const np::Bytes jump = np::CharJump(0x51, {0, 0, 1}, {0.6f, 0, 0.8f}, 3);
    ASSERT_EQ(jump.size(), 19u);
    prottest::DispatchExact(jump);
    ASSERT_EQ(jumps.Count(g_EventSobJump), 1);
    EXPECT_EQ(up.hSerialId, 0x51u);
    EXPECT_EQ(up.byMoveDirection, 3);
    EXPECT_NEAR(up.vJumpDir.x, 0.6f, 1e-4f);
    EXPECT_NEAR(up.vJumpDir.z, 0.8f, 1e-4f);
    prottest::DispatchExact(np::CharJumpEnd(0x51));
    EXPECT_EQ(jumps.Count(g_EventSobJumpEnd), 1);

    prottest::DispatchExact(np::CharUpdateSpeed(0x51, 2.5f, 9.0f));
    const auto* move = dynamic_cast<const CQelSobMoveableAttr*>(other->GetSobAttr());
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->m_fWalkSpeed, 2.5f);
    EXPECT_FLOAT_EQ(move->m_fRunSpeed, 9.0f);
    prottest::DispatchExact(np::CharUpdateSpeed(0x99, 1.0f, 1.0f)); // nobody: nothing happens
}

TEST_F(MovePacketTest, ATeleportWithinReachWalksTheAvatarAndOneBeyondItChangesTheWorld)
{
    std::uint32_t world = 0;
    // The world's id is the first four bytes of the record. Sending it back in the reply keeps the
    // teleport in the same world, so that distance alone decides between the two cases.
    std::memcpy(&world, Info().abyWorldRecord, sizeof world);
    sltest::Recorder changes({&g_EventWorldChange});
    prottest::DispatchExact(np::CharTeleportRes(500, {99.9f, 0, 0}, {0, 0, 1}, false, world));
    EXPECT_EQ(Opcodes(), (std::vector<int>{4041, 4042, 4024})) << "enter, loading complete, spawn ready";
    EXPECT_NEAR(avatar->GetPosition().x, 99.9f, 1e-3f);
    EXPECT_EQ(changes.Count(g_EventWorldChange), 0);

    const RwV3d home{0, 0, 0};
    // Returns to the origin, so the second target is measured from 0 again: 99.9 away was still a
    // walk, 100.0 is not. The recorded packets are cleared for the same reason.
    avatar->SetPosition(&home);
    gameSender.packets.clear();
    simSender.packets.clear();
    prottest::DispatchExact(np::CharTeleportRes(500, {100.0f, 0, 0}, {0, 0, 1}, false, world));
    EXPECT_EQ(Opcodes(), (std::vector<int>{4041})) << "100 away: the world changes";
    EXPECT_EQ(changes.Count(g_EventWorldChange), 1);
    EXPECT_NEAR(avatar->GetPosition().x, 0.0f, 1e-3f) << "the world change moves it, not the reply";
}
