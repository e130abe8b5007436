// The auction road: the auction board opening the auction house on the
// server's three sales, a search by category and item type, the potions
// sold and taken back, and a sale bought into the bag with its price paid,
// with the requests the server read.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

std::uint64_t AuctionLe(const vyr::netpeer::Bytes& b, std::size_t at, std::size_t size)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < size; ++i)
        v |= std::uint64_t{b[at + i]} << (8 * i);
    return v;
}

// The house's top: the row of regular windows lifted so that its foot stays on screen.
constexpr int kAuctionUp = 40;

// The white text of a row's price column, the window's left at 37: a price, or the empty row's dash.
int AuctionPrice(const PngPicture& png, int row)
{
    const int y = kAuctionUp + 200 + 40 * row;
    return png.Bright(500, y + 12, 580, y + 30, {200, 200, 200});
}

} // namespace

TEST_F(DemoRoads, Auction)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Auction);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "auction"));
    const PngPicture house(dir + "/shot_auction_house.png"), search(dir + "/shot_auction_search.png"),
        slot(dir + "/shot_auction_slot.png"), sold(dir + "/shot_auction_sold.png"),
        withdrawal(dir + "/shot_auction_withdrawal.png"), bought(dir + "/shot_auction_bought.png"),
        avatarInventory(dir + "/shot_auction_inventory.png"), tip(dir + "/shot_auction_tip.png");
    for (const PngPicture* png : {&house, &search, &slot, &sold, &withdrawal, &bought, &avatarInventory, &tip}) {
        ASSERT_EQ(png->w, 1280);
        ASSERT_EQ(png->h, 720);
    }
    // The minimap beside the house, its round map (middle (1173, 110)) in its frame: the brass rim lit above
    // and darker below, and its four pale studs.
    const std::array<std::uint8_t, 4> frameTop{150, 120, 70, 255}, frameFoot{128, 102, 60, 255},
        stud{240, 228, 196, 255};
    EXPECT_GT(search.Near(1094, 31, 1253, 108, frameTop, 10), 700) << "the minimap's frame above";
    EXPECT_GT(search.Near(1094, 112, 1253, 190, frameFoot, 10), 700) << "the minimap's frame below";
    for (const auto& [x, y] : {std::pair{1173, 35}, {1248, 110}, {1173, 185}, {1098, 110}})
        EXPECT_GT(search.Near(x - 4, y - 4, x + 5, y + 5, stud, 30), 12) << "a stud at " << x << ", " << y;
    // Opened on every sale: the server's three fill three rows, the fourth shows its dash.
    for (int row = 0; row < 3; ++row)
        EXPECT_GT(AuctionPrice(house, row), 10) << "sale " << row;
    EXPECT_LT(AuctionPrice(house, 3), 8) << "the empty row";
    // Each sale's rank in its whole name, in its column.
    for (const char* rank : {"Normal", "Superior", "Excelente"})
        EXPECT_GE(ContrastOf("shot_auction_house.png", rank, "CAuctionHouseGui"), 60) << rank;
    const int top = kAuctionUp;
    EXPECT_GT(house.Near(60, top + 206, 78, top + 234, {200, 35, 47, 255}, 30), 20) << "the first sale's icon";
    EXPECT_GT(house.Near(38, top + 300, 46, top + 400, {70, 84, 120, 255}, 8), 500) << "the window's frame";
    // The first sale's price has the kolda's coin beside it, and the page after its arrow (flat blocks once).
    EXPECT_GT(house.Near(582, top + 212, 600, top + 228, {245, 200, 60, 255}, 30), 25) << "the price's coin";
    EXPECT_GE(LikeTheDrawing(house, 582, top + 212, 600, top + 228, {245, 200, 60}, "PicMarketKolda"), 0.7)
        << "its round";
    EXPECT_GT(house.Bright(596, top + 609, 634, top + 634, {220, 220, 220}), 20) << "the page after's arrow";
    EXPECT_GE(LikeTheDrawing(house, 596, top + 609, 634, top + 634, {242, 242, 238}, "PicMarketNext"), 0.7)
        << "pointing on";
    // The pointer on the first sale's item: its information beside it.
    EXPECT_EQ(house.Bright(95, top + 255, 180, top + 275, {200, 200, 200}), 0);
    EXPECT_GT(tip.Bright(95, top + 255, 180, top + 275, {200, 200, 200}), 20) << "the sale's information";
    // The search: the restoratives' tab chosen and its first type pressed, the three rows again.
    EXPECT_GT(search.Near(552, top + 112, 628, top + 130, {80, 100, 150, 255}, 8), 200) << "the chosen tab";
    EXPECT_GT(search.Near(95, top + 140, 175, top + 162, {30, 55, 85, 255}, 8), 200) << "the pressed type";
    // The search's level labels, its tabs and types, and the sell button name themselves whole.
    const auto textList = [&](const char* png) {
        std::vector<std::string> out;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png)))
            if (l.window == "CAuctionHouseGui" && !l.Cover() && !l.Face() && !l.Mark())
                out.push_back(l.text);
        return out;
    };
    const std::vector<std::string> inSearch = textList("shot_auction_search.png"),
                                   inSlot = textList("shot_auction_slot.png");
    for (const char* whole : {"Nivel m\u00EDn.", "Nivel m\u00E1x.", "Arma aux.", "Platos"})
        EXPECT_NE(std::find(inSearch.begin(), inSearch.end(), whole), inSearch.end()) << whole;
    EXPECT_NE(std::find(inSlot.begin(), inSlot.end(), "A la venta"), inSlot.end());
    for (int row = 0; row < 3; ++row)
        EXPECT_GT(AuctionPrice(search, row), 10) << "sale " << row;
    // The sell page: the potions in the sell slot; sold, the own sales list them with their cancel
    // button and the bag's slot is empty; taken back, the list is empty and the bag holds them again.
    EXPECT_GT(slot.Bright(60, top + 105, 96, top + 140, {200, 30, 30}), 50) << "the sell slot";
    EXPECT_EQ(sold.Bright(60, top + 105, 96, top + 140, {200, 30, 30}), 0) << "the sell slot after the sale";
    EXPECT_GT(sold.Bright(150, top + 212, 300, top + 230, {200, 200, 200}), 20) << "the own sale's name";
    EXPECT_GT(sold.Near(700, top + 208, 770, top + 228, {60, 110, 170, 255}, 8), 200) << "its cancel button";
    EXPECT_EQ(sold.Bright(1108, 452, 1142, 484, {180, 20, 20}), 0) << "the bag without the potions";
    EXPECT_LT(withdrawal.Bright(150, top + 212, 300, top + 230, {200, 200, 200}), 8) << "no own sale left";
    EXPECT_GT(withdrawal.Bright(1108, 452, 1142, 484, {180, 20, 20}), 100) << "the potions back in the bag";
    // Bought: the first sale leaves the list, the tonic lands in the bag's next slot and the money falls.
    EXPECT_GT(AuctionPrice(bought, 1), 10);
    EXPECT_LT(AuctionPrice(bought, 2), 8) << "two sales left";
    EXPECT_GT(bought.Bright(1148, 452, 1182, 484, {180, 20, 20}), 100) << "the tonic in the bag";
    EXPECT_GT(bought.Different(slot, 1151, 420, 1208, 442), 20) << "the bag's money changed";
    EXPECT_EQ(sold.Different(withdrawal, 1151, 420, 1208, 442), 0) << "selling costs nothing here";
    // The touch inventory: the potions and the tonic, and the money that is left.
    EXPECT_GT(avatarInventory.Bright(606, 110, 691, 195, {180, 20, 20}), 300) << "the bought tonic";
    EXPECT_EQ(avatarInventory.Bright(701, 110, 786, 195, {180, 20, 20}), 0);

    // The requests: the opening, the search with its category and type, the own sales, the sale of the ten
    // potions of the main bag's first slot, its cancel and the first sale's purchase.
    const auto lists = peer.GameBodies(4252), sells = peer.GameBodies(4249), cancels = peer.GameBodies(4250),
               buys = peer.GameBodies(4251);
    ASSERT_GE(lists.size(), 4u);
    for (const auto& list : lists)
        ASSERT_EQ(list.size(), 148u);
    EXPECT_EQ(lists[0][137], 255) << "opened on every category";
    EXPECT_EQ(lists[0][147], 0);
    EXPECT_EQ(lists[1][137], 6) << "the restoratives' tab";
    EXPECT_EQ(lists[1][138], 255);
    EXPECT_EQ(lists[2][137], 6);
    EXPECT_EQ(lists[2][138], 30) << "the potions' type";
    EXPECT_EQ(AuctionLe(lists[2], 142, 4), 1u);
    EXPECT_EQ(lists[2][146], 1);
    EXPECT_EQ(lists[2][147], 0);
    EXPECT_EQ(lists[3][147], 1) << "the own sales";
    EXPECT_EQ(lists[3][146], 10);
    ASSERT_EQ(sells.size(), 1u);
    ASSERT_EQ(sells[0].size(), 10u);
    EXPECT_EQ(AuctionLe(sells[0], 2, 4), 1u) << "the potion's asking price";
    EXPECT_EQ(sells[0][6], 1) << "the main bag";
    EXPECT_EQ(sells[0][7], 0) << "its first slot";
    EXPECT_EQ(sells[0][8], 10) << "the whole stack";
    EXPECT_EQ(sells[0][9], 24);
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(AuctionLe(cancels[0], 2, 8), 0xC0F0u);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(AuctionLe(buys[0], 2, 8), 0xC001u) << "the first sale";
}
