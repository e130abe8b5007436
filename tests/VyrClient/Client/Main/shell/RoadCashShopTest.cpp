// The cash shop road: the side icon's visit request, the shop the server's
// answer opens with the warehouse beside it, a purchase through the buy and
// confirm panels, the bought item in the warehouse and its move to the bag,
// a gift to a typed name through its panel and confirm, the desktop gift form
// with its friends' combo and the combo's tooltip, a lent amulet that
// expires in the bag, the end of the visit that closes both windows, and a
// second visit in the touch layout.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

std::uint64_t ShopCashU64(const vyr::netpeer::Bytes& b, std::size_t at)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i)
        v |= std::uint64_t{b[at + i]} << (8 * i);
    return v;
}

} // namespace

TEST_F(DemoRoads, CashShop)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::CashShop);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "cash_shop"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_cashshop_moved.png", {"avatar"}},
             {"shot_cashshop_chosen.png", {"avatar"}},
             {"shot_cashshop_nogift.png", {"avatar"}},
             {"shot_cashshop_closed.png", {"avatar", "npc 0x91"}},
             {"shot_cashshop_shop.png", {"avatar"}},
             {"shot_cashshop_cellar.png", {"avatar"}},
             {"shot_cashshop_friends.png", {"avatar"}},
             {"shot_cashshop_given.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    // The warehouse's tabs, the chosen one too, read plainly on their faces.
    for (const char* tab : {"En espera", "\u00DAtiles"})
        EXPECT_GE(ContrastOf("shot_cashshop_cellar.png", tab), 100) << tab;
    const PngPicture shop(dir + "/shot_cashshop_shop.png"), buy(dir + "/shot_cashshop_buy.png"),
        confirm(dir + "/shot_cashshop_confirm.png"), cellar(dir + "/shot_cashshop_cellar.png"),
        moveStep(dir + "/shot_cashshop_move.png"), moved(dir + "/shot_cashshop_moved.png"),
        closed(dir + "/shot_cashshop_closed.png"), bag(dir + "/shot_cashshop_bag.png");
    for (const PngPicture* png : {&shop, &buy, &confirm, &cellar, &moveStep, &moved, &closed, &bag}) {
        ASSERT_EQ(png->w, 1280);
        ASSERT_EQ(png->h, 720);
    }
    // The shop's dark back on the left with its first category pressed (orange), the products' gold names
    // and prices; the warehouse's panel along the right edge, its first tab empty.
    const std::array<std::uint8_t, 4> background{22, 27, 42, 255}, category{200, 120, 40, 255};
    EXPECT_GT(shop.Near(110, 300, 560, 480, background, 14), 450 * 180 * 8 / 10) << "the shop's back";
    EXPECT_GT(shop.Near(4, 218, 99, 252, category, 24), 95 * 34 / 2) << "the first category, pressed";
    EXPECT_GT(shop.Bright(110, 225, 560, 262, {90, 150, 200}), 50) << "the products' names and prices";
    // The list's page buttons at its foot show their arrow heads (flat blocks once): two to the first page,
    // one to the next.
    for (const auto& [x, picture] : {std::pair{330, "PicListFirst"}, std::pair{446, "PicListNext"}}) {
        EXPECT_GT(shop.Bright(x, 664, x + 20, 684, {220, 220, 220}), 20) << picture;
        EXPECT_GE(LikeTheDrawing(shop, x, 664, x + 20, 684, {242, 242, 238}, picture), 0.7) << picture;
    }
    EXPECT_GT(shop.Bright(856, 250, 1246, 285, {170, 170, 170}), 200) << "the warehouse's empty note";
    // Each product's name in its gold and its price in its orange, where the layout beside the picture puts
    // them: neither colour stands in the other's box. The letters' edges blend their colour into the shop's
    // back, so a pixel counts for a colour where it lies on the line from the back to that colour.
    const std::array<int, 3> gold{255, 218, 75}, price{255, 168, 68}, back = shop.At(20, 640);
    const auto enColor = [&](const CRectangle& r, const std::array<int, 3>& c) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const std::array<int, 3> p = shop.At(x, y);
                const double a = static_cast<double>(p[0] - back[0]) / (c[0] - back[0]);
                bool blended = a >= 0.5;
                for (int k = 1; k < 3 && blended; ++k)
                    blended = std::abs(back[k] + a * (c[k] - back[k]) - p[k]) <= 8;
                n += blended;
            }
        return n;
    };
    const std::vector<gui::CTextLayout::SLine> textList =
        gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_cashshop_shop.png"));
    for (const auto& [text, isGold] : {std::pair{"T\u00F3nico de cash", true}, std::pair{"300", false},
                                       std::pair{"Amuleto del viajero", true}, std::pair{"1,200", false}}) {
        const auto l = std::find_if(textList.begin(), textList.end(), [t = std::string(text)](const auto& x) {
            return x.window == "CQMXShopGui" && x.line >= 0 && x.text == t;
        });
        ASSERT_NE(l, textList.end()) << text;
        const int inGold = enColor(l->rect, gold), inOrange = enColor(l->rect, price);
        EXPECT_GT(isGold ? inGold : inOrange, 3 * static_cast<int>(l->text.size())) << text << " in its colour";
        EXPECT_LT(isGold ? inOrange : inGold, (isGold ? inGold : inOrange) / 8) << text << " not in the other's";
    }
    // The buy panel's orange "Comprar", then the confirm's with what would remain, each ending left of the
    // warehouse beside the shop.
    const std::array<std::uint8_t, 4> orange{236, 130, 28, 255};
    EXPECT_GT(buy.Near(230, 500, 500, 560, orange, 40), 270 * 60 / 2) << "the buy panel's button";
    EXPECT_GT(confirm.Near(230, 520, 500, 580, orange, 40), 270 * 60 / 2) << "the confirm's button";
    EXPECT_GT(confirm.Bright(228, 451, 598, 488, {235, 235, 235}), 300) << "what would remain";
    // Bought, the tonics stand in the warehouse's second tab (a red flask); moved, the tab is empty again.
    const std::array<std::uint8_t, 4> red{220, 40, 50, 255};
    // The purchase shows at once: the warehouse left its empty first tab for the tonics' own, with no
    // "No hay objetos" beside them.
    const PngPicture bought(dir + "/shot_cashshop_bought.png");
    EXPECT_GT(bought.Near(854, 178, 938, 262, red, 50), 300) << "the tonics on view as they arrive";
    EXPECT_LT(bought.Bright(950, 250, 1246, 285, {170, 170, 170}), 20) << "no empty note over them";
    EXPECT_GT(bought.Near(990, 108, 1100, 118, {80, 53, 15, 255}, 20), 110 * 10 * 8 / 10)
        << "the useful items' tab pressed, in its brown";
    EXPECT_GT(cellar.Near(854, 178, 938, 262, red, 50), 300) << "the tonics in the warehouse";
    EXPECT_GT(moveStep.Bright(378, 276, 888, 316, {230, 230, 230}), 200) << "the move's question";
    EXPECT_LT(moved.Near(854, 178, 938, 262, red, 50), 30) << "moved out of the warehouse";
    // The visit's end closed both windows.
    EXPECT_LT(closed.Near(110, 300, 560, 480, background, 14), 450 * 180 / 10) << "the shop closed";
    EXPECT_LT(closed.Near(856, 300, 1246, 560, background, 14), 390 * 260 / 10) << "the warehouse closed";
    // The server put the moved tonics in the bag's first free cell, after the road's potions.
    EXPECT_GT(bag.Bright(606, 110, 691, 195, {180, 20, 20}), 300) << "the tonics in the bag";
    // Beside them the lent amulet, whose expiry followed it, in its own gold as every cell's icon is drawn.
    EXPECT_LT(bag.Near(701, 110, 786, 195, red, 50), 30) << "the tonics in one cell only";
    EXPECT_GT(bag.Bright(701, 110, 786, 195, {200, 150, 0}), 100) << "the amulet is there";
    const PngPicture expired(dir + "/shot_cashshop_expired.png"), amulet(dir + "/shot_cashshop_amulet.png");
    EXPECT_GT(expired.Bright(383, 281, 828, 311, {235, 235, 235}), 300) << "the expiry's notice";
    EXPECT_GT(amulet.Bright(170, 398, 300, 418, {220, 80, 80}), 60) << "the information says it expired";

    // One visit asked, product 50 bought, the store's first item moved, the balance refreshed, the visit ended.
    EXPECT_EQ(peer.GameBodies(4199).size(), 2u) << "a visit on the desktop, one on touch";
    const auto purchase = peer.GameBodies(4202), moves = peer.GameBodies(4197);
    ASSERT_EQ(purchase.size(), 2u);
    EXPECT_EQ(purchase[0], (vyr::netpeer::Bytes{0x6A, 0x10, 50, 0, 0, 0}));
    EXPECT_EQ(purchase[1], (vyr::netpeer::Bytes{0x6A, 0x10, 51, 0, 0, 0})) << "the lent amulet";
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(moves[0].size(), 10u);
    EXPECT_EQ(ShopCashU64(moves[0], 2), vyr::netpeer::kCashShopFirstItemId);
    EXPECT_EQ(ShopCashU64(moves[1], 2), vyr::netpeer::kCashShopFirstItemId + 1);
    EXPECT_EQ(peer.GameBodies(4201).size(), 2u) << "the world entry's and the button's";
    EXPECT_EQ(peer.GameBodies(4200).size(), 2u);
    // The gift panel with the typed name on its light field, then its confirm naming the recipient in green
    // over what would remain; the server's answer closed it.
    const PngPicture gift(dir + "/shot_cashshop_gift.png"), giveGift(dir + "/shot_cashshop_give.png"),
        gifted(dir + "/shot_cashshop_given.png");
    const std::array<std::uint8_t, 4> field{235, 235, 240, 255}, inkLevel{25, 25, 30, 255}, green{120, 235, 130, 255};
    EXPECT_GT(gift.Near(298, 328, 778, 380, field, 20), 480 * 52 * 8 / 10) << "the name's field";
    EXPECT_GT(gift.Near(238, 332, 298, 368, inkLevel, 60), 60) << "the typed name";
    EXPECT_GT(gift.Near(230, 580, 500, 640, orange, 40), 270 * 60 / 2) << "the gift panel's button";
    EXPECT_GT(giveGift.Near(226, 328, 358, 366, green, 40), 80) << "for whom";
    EXPECT_GT(giveGift.Bright(228, 484, 598, 520, {235, 235, 235}), 300) << "what would remain";
    EXPECT_GT(giveGift.Near(230, 540, 500, 600, orange, 40), 270 * 60 / 2) << "the gift confirm's button";
    EXPECT_LT(gifted.Near(230, 540, 500, 600, orange, 40), 100) << "the answer closed the confirm";
    // With the routes off, the desktop gift form: its light name field, the friends' combo under it with its
    // arrow, and the arrow's tooltip in light words on its dark box beside the pointer; closed, all of it is gone.
    const PngPicture friends(dir + "/shot_cashshop_friends.png"), noGift(dir + "/shot_cashshop_nogift.png");
    const std::array<std::uint8_t, 4> combo{44, 52, 80, 255}, textBox{14, 18, 26, 255};
    EXPECT_GT(friends.Near(166, 256, 344, 268, field, 8), 178 * 12 * 9 / 10) << "the name's field";
    EXPECT_GT(friends.Near(166, 278, 326, 290, combo, 8), 160 * 12 * 9 / 10) << "the friends' combo";
    EXPECT_GT(friends.Near(348, 304, 476, 338, textBox, 10), 128 * 34 / 2) << "the tooltip's box";
    EXPECT_GT(friends.Bright(355, 308, 476, 334, {200, 200, 200}), 60) << "the tooltip's words";
    EXPECT_LT(noGift.Near(166, 278, 326, 290, combo, 8), 160 * 12 / 10) << "the form closed";
    EXPECT_LT(noGift.Bright(355, 308, 476, 334, {200, 200, 200}), 10) << "and its tooltip with it";
    // With the touch routes on: the touch panel down the left, its first tab lit, two cards a row (the panel
    // has its full design's width at 1280) with each product's orange "Comprar", and no third card under them.
    const PngPicture touch(dir + "/shot_cashshop_touch.png");
    ASSERT_EQ(touch.w, 1280);
    EXPECT_GT(touch.Near(24, 420, 800, 700, background, 14), 776 * 280 * 8 / 10) << "the touch panel's back";
    // The lit tab: an orange rim round a dark amber face its white label reads on.
    EXPECT_GT(touch.Near(30, 150, 190, 214, {250, 160, 40, 255}, 50), 800) << "the first tab's lit rim";
    EXPECT_GT(touch.Near(30, 150, 190, 214, {80, 50, 12, 255}, 30), 136 * 44 / 2) << "the first tab's lit face";
    EXPECT_GE(ContrastOf("shot_cashshop_touch.png", "Novedades"), 100);
    EXPECT_GT(touch.Near(136, 344, 254, 392, orange, 40), 118 * 48 / 2) << "the first card's buy button";
    EXPECT_GT(touch.Near(519, 344, 637, 392, orange, 40), 118 * 48 / 2) << "the second card's, beside it";
    EXPECT_LT(touch.Near(136, 472, 254, 520, orange, 40), 30) << "two products, two cards";
    EXPECT_GT(touch.Bright(130, 290, 300, 312, {230, 230, 230}), 150) << "the first card's name";
    // The gift: the typed name in its 17-unit field, then the product.
    ASSERT_EQ(peer.GameBodies(4203).size(), 1u);
    vyr::netpeer::Bytes wanted(40, 0);
    wanted[0] = 0x6B;
    wanted[1] = 0x10;
    wanted[2] = 'K';
    wanted[4] = 'i';
    wanted[6] = 'a';
    wanted[36] = 50;
    EXPECT_EQ(peer.GameBodies(4203)[0], wanted);
}
