// The demo trade road's people: the first jump brings the trader ahead of the
// avatar, a little to the left; the next brings the banker where he stood,
// however the avatar has turned since, so the camera that showed him shows
// her too. On the warehouse road alone she comes ahead, a little to the right.
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "VyrShared/VyrWire/packets/VyrLobbyPackets.h"
#include "VyrShared/VyrWire/packets/VyrObjectPackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"
#include "tests/VyrClient/Client/Main/protocol/game/DemoPeerJump.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/TradePackets.h"
#include "tools/netpeer/WorldEntryPackets.h"
#include "shared/rules/QelCompress.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace demotradepeer_test {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoRoadPeer;
using vyr::netpeer::ObjectPlacement;

// What the server would send for the banker standing there, facing that way.
Bytes TradeBankerAt(float x, float y, float z, std::array<float, 3> facing)
{
    ObjectPlacement banker{
        .handle = vyr::netpeer::kBanker, .position = {x, y, z}, .direction = {facing[0], facing[1], facing[2]}};
    return vyr::netpeer::NpcCreate(banker, vyr::netpeer::kBankerRow);
}

// Where the banker's spawn says she stands: its three floats found where a spawn built at a known place holds them.
std::array<float, 3> TradeBankerPlace(const Bytes& spawn)
{
    const Bytes known = TradeBankerAt(123.0f, -45.0f, 67.0f, {0.0f, 0.0f, 1.0f});
    const float mark[3] = {123.0f, -45.0f, 67.0f};
    std::array<float, 3> at{NAN, NAN, NAN};
    for (std::size_t i = 0; i + sizeof mark <= known.size() && i + sizeof mark <= spawn.size(); ++i)
        if (std::memcmp(known.data() + i, mark, sizeof mark) == 0) {
            std::memcpy(at.data(), spawn.data() + i, sizeof mark);
            break;
        }
    return at;
}

// The desktop trade's trader starts a trade anew, but what the warehouse keeps stays there: the whole
// demo's warehouse road takes out the amulet the trade road stored before him.
TEST(DemoTradePeer, ATradersComingLeavesTheWarehouseAsItWas)
{
    DemoRoadPeer peer(vyr::netpeer::DemoRoad::Every);
    sUC_CHARACTER_SELECT_REQ select;
    select.charId = 101;
    peer.Answer(DemoRoadPeer::Character, vyr::netpeer::Wire(select));
    sUG_GAME_ENTER_REQ enter;
    enter.charId = 101;
    peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(enter));
    const auto bankMove = [&peer](std::uint8_t fromPlace, std::uint8_t fromPos, std::uint8_t toPlace,
                                  std::uint8_t toPos) {
        sUG_BANK_MOVE_REQ move;
        move.sMove = {.handle = vyr::netpeer::kBanker,
                      .bySrcPlace = fromPlace,
                      .bySrcPos = fromPos,
                      .byDestPlace = toPlace,
                      .byDestPos = toPos};
        for (const Bytes& r : peer.Answer(DemoRoadPeer::Game, vyr::netpeer::Wire(move))) {
            sGU_BANK_MOVE_RES res;
            if (r.size() >= 2 && (r[0] | r[1] << 8) == GU_BANK_MOVE_RES &&
                res.Read(r.data(), static_cast<int>(r.size())))
                return static_cast<int>(res.wResultCode);
        }
        return -1;
    };
    // The potions of the main bag's first slot into the warehouse's first.
    ASSERT_EQ(bankMove(1, 0, vyr::netpeer::kWarehousePlace, 0), 500);
    // Jump until the trader comes.
    bool traderCame = false;
    for (int jump = 0; jump < 40 && !traderCame; ++jump)
        for (const Bytes& r : demopeer_test::JumpAndLand(peer, {0, 0, 0}, {0, 0, 1})) {
            sGU_OBJECT_CREATE made;
            traderCame |= r.size() >= 2 && (r[0] | r[1] << 8) == GU_OBJECT_CREATE &&
                          made.Read(r.data(), static_cast<int>(r.size())) && made.handle == vyr::netpeer::kTrader;
        }
    ASSERT_TRUE(traderCame);
    EXPECT_EQ(bankMove(vyr::netpeer::kWarehousePlace, 0, 1, 3), 500) << "the potions still in the warehouse";
}

} // namespace demotradepeer_test

using namespace demotradepeer_test;

TEST(DemoTradePeer, TheBankerComesWhereTheTraderStoodThoughTheAvatarHasTurned)
{
    DemoRoadPeer peer(vyr::netpeer::DemoRoad::Trade);
    // Facing +z the trader stands 4 ahead and 1.5 to the left (+x), facing back.
    const std::array<float, 3> from{8.0f, 0.0f, 60.0f}, north{0.0f, 0.0f, 1.0f};
    const std::vector<Bytes> trader = demopeer_test::JumpAndLand(peer, from, north);
    ASSERT_FALSE(trader.empty());
    // A walk up to someone on the left turns the avatar and not the camera: ahead and to the right of the
    // new facing lies right behind the avatar for that camera.
    const float turn = std::atan2(1.8f, 4.5f);
    const std::array<float, 3> turned{std::sin(turn), 0.0f, std::cos(turn)};
    const std::vector<Bytes> banker = demopeer_test::JumpAndLand(peer, from, turned);
    ASSERT_EQ(banker.size(), 1u);
    const std::array<float, 3> at = TradeBankerPlace(banker[0]);
    EXPECT_NEAR(at[0], from[0] + 1.5f, 0.05f);
    EXPECT_NEAR(at[2], from[2] + 4.0f, 0.05f);
}

TEST(DemoTradePeer, OnTheWarehouseRoadTheBankerComesAheadOnTheRight)
{
    DemoRoadPeer peer(vyr::netpeer::DemoRoad::Warehouse);
    const std::array<float, 3> from{0.0f, 0.0f, 0.0f}, north{0.0f, 0.0f, 1.0f};
    const std::vector<Bytes> banker = demopeer_test::JumpAndLand(peer, from, north);
    ASSERT_EQ(banker.size(), 1u);
    const std::array<float, 3> at = TradeBankerPlace(banker[0]);
    EXPECT_NEAR(at[0], -1.8f, 0.05f);
    EXPECT_NEAR(at[2], 4.5f, 0.05f);
}
