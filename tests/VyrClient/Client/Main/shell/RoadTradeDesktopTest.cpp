// The desktop trade road: the trader's target panel asks for a duel (declined)
// and a trade; the cart with his amulet, the potions offered by a right click
// and shown once the server took them, the money offered through the bag's
// popup and the cart's money button, both acceptances and the amulet in the
// basic bag.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tools/netpeer/TradePackets.h"

namespace {
int DesktopJade(const PngPicture& png, int x0, int y0, int x1, int y1)
{
    return png.Near(x0, y0, x1, y1, {170, 70, 200, 255}, 40);
}

int DesktopPotion(const PngPicture& png, int x0, int y0, int x1, int y1)
{
    return png.Near(x0, y0, x1, y1, {206, 36, 48, 255}, 40);
}
} // namespace

TEST_F(DemoRoads, TradeDesktop)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::DesktopTrade);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "trade_desktop"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_trade_desktop_kolda.png", {"avatar", "player 0x1200", "npc 0x91"}},
             {"shot_trade_desktop_menu.png", {"avatar", "player 0x1200", "npc 0x91"}},
             {"shot_trade_desktop_bid.png", {"avatar", "player 0x1200", "npc 0x91"}},
             {"shot_trade_desktop_car.png", {"avatar", "player 0x1200", "npc 0x91"}},
             {"shot_trade_desktop_end.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The target panel's menu: the duel asked of the trader, then the trade.
    EXPECT_EQ(peer.GameBodies(UG_FREEBATTLE_CHALLENGE_REQ),
              (std::vector<vyr::netpeer::Bytes>{{0x02, 0x10, 0x00, 0x12, 0, 0}}));
    // His refusal is the server's answer for a turned-down duel, and its box says it in words: no box of
    // the road shows a result's bare key.
    EXPECT_NE(Output().find("VYR alarm GAME_FREEBATTLE_CHALLENGE_ACCEPT_DENIED"), std::string::npos);
    EXPECT_EQ(Output().find("Couldnt find text for key"), std::string::npos);
    EXPECT_EQ(peer.GameBodies(UG_TRADE_START_REQ), (std::vector<vyr::netpeer::Bytes>{{0x07, 0x10, 0x00, 0x12, 0, 0}}));
    EXPECT_TRUE(peer.GameBodies(UG_TRADE_OK_RES).empty()) << "the avatar asked, nobody asked it";
    // The target panel's menu and share buttons show their marks on their slate (they once drew nothing).
    const PngPicture menu(dir + "/shot_trade_desktop_menu.png");
    int panelButtons = 0;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_trade_desktop_menu.png")))
        if (l.window == "CTargetHpGui" && (l.box == "btnMenuButton" || l.box == "btnShareTargetButton")) {
            ++panelButtons;
            const CRectangle& r = l.rect;
            EXPECT_GT(menu.Bright(r.left, r.top, r.right, r.bottom, {200, 200, 200}), 10) << l.box << "'s mark";
            EXPECT_GT(menu.Near(r.left, r.top, r.right, r.bottom, {56, 70, 100, 255}, 24), 40) << l.box << "'s slate";
        }
    EXPECT_GE(panelButtons, 1) << "the target panel's buttons in the picture's layout";
    // The cart at (37, 115): the amulet in the left column's first slot, the right column empty.
    const PngPicture cart(dir + "/shot_trade_desktop_car.png");
    ASSERT_EQ(cart.w, 1280) << "shot_trade_desktop_car.png";
    EXPECT_GT(cart.Near(37, 115, 237, 585, {22, 26, 38, 255}, 12), 40000) << "the cart's page";
    EXPECT_GT(DesktopJade(cart, 55, 172, 87, 204), 60) << "his amulet";
    EXPECT_EQ(DesktopPotion(cart, 152, 172, 226, 204), 0) << "nothing offered yet";
    // The money button shows the kolda's coin in the middle of its face.
    EXPECT_GE(LikeTheDrawing(cart, 150, 521, 164, 535, {245, 200, 60}, "PicKoldaMark"), 0.7)
        << "the kolda button's coin";
    // Each row's count steppers show their arrow heads, up then down (they were plain squares).
    for (const int y : {208, 265, 322, 379, 436, 493})
        for (const auto& [x, up] :
             {std::pair{150, true}, std::pair{169, false}, std::pair{192, true}, std::pair{211, false}}) {
            // The head's broad base two rows deep, its point in the rows at its other end, clear at the sides.
            const int base = up ? y + 9 : y + 4, tip = up ? y + 4 : y + 9;
            EXPECT_GT(cart.Bright(x + 5, base, x + 13, base + 2, {200, 200, 200}), 10)
                << x << "," << y << ": its head's base";
            EXPECT_GT(cart.Bright(x + 8, tip, x + 10, tip + 2, {180, 180, 180}), 0) << x << "," << y << ": its point";
            EXPECT_EQ(cart.Bright(x + 1, tip, x + 6, tip + 2, {180, 180, 180}), 0) << x << "," << y << ": narrow";
        }
    // The right click on the potions offers the whole stack of ten to the trader.
    const std::vector<vyr::netpeer::Bytes> offers = peer.GameBodies(UG_TRADE_ADD_REQ);
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_EQ(offers[0].size(), 11u);
    EXPECT_EQ((vyr::netpeer::Bytes(offers[0].begin() + 2, offers[0].begin() + 6)),
              (vyr::netpeer::Bytes{0x00, 0x12, 0, 0}));
    EXPECT_EQ(offers[0][10], 10);
    const PngPicture offer(dir + "/shot_trade_desktop_bid.png");
    ASSERT_EQ(offer.w, 1280) << "shot_trade_desktop_bid.png";
    EXPECT_GT(DesktopPotion(offer, 152, 172, 184, 204), 60) << "the potions in the right column";
    EXPECT_GT(offer.Near(145, 190, 165, 205, {255, 255, 255, 255}, 60), 8) << "with their count";
    EXPECT_GT(DesktopJade(offer, 55, 172, 87, 204), 60) << "beside the amulet";
    // The basic bag's money popup takes out 100, and the cart's money button offers them to the trader;
    // the server's confirmation shows them under the avatar's column.
    EXPECT_EQ(peer.GameBodies(UG_TRADE_KOLDA_UPDATE_REQ),
              (std::vector<vyr::netpeer::Bytes>{{0x0C, 0x10, 0x00, 0x12, 0, 0, 100, 0, 0, 0}}));
    const PngPicture kolda(dir + "/shot_trade_desktop_kolda.png");
    ASSERT_EQ(kolda.w, 1280) << "shot_trade_desktop_kolda.png";
    const int offered = kolda.Near(166, 520, 215, 537, {255, 255, 255, 255}, 90);
    EXPECT_GT(offered, offer.Near(166, 520, 215, 537, {255, 255, 255, 255}, 90) + 10) << "100 where 0 stood";
    // "Aceptar": one acceptance with the trader's one change counted; both accepted, the amulet in the bag.
    EXPECT_EQ(peer.GameBodies(UG_TRADE_END_REQ),
              (std::vector<vyr::netpeer::Bytes>{{0x0D, 0x10, 0x00, 0x12, 0, 0, 1, 0, 0, 0, 1}}));
    EXPECT_TRUE(peer.GameBodies(UG_TRADE_CANCEL_REQ).empty());
    const PngPicture fin(dir + "/shot_trade_desktop_end.png");
    ASSERT_EQ(fin.w, 1280) << "shot_trade_desktop_end.png";
    EXPECT_EQ(DesktopJade(fin, 37, 115, 237, 585), 0) << "the cart closed";
    EXPECT_GT(DesktopJade(fin, 1108, 450, 1142, 484), 60) << "the amulet in the basic bag";
    EXPECT_EQ(DesktopPotion(fin, 1090, 420, 1280, 620), 0) << "the potions given";
    // The road ends with the bags shut and nothing targeted.
    const PngPicture last(dir + "/shot_end.png");
    ASSERT_EQ(last.w, 1280) << "shot_end.png";
    EXPECT_EQ(DesktopJade(last, 1090, 260, 1280, 620), 0) << "the bags closed";
}
