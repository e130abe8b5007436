// The demo game server's desktop upgrade road: the first landing brings the
// smith with his sword and five stones into the main bag and a stone onto the
// ground, his upgrade raises the sword a grade for one stone, and the second
// landing takes him, the ground stone and both bag pieces away again, so the
// road ends as it began.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoRoad;
using vyr::netpeer::DemoRoadPeer;

std::vector<std::uint16_t> Opcodes(const std::vector<Bytes>& replies)
{
    std::vector<std::uint16_t> opcodes;
    for (const Bytes& r : replies)
        opcodes.push_back(r.size() < 2 ? 0 : static_cast<std::uint16_t>(r[0] | (r[1] << 8)));
    return opcodes;
}

TEST(DemoUpgradePeer, TheDesktopRoadsSmithComesWithHisPiecesUpgradesAndLeavesWithThem)
{
    DemoRoadPeer peer(DemoRoad::UpgradeDesktop);
    const Bytes landing = vyr::netpeer::Wire(sUG_CHAR_JUMP_END{});
    const std::vector<std::uint16_t> arrival = Opcodes(peer.Answer(DemoRoadPeer::Game, landing));
    ASSERT_EQ(arrival.size(), 4u);
    EXPECT_EQ(arrival[0], GU_OBJECT_CREATE) << "the smith";
    EXPECT_EQ(arrival[1], GU_ITEM_CREATE) << "his sword";
    EXPECT_EQ(arrival[2], GU_ITEM_CREATE) << "his stones";

    sUG_ITEM_UPGRADE_REQ upgrade;
    upgrade.hNpcHandle = 0x93;
    upgrade.byItemPlace = 1;
    upgrade.byItemPos = 14;
    upgrade.byStonePlace = 1;
    upgrade.byStonePos = 15;
    upgrade.byCorePlace = upgrade.byCorePos = 255;
    const std::vector<Bytes> replies = peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(upgrade));
    ASSERT_EQ(replies.size(), 1u);
    sGU_ITEM_UPGRADE_RES result;
    ASSERT_TRUE(result.Read(replies[0].data(), static_cast<int>(replies[0].size())));
    EXPECT_EQ(result.wResultCode, 500);
    EXPECT_EQ(result.byItemGrade, 1);
    EXPECT_EQ(result.byStoneCount, 4);

    const std::vector<std::uint16_t> leaving = Opcodes(peer.Answer(DemoRoadPeer::Game, landing));
    EXPECT_EQ(leaving,
              (std::vector<std::uint16_t>{GU_OBJECT_DESTROY, GU_OBJECT_DESTROY, GU_ITEM_DELETE, GU_ITEM_DELETE}))
        << "the smith, the ground stone, the sword and the stones";
    EXPECT_TRUE(peer.Answer(DemoRoadPeer::Game, landing).empty()) << "the road has no more acts";
}

} // namespace
