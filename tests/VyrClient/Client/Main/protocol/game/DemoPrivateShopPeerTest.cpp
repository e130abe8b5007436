// The demo game server's private shops: the avatar's own stand, whose sale
// the owner's notice reports with the avatar's own handle and pays for, and
// Mira's stall, which answers a visit, a reservation, a purchase it can make
// or refuses (a good it does not hold, one sold already, too little money)
// and the leave.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrCharUpdatePackets.h"
#include "VyrShared/VyrWire/packets/VyrPrivateShopPackets.h"
#include "tools/netpeer/PacketBytes.h"
#include "tools/netpeer/PrivateShopPackets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <vector>

namespace demoprivateshoppeer_test {

using vyr::netpeer::Bytes;
using vyr::netpeer::DemoPrivateShop;
namespace np = vyr::netpeer;

// The avatar's handle in both tests, passed to each Answer call. The own stand's sale notice must
// give it back as hBuyer.
constexpr std::uint32_t kStallVisitor = 0x42;

// The writer is a local that dies on return, so its bytes are copied into a vector the caller
// owns.
template <class Packet>
Bytes StallBody(const Packet& p)
{
    const CQelBodyWriter body = p.Body();
    return {body.Bytes().begin(), body.Bytes().end()};
}

// The opcode is the first two bytes, low byte first: 0x29 0x15 gives 0x1529, or 5417. A body too
// short to hold one gives 0, so a cut reply fails the opcode comparison instead of being read past
// its end.
std::uint16_t StallOpcodeOf(const Bytes& b)
{
    return b.size() < 2 ? 0 : static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

// Keeps one entry per reply in the order sent, so a single comparison checks count, kinds and
// order together.
std::vector<std::uint16_t> StallOpcodes(const std::vector<Bytes>& replies)
{
    std::vector<std::uint16_t> out;
    for (const Bytes& b : replies)
        out.push_back(StallOpcodeOf(b));
    return out;
}

// Gives nullopt when the packet's own Read refuses the body; callers assert on the result before
// they dereference it.
template <class Packet>
std::optional<Packet> StallRead(const Bytes& b)
{
    Packet p;
    CQelBodyReader reader(b);
    if (!p.Read(reader))
        return std::nullopt;
    return p;
}

sUG_PRIVATESHOP_ITEM_BUYING_REQ StallBuy(std::uint32_t owner, std::uint8_t position)
{
    sUG_PRIVATESHOP_ITEM_BUYING_REQ req;
    req.hOwner = owner;
    // Every entry but the first stays 255, so the request names exactly one good.
    req.abyPrivateShopInventorySlotPos.items.fill(255);
    req.abyPrivateShopInventorySlotPos.items[0] = position;
    return req;
}

// One shop and one money counter serve the whole test, so the steps depend on their order: the
// amulet must be seen and reserved before the cases buy it, and the second visit counts on it
// being gone.
TEST(DemoPrivateShopPeer, MirasStallShowsItsGoodsReservesAndSellsTheAmuletOnceForItsPrice)
{
    DemoPrivateShop shop;
    std::atomic<std::uint32_t> kolda{150};
    sUG_PRIVATESHOP_ENTER_REQ enter;
    // A handle one off from the stall's owner must bring no reply at all, not even a refusal.
    enter.hOwner = np::kStallOwner + 1;
    EXPECT_TRUE(shop.Answer(StallBody(enter), kStallVisitor, kolda).empty()) << "no stall of that owner";

    enter.hOwner = np::kStallOwner;
    const std::vector<Bytes> visit = shop.Answer(StallBody(enter), kStallVisitor, kolda);
    // An assert, since the three replies are indexed right below.
    ASSERT_EQ(StallOpcodes(visit), (std::vector<std::uint16_t>{GU_PRIVATESHOP_ENTER_RES, GU_PRIVATESHOP_ITEM_DATA_INFO,
                                                               GU_PRIVATESHOP_ITEM_DATA_INFO}));
    const auto entered = StallRead<sGU_PRIVATESHOP_ENTER_RES>(visit[0]);
    ASSERT_TRUE(entered);
    // The unary plus passes a plain value: gtest takes its arguments by reference and would print
    // a byte-sized field as a character.
    EXPECT_EQ(+entered->wResultCode, 500);
    EXPECT_EQ(+entered->hOwner, np::kStallOwner);
    EXPECT_EQ(+entered->abySummary.bytes[1], 1) << "open";
    const auto amulet = StallRead<sGU_PRIVATESHOP_ITEM_DATA_INFO>(visit[1]);
    const auto potion = StallRead<sGU_PRIVATESHOP_ITEM_DATA_INFO>(visit[2]);
    ASSERT_TRUE(amulet && potion);
    EXPECT_EQ(+amulet->sPrivateShopItemData.value.byPrivateShopInventorySlotPos, np::kStallAmuletAt);
    EXPECT_EQ(+amulet->sPrivateShopItemData.value.dwKolda, np::kStallAmuletPrice);
    EXPECT_EQ(+potion->sPrivateShopItemData.value.byPrivateShopInventorySlotPos, np::kStallPotionAt);

    sUG_PRIVATESHOP_ITEM_SELECT_REQ select;
    select.hOwner = np::kStallOwner;
    select.byPrivateShopInventorySlotPos = np::kStallAmuletAt;
    select.byItemState = 1;
    const std::vector<Bytes> reserved = shop.Answer(StallBody(select), kStallVisitor, kolda);
    ASSERT_EQ(reserved.size(), 1u);
    const auto picked = StallRead<sGU_PRIVATESHOP_ITEM_SELECT_RES>(reserved[0]);
    ASSERT_TRUE(picked);
    EXPECT_EQ(+picked->byPrivateShopInventorySlotPos, np::kStallAmuletAt);
    EXPECT_EQ(+picked->byItemState, 1);

    // Purchases in turn: the money each leaves and whether the amulet comes.
    struct Case {
        // Names the case in each failure message, since all the cases share the same checks.
        const char* what;
        std::uint8_t position;
        std::uint32_t koldaBefore;
        bool sold;
        std::uint32_t koldaAfter;
    };
    // The order matters because the shop keeps its state between cases. The second case has 500,
    // enough for the amulet, so its refusal is about the good and not the money. The third pays
    // 500 - 200 = 300, and the fourth still has enough for another at 200 but finds the amulet
    // gone.
    const Case cases[] = {
        {"too little money", np::kStallAmuletAt, 150, false, 150},
        {"a good the road does not sell", np::kStallPotionAt, 500, false, 500},
        {"the amulet for its 200", np::kStallAmuletAt, 500, true, 300},
        {"sold already", np::kStallAmuletAt, 300, false, 300},
    };
    for (const Case& c : cases) {
        // Answer takes the counter by reference and lowers it on a sale, so each case sets its own
        // starting sum.
        kolda = c.koldaBefore;
        const std::vector<Bytes> replies =
            shop.Answer(StallBody(StallBuy(np::kStallOwner, c.position)), kStallVisitor, kolda);
        ASSERT_FALSE(replies.empty()) << c.what;
        // The result is picked out of bytes 2 and 3 by hand below, so the body must hold at least
        // four.
        ASSERT_GE(replies[0].size(), 4u) << c.what;
        EXPECT_EQ(StallOpcodeOf(replies[0]), GU_PRIVATESHOP_ITEM_BUYING_RES) << c.what;
        // Low byte first, after the opcode: 0xF4 0x01 is 244 + 256 = 500, the code for success.
        // Any other value counts as a refusal.
        const int result = replies[0][2] | replies[0][3] << 8;
        EXPECT_EQ(result == 500, c.sold) << c.what;
        EXPECT_EQ(kolda.load(), c.koldaAfter) << c.what;
        // A refusal carries no item and no money update, so the checks after this block are for a
        // sale only.
        if (!c.sold) {
            EXPECT_EQ(replies.size(), 1u) << c.what << ": a refusal alone";
            continue;
        }
        const auto bought = StallRead<sGU_PRIVATESHOP_ITEM_BUYING_RES>(replies[0]);
        ASSERT_TRUE(bought) << c.what;
        // The amulet as it lands in the buyer's bag, and the money the buyer is left with.
        ASSERT_EQ(replies.size(), 2u) << c.what;
        EXPECT_EQ(+bought->bought.byCount, 1);
        // Refers into bought, which lives until the end of this pass of the loop.
        const sPRIVATESHOP_ITEM_DATA& item = bought->bought.asItem[0].value;
        EXPECT_EQ(+item.hItem, np::kStallBought);
        EXPECT_EQ(+item.byPrivateShopInventorySlotPos, np::kStallAmuletAt);
        // Byte 16 of the item data is the place and byte 17 the position in it, so the two checks
        // together say where the amulet lands.
        EXPECT_EQ(+item.abyItemData[16], 1) << "the main bag";
        EXPECT_EQ(+item.abyItemData[17], np::kStallBoughtPos);
        const auto money = StallRead<sGU_UPDATE_CHAR_KOLDA>(replies[1]);
        ASSERT_TRUE(money);
        // The sum told to the client must match the shared counter, which was checked above
        // against the same value.
        EXPECT_EQ(+money->dwKolda, c.koldaAfter);
    }

    // A second visit finds the potion alone; leaving is answered, and Mira closes her stall and goes.
    EXPECT_EQ(shop.Answer(StallBody(enter), kStallVisitor, kolda).size(), 2u) << "the reply and the potion";
    sUG_PRIVATESHOP_LEAVE_REQ leave;
    leave.hOwner = np::kStallOwner;
    const std::vector<Bytes> left = shop.Answer(StallBody(leave), kStallVisitor, kolda);
    EXPECT_EQ(StallOpcodes(left),
              (std::vector<std::uint16_t>{GU_PRIVATESHOP_LEAVE_RES, GU_PRIVATESHOP_CLOSE_NFY, GU_OBJECT_DESTROY}));
    sGU_PRIVATESHOP_CLOSE_NFY closed;
    // The opcode check above is an EXPECT and lets the test go on, so the size is asserted before
    // left[1] is touched.
    ASSERT_EQ(left.size(), 3u);
    ASSERT_TRUE(closed.Read(left[1].data(), static_cast<int>(left[1].size())));
    EXPECT_EQ(closed.hOwner, np::kStallOwner);
}

// The stand is created, stocked and then opened, in that order; the opening itself brings the
// sale, with no buyer's request sent.
TEST(DemoPrivateShopPeer, TheOwnStandsSaleIsToldWithTheOwnersHandleAndPaysItsPrice)
{
    DemoPrivateShop shop;
    std::atomic<std::uint32_t> kolda{40};
    shop.Answer(StallBody(sUG_PRIVATESHOP_CREATE_REQ{}), kStallVisitor, kolda);
    sUG_PRIVATESHOP_ITEM_INSERT_REQ insert;
    // Position 0 is on the stand; the place and position after it say where in the avatar's bag
    // the potion comes from.
    insert.byPrivateShopInventorySlotPos = 0;
    insert.byInventoryPlace = 1;
    insert.byInventoryPos = np::kPrivateShopPotionPos;
    ASSERT_EQ(shop.Answer(StallBody(insert), kStallVisitor, kolda).size(), 1u);
    sUG_PRIVATESHOP_OPEN_REQ open;
    const std::vector<Bytes> opened = shop.Answer(StallBody(open), kStallVisitor, kolda);
    ASSERT_EQ(StallOpcodes(opened), (std::vector<std::uint16_t>{GU_PRIVATESHOP_OPEN_RES, GU_PRIVATESHOP_ITEM_BUYING_NFY,
                                                                GU_UPDATE_CHAR_KOLDA}));
    const auto sale = StallRead<sGU_PRIVATESHOP_ITEM_BUYING_NFY>(opened[1]);
    ASSERT_TRUE(sale);
    EXPECT_EQ(+sale->hBuyer, kStallVisitor) << "the owner's notice names the owner";
    EXPECT_EQ(+sale->bought.byCount, 1);
    EXPECT_EQ(+sale->bought.asItem[0].value.hItem, np::kPrivateShopPotion);
    const auto money = StallRead<sGU_UPDATE_CHAR_KOLDA>(opened[2]);
    ASSERT_TRUE(money);
    // The price is added to the 40 the avatar began with, both in the packet and in the shared
    // counter.
    EXPECT_EQ(+money->dwKolda, 40 + np::kPrivateShopPrice);
    EXPECT_EQ(kolda.load(), 40 + np::kPrivateShopPrice);
    // Opened again with nothing on sale, nothing is sold.
    EXPECT_EQ(StallOpcodes(shop.Answer(StallBody(open), kStallVisitor, kolda)),
              (std::vector<std::uint16_t>{GU_PRIVATESHOP_OPEN_RES}));
}

} // namespace demoprivateshoppeer_test
