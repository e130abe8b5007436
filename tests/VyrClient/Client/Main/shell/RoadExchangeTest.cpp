// The exchange road: the exchanger's menu opens her exchange shop beside its
// cart; a right click on the pendant asks to confirm the exchange, whose OK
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
    // The shop's one tab, chosen, reads plainly on its face.
    EXPECT_GE(ContrastOf("shot_change_shop.png", "Jade"), 100);
    const PngPicture tienda(dir + "/shot_change_shop.png"), question(dir + "/shot_change_question.png"),
        done(dir + "/shot_change_done.png"), shut(dir + "/shot_change_closed.png"),
        fin(dir + "/shot_change_end.png");
    for (const PngPicture* png : {&tienda, &question, &done, &shut, &fin})
        ASSERT_EQ(png->w, 1024);
    // The shop's dark panel at the left and the cart's beside it; the pendant's gold and the shard's
    // green in the first two entries, the shards in the second bag (at the right) and no pendant there.
    const std::array<std::uint8_t, 4> background{16, 24, 33, 255}, green{40, 170, 90, 255}, orange{236, 131, 21, 255};
    const std::array<int, 3> gold{200, 150, 0}, digits{200, 170, 100};
    // The shop and its cart stand in the row of regular windows, `top` down.
    const int top = 139;
    EXPECT_GT(tienda.Near(60, top + 180, 360, top + 380, background, 8), 300 * 200 / 2) << "the shop's panel";
    EXPECT_GT(tienda.Near(390, top + 420, 580, top + 470, background, 8), 190 * 50 / 4) << "the cart's panel";
    EXPECT_GT(tienda.Bright(60, top + 70, 98, top + 106, gold), 30) << "the pendant offered";
    EXPECT_GT(tienda.Near(60, top + 122, 98, top + 160, green, 40), 100) << "the shard offered";
    EXPECT_GT(tienda.Near(850, 385, 885, 415, green, 40), 100) << "the shards in the bag";
    EXPECT_LT(tienda.Bright(895, 388, 922, 414, gold), 5) << "no pendant in the bag yet";
    // The question, with its orange "Aceptar".
    EXPECT_GT(question.Near(282, 422, 518, 482, orange, 30), 236 * 60 / 2) << "the confirmation";
    // Done: the pendant in the bag beside the one shard left, and 70 kolda.
    EXPECT_GT(done.Bright(895, 388, 922, 414, gold), 30) << "the pendant in the bag";
    EXPECT_LT(done.Near(282, 422, 518, 482, orange, 30), 50) << "the question answered";
    EXPECT_GT(done.Bright(300, top + 448, 362, top + 472, digits), 30) << "70 kolda";
    // The shop's end closed both windows; Escape then closed the bags.
    EXPECT_LT(shut.Near(60, top + 180, 360, top + 380, background, 8), 300 * 200 / 20) << "the shop closed";
    EXPECT_LT(shut.Near(390, top + 420, 580, top + 470, background, 8), 190 * 50 / 20) << "the cart closed";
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
