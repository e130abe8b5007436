// The exchange road: the exchanger's menu opens her exchange shop, built from
// its page, with its cart beside it; a right click on the pendant asks to confirm the exchange, whose OK
// sends it, and the server's answer puts the pendant in the bag for two of
// the avatar's shards; the shop's end closes both windows and sends her away.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Exchange)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Exchange);
    ASSERT_TRUE(PlayRoad(peer, "exchange"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_change_closed.png", {"avatar"}},
             {"shot_change_end.png", {"avatar"}},
             {"shot_change_shop.png", {"npc 0x1b00"}},
             {"shot_change_done.png", {"npc 0x1b00"}},
         })
        ExpectBodiesIn(picture, who);
    // The shop's one tab, chosen, reads plainly on its face.
    EXPECT_GE(ContrastOf("shot_change_shop.png", "Jade"), 100);
    const PngPicture shop(dir + "/shot_change_shop.png"), question(dir + "/shot_change_question.png"),
        done(dir + "/shot_change_done.png"), shut(dir + "/shot_change_closed.png"), fin(dir + "/shot_change_end.png");
    for (const PngPicture* png : {&shop, &question, &done, &shut, &fin})
        ASSERT_EQ(png->w, 1024);
    // The shop's framed panels at the left and, 5 pixels to its right, its cart with its sell bar and the
    // arrows of its twelve lines; the pendant's gold and the shard's green in the first two entries, the
    // shards in the second bag (at the right) and no pendant there.
    const std::array<std::uint8_t, 4> background{16, 24, 33, 255}, frame{25, 32, 49, 255}, cartBack{28, 34, 51, 255},
        sellBar{150, 60, 40, 255}, green{40, 170, 90, 255}, orange{236, 131, 21, 255};
    const std::array<int, 3> gold{200, 150, 0}, digits{150, 150, 150}, arrows{150, 150, 150};
    // The shop and its cart stand in the row of regular windows, `top` down; the shop at `left`, its cart
    // 320 + 5 to its right.
    const int top = 139, left = 37, cart = left + 325;
    EXPECT_GT(shop.Near(left + 20, top + 180, left + 300, top + 380, frame, 8), 280 * 200 / 2) << "the shop's panel";
    EXPECT_GT(shop.Near(cart + 4, top + 111, cart + 114, top + 148, cartBack, 8), 110 * 37 / 2) << "the cart";
    EXPECT_GT(shop.Near(cart + 16, top + 28, cart + 104, top + 42, sellBar, 8), 88 * 14 / 2) << "its sell bar";
    EXPECT_GT(shop.Bright(cart + 20, top + 93, cart + 104, top + 108, arrows), 40) << "its first arrows";
    EXPECT_LT(shop.Near(left + 321, top + 111, left + 324, top + 148, cartBack, 8), 10) << "apart by 5";
    EXPECT_GT(shop.Bright(left + 27, top + 68, left + 59, top + 100, gold), 30) << "the pendant offered";
    EXPECT_GT(shop.Near(left + 27, top + 122, left + 59, top + 154, green, 40), 100) << "the shard offered";
    EXPECT_GT(shop.Near(850, 385, 885, 415, green, 40), 100) << "the shards in the bag";
    EXPECT_LT(shop.Bright(895, 388, 922, 414, gold), 5) << "no pendant in the bag yet";
    // The question, with its orange "Aceptar".
    EXPECT_GT(question.Near(282, 422, 518, 482, orange, 30), 236 * 60 / 2) << "the confirmation";
    // Done: the pendant in the bag beside the one shard left, and 70 kolda.
    EXPECT_GT(done.Bright(895, 388, 922, 414, gold), 30) << "the pendant in the bag";
    EXPECT_LT(done.Near(282, 422, 518, 482, orange, 30), 50) << "the question answered";
    EXPECT_GT(done.Bright(left + 230, top + 441, left + 282, top + 459, digits), 10) << "70 kolda";
    // The shop's end closed both windows; Escape then closed the bags.
    EXPECT_LT(shut.Near(left + 20, top + 180, left + 300, top + 380, frame, 8), 280 * 200 / 20) << "the shop closed";
    EXPECT_LT(shut.Near(cart + 4, top + 111, cart + 114, top + 148, cartBack, 8), 110 * 37 / 20) << "the cart closed";
    EXPECT_GT(shut.Near(840, 340, 1020, 430, background, 24), 180 * 90 / 3) << "the bags still open";
    EXPECT_LT(fin.Near(840, 340, 1020, 430, background, 24), 180 * 90 / 20) << "the bags closed";

    // The exchange shop asked of the exchanger (type 1), one exchange of the first entry of tab 0, and
    // the shop's end.
    const auto start = peer.GameBodies(4064);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0], (vyr::netpeer::Bytes{0xE0, 0x0F, 0x00, 0x1B, 0x00, 0x00, 0x01}));
    const auto exchange = peer.GameBodies(4291);
    ASSERT_EQ(exchange.size(), 1u);
    EXPECT_EQ(exchange[0], (vyr::netpeer::Bytes{0xC3, 0x10, 0x00, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(peer.GameBodies(4067).size(), 1u);
}
