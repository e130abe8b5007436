// The demo game server's quick slots road in the whole demo: once the fight's
// monster has fallen, the potion put on the sixth slot brings one like it
// ahead of where the avatar last stepped, once, and the sixth slot emptied
// takes it away, so the roads after find the spot clear. On its own the road
// finds the fight's monster standing and nothing comes.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "shared/rules/QelCompress.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace demoquickslotspeer_test {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoRoad;
using vyr::netpeer::DemoRoadPeer;

constexpr std::uint32_t kMonster = 0x61;

std::uint16_t ReplyOpcode(const Bytes& body)
{
    return body.size() < 2 ? 0 : static_cast<std::uint16_t>(body[0] | (body[1] << 8));
}

std::uint32_t ReplyHandle(const Bytes& body)
{
    std::uint32_t handle = 0;
    if (body.size() >= 6)
        std::memcpy(&handle, body.data() + 2, sizeof handle);
    return handle;
}

Bytes PotionOnSlot(std::uint8_t slot)
{
    sUG_QUICK_SLOT_UPDATE_REQ p;
    p.tblidx = 3;
    p.bySlotID = slot;
    p.byPlace = 1;
    return vyr::netpeer::Wire(p);
}

Bytes SlotEmptied(std::uint8_t slot)
{
    sUG_QUICK_SLOT_DEL_REQ p;
    p.bySlotID = slot;
    return vyr::netpeer::Wire(p);
}

Bytes StepTo(float x, float z)
{
    sUG_CHAR_MOVE p;
    QelLocationCompress(&p.vCurLoc.value, x, 0, z);
    return vyr::netpeer::Wire(p);
}

Bytes AttackBegins()
{
    return vyr::netpeer::Wire(sUG_CHAR_ATTACK_BEGIN{});
}

} // namespace demoquickslotspeer_test

using namespace demoquickslotspeer_test;

TEST(DemoQuickSlotsPeer, InTheWholeDemoTheSixthSlotsPotionBringsAMonsterAndItsEmptyingTakesItAway)
{
    DemoRoadPeer peer(DemoRoad::Every);
    EXPECT_TRUE(peer.Answer(DemoRoadPeer::Game, PotionOnSlot(5)).empty()) << "the fight's monster still stands";
    peer.Answer(DemoRoadPeer::Game, AttackBegins());
    peer.Answer(DemoRoadPeer::Game, StepTo(7, 62));
    EXPECT_TRUE(peer.Answer(DemoRoadPeer::Game, PotionOnSlot(1)).empty()) << "another slot";
    EXPECT_TRUE(peer.Answer(DemoRoadPeer::Game, SlotEmptied(5)).empty()) << "nothing stands to take away";
    const std::vector<Bytes> comes = peer.Answer(DemoRoadPeer::Game, PotionOnSlot(5));
    ASSERT_EQ(comes.size(), 1u);
    EXPECT_EQ(ReplyOpcode(comes[0]), GU_OBJECT_CREATE);
    EXPECT_EQ(ReplyHandle(comes[0]), kMonster) << "on the fallen one's handle, which the skill's answer strikes";
    EXPECT_TRUE(peer.Answer(DemoRoadPeer::Game, PotionOnSlot(5)).empty()) << "once";
    const std::vector<Bytes> goes = peer.Answer(DemoRoadPeer::Game, SlotEmptied(5));
    ASSERT_EQ(goes.size(), 1u);
    EXPECT_EQ(ReplyOpcode(goes[0]), GU_OBJECT_DESTROY);
    EXPECT_EQ(ReplyHandle(goes[0]), kMonster);
    EXPECT_TRUE(peer.Answer(DemoRoadPeer::Game, SlotEmptied(5)).empty()) << "gone already";
}

TEST(DemoQuickSlotsPeer, OnItsOwnTheRoadFindsTheFightsMonsterAndNothingComes)
{
    DemoRoadPeer peer(DemoRoad::QuickSlots);
    peer.Answer(DemoRoadPeer::Game, AttackBegins());
    EXPECT_TRUE(peer.Answer(DemoRoadPeer::Game, PotionOnSlot(5)).empty());
    EXPECT_TRUE(peer.Answer(DemoRoadPeer::Game, SlotEmptied(5)).empty());
}
