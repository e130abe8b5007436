// The demo's game server as the client reads it: the avatar it enters is the
// character the player chose, and the money the avatar picks up is the
// avatar's, in every window that reads the avatar.
#include "tests/VyrClient/Client/Main/protocol/ProtocolTestSupport.h"
#include "tests/VyrClient/Client/Main/ui/framework/AvatarWorld.h"

#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"
#include "shared/rules/VyrCharState.h"

#include <string>
#include <vector>

extern CQelPacketLockManager* g_pPacketLocker;

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoRoad;
using vyr::netpeer::DemoRoadPeer;

Bytes Select(std::uint32_t charId)
{
    sUC_CHARACTER_SELECT_REQ p;
    p.charId = charId;
    return vyr::netpeer::Wire(p);
}

Bytes Enter(std::uint32_t charId)
{
    sUG_GAME_ENTER_REQ p;
    p.charId = charId;
    return vyr::netpeer::Wire(p);
}

Bytes PickMoney(std::uint32_t handle)
{
    sUG_KOLDA_PICK_REQ p;
    p.handle = handle;
    return vyr::netpeer::Wire(p);
}

std::uint16_t Opcode(const Bytes& body)
{
    return body.size() < 2 ? 0 : static_cast<std::uint16_t>(body[0] | (body[1] << 8));
}

class DemoGameServerTest : public prottest::ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        keptLocks = g_pPacketLocker;
        g_pPacketLocker = &locks;
    }
    void TearDown() override
    {
        world.reset();
        g_pPacketLocker = keptLocks;
        ProtocolFixture::TearDown();
    }
    static void Dispatch(const Bytes& body) { prottest::DispatchExact(body); }
    // The character chosen on the character server enters the game; the avatar is made from what came.
    void EnterAs(DemoRoadPeer& peer, std::uint32_t charId)
    {
        peer.Answer(DemoRoadPeer::Character, Select(charId));
        const std::vector<Bytes> replies = peer.Answer(DemoRoadPeer::Game, Enter(charId));
        world = std::make_unique<dlgtest::AvatarWorld>([&](_SAvatarInfo& info) {
            const std::uint32_t serial = info.uiSerialID;
            for (const Bytes& reply : replies)
                if (Opcode(reply) == GU_AVATAR_CHAR_INFO)
                    Dispatch(reply);
            info.uiSerialID = serial; // the world's avatar stands for the server's
        });
    }

    CQelPacketLockManager locks;
    CQelPacketLockManager* keptLocks = nullptr;
    std::unique_ptr<dlgtest::AvatarWorld> world;
};

TEST_F(DemoGameServerTest, TheAvatarIsTheChosenCharacterWithItsNameAndLevel)
{
    const struct {
        DemoRoad road;
        std::uint32_t charId;
        const wchar_t* name;
        int level;
    } cases[] = {
        {DemoRoad::Combat, 101, L"Kael", 12},
        {DemoRoad::Combat, 102, L"Liria", 7},
        {DemoRoad::Items, 103, L"Orun", 3},
        // A road after the fight enters at the level the kill brought.
        {DemoRoad::Vehicle, 102, L"Liria", 8},
        {DemoRoad::Talk, 101, L"Kael", 13},
    };
    for (const auto& c : cases) {
        DemoRoadPeer peer(c.road);
        EnterAs(peer, c.charId);
        EXPECT_EQ(std::wstring(Logic_GetAvatarName()), c.name) << c.charId;
        EXPECT_EQ(int(Logic_GetLevel(world->avatar)), c.level) << c.charId;
        EXPECT_EQ(world->avatar->GetCharID(), c.charId);
        world.reset();
    }
}

// A character made on the character screen enters under its own name, at the first level.
TEST_F(DemoGameServerTest, AMadeCharacterEntersUnderItsOwnName)
{
    DemoRoadPeer peer(DemoRoad::Combat);
    sUC_CHARACTER_ADD_REQ add;
    add.awchCharName.Set(u"Nuevo");
    std::uint32_t made = 0;
    for (const Bytes& reply : peer.Answer(DemoRoadPeer::Character, vyr::netpeer::Wire(add)))
        if (Opcode(reply) == CU_CHARACTER_ADD_RES && reply.size() >= 8)
            made = reply[4] | (reply[5] << 8) | (reply[6] << 16) | (static_cast<std::uint32_t>(reply[7]) << 24);
    ASSERT_NE(made, 0u);
    EnterAs(peer, made);
    EXPECT_EQ(std::wstring(Logic_GetAvatarName()), L"Nuevo");
    EXPECT_EQ(int(Logic_GetLevel(world->avatar)), 1);
}

// The monster's money, once picked up, is in the avatar's purse: the inventory shows what the chat told.
TEST_F(DemoGameServerTest, PickedUpMoneyIsTheAvatarsMoney)
{
    DemoRoadPeer peer(DemoRoad::Combat);
    EnterAs(peer, 101);
    const unsigned int before = Logic_GetKolda();
    for (const Bytes& reply : peer.Answer(DemoRoadPeer::Game, PickMoney(0x81)))
        Dispatch(reply);
    EXPECT_EQ(Logic_GetKolda(), before + 250);
}

// X asks to sit and to stand: the game server grants each with the avatar's new state, and a request for the
// state the avatar is already in changes nothing.
TEST_F(DemoGameServerTest, SittingAndStandingAreAnsweredWithTheAvatarsState)
{
    DemoRoadPeer peer(DemoRoad::Combat);
    const auto ask = [&](std::uint8_t sit) {
        sUG_CHAR_TOGG_SITDOWN p;
        p.bSitDown = sit;
        return peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(p));
    };
    const struct {
        std::uint8_t sit;
        int state; // -1: no answer
    } steps[] = {{0, -1}, {1, CHARSTATE_SITTING}, {1, -1}, {0, CHARSTATE_STANDING}, {0, -1}};
    for (const auto& step : steps) {
        const std::vector<Bytes> replies = ask(step.sit);
        if (step.state < 0) {
            EXPECT_TRUE(replies.empty()) << int(step.sit);
            continue;
        }
        ASSERT_EQ(replies.size(), 1u) << int(step.sit);
        const Bytes& r = replies[0];
        ASSERT_GE(r.size(), 7u);
        EXPECT_EQ(Opcode(r), GU_UPDATE_CHAR_STATE);
        EXPECT_EQ(r[2] | (r[3] << 8) | (r[4] << 16) | (std::uint32_t(r[5]) << 24), 0x42u) << "the avatar";
        EXPECT_EQ(int(r[6]), step.state);
    }
}

} // namespace
