// The rank battle road: the arena board object's board with the arenas and
// applicants the game server listed, the application made there for the
// arena picked, the side icon and view it brings, the icon's board and the
// withdrawal; the ranking board's first page of ten players as the chat
// server sent it, and the next page its button asked for.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <array>
#include <vector>

TEST_F(DemoRoads, Rank)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::RankBattle);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "rank"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_rank_board.png", {"avatar"}},
             {"shot_rank_page.png", {"npc 0x91"}},
             {"shot_rank_table.png", {"npc 0x91"}},
             {"shot_rank_arenas.png", {"avatar"}},
             {"shot_rank_withdrawn.png", {"avatar"}},
             {"shot_rank_entered.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    const std::array<std::uint8_t, 4> icon{230, 150, 40, 255};
    // The board stands in the row of regular windows, `top` down.
    const int top = 115;
    // Gauge pixels of the valley's and the crag's rows.
    const auto valley = [&](const PngPicture& png) { return png.Near(167, top + 135, 272, top + 146, icon, 30); };
    const auto cliff = [&](const PngPicture& png) { return png.Near(167, top + 159, 272, top + 170, icon, 30); };
    // Both openings of the board asked for the single fighters' arenas: the board object's and the icon's.
    const std::vector<vyr::netpeer::Bytes> board = peer.GameBodies(4117);
    ASSERT_EQ(board.size(), 2u);
    for (const vyr::netpeer::Bytes& asked : board)
        EXPECT_EQ(asked, (vyr::netpeer::Bytes{0x15, 0x10, 0}));
    // The board object stands before the avatar, its blue panel beside it; its board lists both arenas,
    // the valley's fuller, no application yet.
    const PngPicture open(dir + "/shot_rank_board.png");
    ASSERT_EQ(open.w, 1280) << "shot_rank_board.png";
    ASSERT_EQ(open.h, 720) << "shot_rank_board.png";
    EXPECT_GT(open.Near(525, 293, 700, 405, {50, 90, 210, 255}, 30), 3100) << "the board object's panel";
    EXPECT_GT(open.Bright(45, top + 133, 160, top + 150, {180, 180, 180}), 60) << "the valley's arena";
    EXPECT_GT(open.Bright(45, top + 157, 160, top + 174, {180, 180, 180}), 60) << "the crag's arena";
    EXPECT_GT(valley(open), 400) << "seven applicants";
    EXPECT_GT(valley(open), cliff(open) + 300) << "more than the crag's three";
    EXPECT_LT(open.Near(861, 15, 893, 47, icon, 12), 50) << "no icon before applying";
    // Applying at the board named the board object (handle 0x100003) and the crag's arena (81).
    const std::vector<vyr::netpeer::Bytes> request = peer.GameBodies(4118);
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0], (vyr::netpeer::Bytes{0x16, 0x10, 0x03, 0x00, 0x10, 0x00, 81, 0, 0, 0}));
    // The server took it: the side icon in the column at the top and its view naming the arena; the board
    // counts the avatar among the crag's applicants.
    const PngPicture entered(dir + "/shot_rank_entered.png");
    ASSERT_EQ(entered.w, 1280) << "shot_rank_entered.png";
    ASSERT_EQ(entered.h, 720) << "shot_rank_entered.png";
    // Tight enough to tell it from the cash shop's icon beside it (240, 180, 40).
    EXPECT_GT(entered.Near(861, 15, 893, 47, icon, 12), 800) << "the side icon";
    // Its box under the line: the bright sky there has as many light pixels as a line.
    EXPECT_GT(entered.Near(495, 96, 815, 146, {40, 45, 56, 255}, 8), 12000) << "the view";
    EXPECT_LT(open.Near(495, 96, 815, 146, {40, 45, 56, 255}, 8), 100) << "no view before applying";
    EXPECT_GT(entered.Bright(503, 108, 808, 130, {200, 200, 200}), 150) << "the view's line";
    // Its close button, the 44-pixel square of the top right corner: its face fills it, with its X on it.
    EXPECT_GT(entered.Near(737, 100, 781, 144, {56, 70, 100, 255}, 10), 1700) << "the close button's face";
    EXPECT_GT(entered.Bright(752, 115, 766, 129, {150, 150, 150}), 10) << "its X in the middle";
    EXPECT_GT(cliff(entered), cliff(open) + 60) << "the avatar among the crag's applicants";
    EXPECT_GT(open.Different(entered, 45, top + 250, 280, top + 290), 300) << "the application's line";
    // The icon's board, the application standing: the crag's four applicants, the valley's seven.
    const PngPicture arenas(dir + "/shot_rank_arenas.png");
    ASSERT_EQ(arenas.w, 1280) << "shot_rank_arenas.png";
    ASSERT_EQ(arenas.h, 720) << "shot_rank_arenas.png";
    EXPECT_GT(arenas.Bright(45, top + 133, 160, top + 150, {180, 180, 180}), 60) << "the valley's arena";
    EXPECT_GT(arenas.Bright(45, top + 157, 160, top + 174, {180, 180, 180}), 60) << "the crag's arena";
    EXPECT_GT(cliff(arenas), cliff(open) + 60) << "the avatar still counted";
    EXPECT_GT(valley(arenas), cliff(arenas) + 200) << "the valley's still fuller";
    EXPECT_GT(arenas.Bright(45, top + 250, 280, top + 290, {200, 200, 200}), 150) << "the application's line";
    // "Retirarse" withdrew the crag's application; the board and the icon are gone.
    const std::vector<vyr::netpeer::Bytes> withdrawal = peer.GameBodies(4119);
    ASSERT_EQ(withdrawal.size(), 1u);
    EXPECT_EQ(withdrawal[0], (vyr::netpeer::Bytes{0x17, 0x10, 81, 0, 0, 0}));
    const PngPicture withdrawn(dir + "/shot_rank_withdrawn.png");
    ASSERT_EQ(withdrawn.w, 1280) << "shot_rank_withdrawn.png";
    ASSERT_EQ(withdrawn.h, 720) << "shot_rank_withdrawn.png";
    EXPECT_LT(withdrawn.Near(861, 15, 893, 47, icon, 12), 50) << "no icon";
    EXPECT_GT(arenas.Different(withdrawn, 37, top, 287, top + 330), 5000) << "no board";
    // The board asked for page 0 on opening and page 1 on "Siguiente", each with compare day 1.
    const std::vector<vyr::netpeer::Bytes> pages = peer.ChatBodies(6023);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], (vyr::netpeer::Bytes{0x87, 0x17, 0, 0, 0, 0, 1}));
    EXPECT_EQ(pages[1], (vyr::netpeer::Bytes{0x87, 0x17, 1, 0, 0, 0, 1}));
    // The board stands in the middle of the screen; its rows start 25 below the PvP board's top.
    constexpr int kTableX = 322, kRowAnd = 257, kStep = 24;
    const PngPicture table(dir + "/shot_rank_table.png");
    ASSERT_EQ(table.w, 1280) << "shot_rank_table.png";
    ASSERT_EQ(table.h, 720) << "shot_rank_table.png";
    for (int i = 0; i < 10; ++i) {
        const int y = kRowAnd + kStep * i;
        EXPECT_GT(table.Bright(kTableX + 6, y + 4, kTableX + 49, y + 21, {150, 150, 150}), 4) << "rank of row " << i;
        EXPECT_GT(table.Bright(kTableX + 61, y + 4, kTableX + 181, y + 21, {150, 150, 150}), 20) << "name of row " << i;
        EXPECT_GT(table.Bright(kTableX + 432, y + 4, kTableX + 498, y + 21, {150, 150, 150}), 20)
            << "points of row " << i;
    }
    // Kael, first, climbed two places since the compare day; Bea, second, fell one.
    EXPECT_GT(table.Near(kTableX + 593, kRowAnd + 8, kTableX + 601, kRowAnd + 15, {80, 220, 90, 255}, 40), 20)
        << "the climb's arrow";
    EXPECT_GT(
        table.Near(kTableX + 593, kRowAnd + kStep + 8, kTableX + 601, kRowAnd + kStep + 15, {230, 70, 60, 255}, 40), 20)
        << "the fall's arrow";
    // Each is an arrow, not a square: the climb's narrows to its tip at the top, the fall's at the bottom.
    const auto rows = [&table](int y0, int y1, int top, std::array<std::uint8_t, 4> c) {
        return table.Near(kTableX + 593, top + y0, kTableX + 601, top + y1, c, 40);
    };
    EXPECT_LT(2 * rows(8, 10, kRowAnd, {80, 220, 90, 255}), rows(13, 15, kRowAnd, {80, 220, 90, 255}))
        << "the climb's arrow points up";
    EXPECT_LT(2 * rows(13, 15, kRowAnd + kStep, {230, 70, 60, 255}), rows(8, 10, kRowAnd + kStep, {230, 70, 60, 255}))
        << "the fall's arrow points down";
    EXPECT_GT(table.Near(kTableX + 252, kRowAnd + 2, kTableX + 271, kRowAnd + 21, {230, 90, 50, 255}, 40), 150)
        << "the fighter's class icon";
    // The search button beside the input shows its glass and caption in white, where a plain box stood.
    EXPECT_GT(table.Bright(kTableX + 560, kRowAnd + 257, kTableX + 640, kRowAnd + 279, {230, 230, 230}), 40)
        << "the search button";
    // The next page lists other players in the same rows.
    const PngPicture page(dir + "/shot_rank_page.png");
    ASSERT_EQ(page.w, 1280) << "shot_rank_page.png";
    ASSERT_EQ(page.h, 720) << "shot_rank_page.png";
    EXPECT_GT(table.Different(page, kTableX + 6, kRowAnd, kTableX + 181, kRowAnd + 10 * kStep), 300)
        << "ranks 11 to 20";
    EXPECT_GT(
        page.Bright(kTableX + 61, kRowAnd + 9 * kStep + 4, kTableX + 181, kRowAnd + 9 * kStep + 21, {150, 150, 150}),
        20)
        << "the tenth row of the next page";
}
