// The demo auction house's auctioneer: she stays while the avatar only looks
// and sells, and leaves when the avatar turns from her after buying, so the
// later roads' visitors do not find her on their spot.
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrGamePackets.h"
#include "tools/netpeer/AuctionHousePackets.h"
#include "tools/netpeer/PacketBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace demoauctionpeer_test {

using vyr::netpeer::Bytes;

Bytes AuctionFacing(std::uint32_t target, bool facing)
{
    sUG_CHAR_TARGET_FACING p;
    p.hTarget = target;
    p.bFacing = facing ? 1 : 0;
    return vyr::netpeer::Wire(p);
}

std::uint16_t AuctionOpcode(const Bytes& body)
{
    return body.size() < 2 ? 0 : static_cast<std::uint16_t>(body[0] | (body[1] << 8));
}

} // namespace demoauctionpeer_test

using namespace demoauctionpeer_test;

TEST(DemoAuctionPeer, TheAuctioneerLeavesWhenTheAvatarTurnsFromHerAfterBuying)
{
    vyr::netpeer::AuctionHouseDesk desk;
    std::uint32_t money = 20000, next = 0x7C50;
    std::vector<vyr::netpeer::ItemRecord> items;
    const std::uint32_t she = vyr::netpeer::kAuctioneerHandle;
    EXPECT_TRUE(desk.Answer(AuctionFacing(she, false), money, items, next).empty()) << "nothing bought yet";

    sUG_OSKARUDAISIJYOU_BUY_REQ buy;
    buy.nItem = vyr::netpeer::AuctionHouseDesk::DemoSales().front().id;
    ASSERT_FALSE(desk.Answer(vyr::netpeer::Wire(buy), money, items, next).empty());
    EXPECT_TRUE(desk.Answer(AuctionFacing(she, true), money, items, next).empty()) << "facing her";
    EXPECT_TRUE(desk.Answer(AuctionFacing(0xB00, false), money, items, next).empty()) << "another NPC";
    const std::vector<Bytes> replies = desk.Answer(AuctionFacing(she, false), money, items, next);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(AuctionOpcode(replies[0]), GU_OBJECT_DESTROY);
}
