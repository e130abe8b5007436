// The trade road: the trade asked from the trader's target panel, the touch trade window with
// both offers, the requests the server read (the answer, the offer, the
// acceptance), and the amulet in the touch inventory after the swap; then
// the banker's touch warehouse, the amulet stored and the visit ended.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tools/netpeer/TradePackets.h"

#include <algorithm>

namespace {
// The amulet's violet stone in a cell or icon of the screen.
int TradeJade(const PngPicture& png, int x0, int y0, int x1, int y1)
{
    return png.Near(x0, y0, x1, y1, {170, 70, 200, 255}, 40);
}

// The potion's red.
int TradePotion(const PngPicture& png, int x0, int y0, int x1, int y1)
{
    return png.Near(x0, y0, x1, y1, {206, 36, 48, 255}, 40);
}

std::uint32_t TradeU32(const vyr::netpeer::Bytes& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) | static_cast<std::uint32_t>(b[at + 3])
                                                                                      << 24;
}
} // namespace

TEST_F(DemoRoads, Trade)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Trade);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "trade"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_trade_question.png", {"avatar", "player 0x1200", "npc 0x91"}},
             {"shot_trade_end.png", {"avatar", "npc 0x91"}},
             {"shot_trade_banker.png", {"npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The trade asked from the trader's target panel, and no ask of his to answer.
    const std::vector<vyr::netpeer::Bytes> asks = peer.GameBodies(UG_TRADE_START_REQ);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0], (vyr::netpeer::Bytes{0x07, 0x10, 0x00, 0x12, 0, 0}));
    EXPECT_TRUE(peer.GameBodies(UG_TRADE_OK_RES).empty());
    const std::vector<std::string> requests = peer.Requests();
    const auto asked = std::find_if(requests.begin(), requests.end(),
                                    [](const std::string& r) { return r.find("opcode 4103 ") != std::string::npos; });
    EXPECT_NE(asked, requests.end()) << "the peer read the trade's start request";
    // The touch trade window at (20, 12), 1240 x 696: its title in orange, the trader's amulet first in
    // his column, nothing yet in the avatar's.
    const PngPicture window(dir + "/shot_trade_window.png");
    ASSERT_EQ(window.w, 1280) << "shot_trade_window.png";
    ASSERT_EQ(window.h, 720) << "shot_trade_window.png";
    EXPECT_GT(window.Near(48, 33, 438, 73, {255, 170, 50, 255}, 50), 300) << "Intercambio con Tarek";
    EXPECT_GT(window.Near(668, 148, 752, 232, {26, 32, 54, 255}, 6), 1500) << "the trader's first cell";
    EXPECT_GT(TradeJade(window, 668, 148, 752, 232), 150) << "his amulet";
    EXPECT_EQ(TradePotion(window, 60, 148, 144, 232), 0) << "the avatar's offer empty";
    EXPECT_GT(window.Near(996, 610, 1236, 670, {240, 130, 20, 255}, 50), 5000) << "Aceptar";
    // The picker's first item, the potions, offered whole to the trader, and shown once the server took them.
    const std::vector<vyr::netpeer::Bytes> offers = peer.GameBodies(UG_TRADE_ADD_REQ);
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_EQ(offers[0].size(), 11u);
    EXPECT_EQ(TradeU32(offers[0], 2), vyr::netpeer::kTrader);
    EXPECT_NE(TradeU32(offers[0], 6), vyr::netpeer::kTraderAmulet);
    EXPECT_EQ(offers[0][10], 10) << "the whole stack of ten";
    const PngPicture selector(dir + "/shot_trade_selector.png");
    ASSERT_EQ(selector.w, 1280) << "shot_trade_selector.png";
    EXPECT_GT(TradePotion(selector, 356, 176, 444, 264), 150) << "the potions first in the picker";
    const PngPicture offer(dir + "/shot_trade_bid.png");
    ASSERT_EQ(offer.w, 1280) << "shot_trade_bid.png";
    EXPECT_GT(TradePotion(offer, 60, 148, 144, 232), 150) << "the potions in the avatar's offer";
    EXPECT_GT(TradeJade(offer, 668, 148, 752, 232), 150) << "beside the amulet";
    // The acceptance of what both last saw: the trader's one change counted.
    const std::vector<vyr::netpeer::Bytes> accepts = peer.GameBodies(UG_TRADE_END_REQ);
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0], (vyr::netpeer::Bytes{0x0D, 0x10, 0x00, 0x12, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_TRUE(peer.GameBodies(UG_TRADE_CANCEL_REQ).empty());
    // Both accepted: the window is gone with the trader, and the amulet lies first in the main bag where the
    // potions were.
    const PngPicture fin(dir + "/shot_trade_end.png");
    ASSERT_EQ(fin.w, 1280) << "shot_trade_end.png";
    EXPECT_EQ(TradeJade(fin, 668, 148, 752, 232), 0) << "the window closed";
    const PngPicture bag(dir + "/shot_trade_bag.png");
    ASSERT_EQ(bag.w, 1280) << "shot_trade_bag.png";
    EXPECT_GT(TradeJade(bag, 508, 110, 596, 196), 150) << "the amulet in the main bag";
    EXPECT_EQ(TradePotion(bag, 508, 110, 876, 400), 0) << "the potions given away";
    // The banker's warehouse: its records asked as her menu opened, the visit started from its entry.
    const std::vector<vyr::netpeer::Bytes> loads = peer.GameBodies(UG_BANK_LOAD_REQ);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (vyr::netpeer::Bytes{0x3A, 0x10, 0x01, 0x12, 0, 0}));
    const std::vector<vyr::netpeer::Bytes> starts = peer.GameBodies(UG_BANK_START_REQ);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], (vyr::netpeer::Bytes{0xEF, 0x0F, 0x01, 0x12, 0, 0}));
    // The touch warehouse at (74, 40), at its full size: its title, the first tab marked, the amulet
    // first among the bag items and the warehouse's container empty.
    const PngPicture storage(dir + "/shot_trade_warehouse.png");
    ASSERT_EQ(storage.w, 1280) << "shot_trade_warehouse.png";
    EXPECT_GT(storage.Near(102, 60, 300, 106, {255, 170, 50, 255}, 50), 300) << "Almacén";
    // The marked tab: an orange rim round a dark amber face.
    EXPECT_GT(storage.Near(98, 124, 188, 180, {76, 43, 10, 255}, 20), 90 * 56 / 2) << "the tab of container 1";
    EXPECT_GT(storage.Near(98, 124, 188, 180, {240, 130, 20, 255}, 50), 400) << "and its rim";
    EXPECT_GT(TradeJade(storage, 798, 196, 886, 284), 150) << "the amulet in the bags";
    EXPECT_EQ(TradeJade(storage, 98, 196, 482, 580), 0) << "nothing stored yet";
    const PngPicture chosen(dir + "/shot_trade_chosen.png");
    ASSERT_EQ(chosen.w, 1280) << "shot_trade_chosen.png";
    EXPECT_GT(TradeJade(chosen, 592, 124, 690, 220), 300) << "the chosen amulet's large icon";
    EXPECT_GT(chosen.Near(506, 336, 774, 392, {240, 130, 20, 255}, 50), 268 * 56 / 2) << "Guardar";
    // "Guardar": the amulet from the main bag's first slot into the warehouse container's first (place 8).
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(UG_BANK_MOVE_REQ);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (vyr::netpeer::Bytes{0xF0, 0x0F, 0x01, 0x12, 0, 0, 1, 0, 8, 0}));
    const PngPicture saved(dir + "/shot_trade_stored.png");
    ASSERT_EQ(saved.w, 1280) << "shot_trade_stored.png";
    EXPECT_GT(TradeJade(saved, 98, 196, 186, 284), 150) << "the amulet in the warehouse";
    EXPECT_EQ(TradeJade(saved, 798, 196, 1182, 580), 0) << "and out of the bags";
    // The X ends the visit with one request; the road ends with nothing targeted and no window open.
    EXPECT_EQ(peer.GameBodies(UG_BANK_END_REQ).size(), 1u);
    // The visit over, the talk is over too: the camera has left the banker's close-up for its place behind
    // the avatar, whose blue shirt is back in view, with Dora standing beside it at her own size.
    const PngPicture over(dir + "/shot_trade_visit_over.png");
    ASSERT_EQ(over.w, 1280) << "shot_trade_visit_over.png";
    EXPECT_GT(over.Near(600, 335, 680, 420, {38, 56, 132, 255}, 20), 2000) << "the avatar's back in view";
    EXPECT_GT(over.Near(510, 290, 590, 340, {157, 138, 0, 255}, 20), 1000) << "Dora's shirt beside it";
    EXPECT_LT(over.Near(300, 130, 980, 650, {157, 138, 0, 255}, 20), 8000) << "and no close-up of it";
    const PngPicture end2(dir + "/shot_end.png");
    ASSERT_EQ(end2.w, 1280) << "shot_end.png";
    EXPECT_EQ(end2.Near(102, 60, 300, 106, {255, 170, 50, 255}, 50), 0) << "the warehouse closed";
    EXPECT_EQ(end2.Near(420, 110, 530, 160, {255, 170, 50, 255}, 50), 0) << "no menu opened";
    // The touch warehouse's four tabs read whole, the common warehouse's "Común" too.
    std::vector<std::string> tabs;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_trade_warehouse.png")))
        if (l.window == "CMovilAlmacenGui" && l.line == 0 && l.rect.top > 120 && l.rect.bottom < 185)
            tabs.push_back(l.text);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), "Común"), tabs.end());
    for (const std::string& tab : tabs)
        EXPECT_EQ(tab.find("..."), std::string::npos) << tab;
}
