// The demo auction road's jumps: the first takes the avatar before the
// auction board, grown to trade there and with money; the second brings it
// back where it jumped from, facing as it did, so the later roads find it
// where they expect it.
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrTravelPackets.h"
#include "tools/netpeer/AuctionHousePackets.h"
#include "tests/VyrClient/Client/Main/protocol/game/DemoPeerJump.h"
#include "tools/netpeer/DemoRoadPeer.h"
#include "tools/netpeer/PacketBytes.h"
#include "shared/rules/QelCompress.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace demoauctionpeer_test {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoRoadPeer;

std::uint16_t AuctionOpcode(const Bytes& body)
{
    return body.size() < 2 ? 0 : static_cast<std::uint16_t>(body[0] | (body[1] << 8));
}

std::optional<sGU_CHAR_TELEPORT_RES> Teleport(const std::vector<Bytes>& replies)
{
    for (const Bytes& reply : replies) {
        sGU_CHAR_TELEPORT_RES teleport;
        if (AuctionOpcode(reply) == GU_CHAR_TELEPORT_RES && teleport.Read(reply.data(), static_cast<int>(reply.size())))
            return teleport;
    }
    return std::nullopt;
}

} // namespace demoauctionpeer_test

using namespace demoauctionpeer_test;

TEST(DemoAuctionPeer, TheRoadsJumpsTakeTheAvatarBeforeTheAuctionBoardAndBack)
{
    DemoRoadPeer peer(vyr::netpeer::DemoRoad::Auction);
    const std::array<float, 3> from{12.0f, 0.0f, -7.0f}, facing{1.0f, 0.0f, 0.0f};
    const std::vector<Bytes> visit = demopeer_test::JumpAndLand(peer, from, facing);
    const auto there = Teleport(visit);
    ASSERT_TRUE(there.has_value());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(there->vNewLoc[i], vyr::netpeer::kBesideTheAuctionBoard[i]) << i;
    int level = 0, money = 0;
    for (const Bytes& reply : visit) {
        level += AuctionOpcode(reply) == GU_UPDATE_CHAR_LEVEL ? 1 : 0;
        money += AuctionOpcode(reply) == GU_UPDATE_CHAR_KOLDA ? 1 : 0;
    }
    EXPECT_EQ(level, 1) << "grown to the auction house's level";
    EXPECT_EQ(money, 1) << "with money to buy with";

    const auto back =
        Teleport(demopeer_test::JumpAndLand(peer, vyr::netpeer::kBesideTheAuctionBoard, {0.0f, 0.0f, 1.0f}));
    ASSERT_TRUE(back.has_value());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(back->vNewLoc[i], from[i], 0.1f) << i;
        EXPECT_NEAR(back->vNewDir[i], facing[i], 0.05f) << i;
    }
}
