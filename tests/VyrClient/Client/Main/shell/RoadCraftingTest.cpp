// The crafting road: a click on the crafting table walks up and uses it, and
// its menu opens the recipe list on the avatar's two recipes with the crafting
// window beside it; the table's herbs and ore, picked up in the bag and let go
// on the material slots, make a tonic: the create request names the table,
// the recipe and the two bag slots, the window logs the result, the tonic
// lands in the bag and the technic tab tells the experience gained.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

TEST_F(DemoRoads, Crafting)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Crafting);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "crafting"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_crafting_table.png", {"avatar", "npc 0x91"}},
             {"shot_crafting_craft.png", {"avatar"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture mesa(dir + "/shot_crafting_table.png"), recipes(dir + "/shot_crafting_recipes.png"),
        special(dir + "/shot_crafting_special.png"), stalls(dir + "/shot_crafting_stalls.png"),
        done(dir + "/shot_crafting_done.png"), job(dir + "/shot_crafting_craft.png");
    for (const PngPicture* png : {&mesa, &recipes, &special, &stalls, &done, &job}) {
        ASSERT_EQ(png->w, 1280);
        ASSERT_EQ(png->h, 720);
    }
    // The jump brought the server's move back to the entry: the client entered the world there again.
    EXPECT_EQ(std::count(m_requests.begin(), m_requests.end(), "game UG_ENTER_WORLD"), 2)
        << "the world entered twice";
    // The table stands ahead on the left, its top in its own colour, clear of the party panel.
    const std::array<std::uint8_t, 4> board{vyr_demo::kCraftingTableColor[0], vyr_demo::kCraftingTableColor[1],
                                              vyr_demo::kCraftingTableColor[2], 255};
    EXPECT_GT(mesa.Near(188, 311, 319, 349, board, 40), 780) << "the crafting table";

    // Its menu's crafting entry with its icon.
    const PngPicture menu(dir + "/shot_crafting_menu.png");
    ASSERT_EQ(menu.w, 1280);
    ASSERT_EQ(menu.h, 720);
    EXPECT_GT(menu.Near(678, 400, 728, 448, {60, 190, 170, 255}, 20), 1000) << "the crafting entry's icon";
    EXPECT_GT(menu.Bright(678, 400, 728, 448, {225, 225, 225}), 150) << "its flask";
    EXPECT_GT(menu.Bright(743, 412, 838, 437, {200, 200, 200}), 60) << "its name";

    // The table was used once, by the avatar, as a click uses it.
    const std::vector<vyr::netpeer::Bytes> uses = peer.GameBodies(4092);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0], (vyr::netpeer::Bytes{0xFC, 0x0F, 0x42, 0, 0, 0, 0x01, 0, 0x10, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}));

    // The list on the normal recipes: the tonic's row with its name and icon; the crafting window beside it
    // on that recipe. The special ones: the charm's, with its ring. Both stand in the row of regular windows,
    // the list's left at 242, `top` down.
    const int top = 115;
    const std::array<std::uint8_t, 4> potion{201, 35, 46, 255}, ring{240, 190, 60, 255};
    EXPECT_GT(recipes.Bright(323, top + 86, 493, top + 100, {200, 200, 200}), 60) << "the tonic's name";
    EXPECT_GT(recipes.Near(280, top + 100, 306, top + 128, potion, 30), 40) << "the tonic's icon";
    EXPECT_GT(recipes.Bright(646, top + 64, 813, top + 79, {200, 200, 200}), 60) << "the crafting window's recipe";
    // Beside its number of crafts, the two buttons that set it say which: the most, and a number to choose.
    for (const auto& [x, what] : {std::pair{667, "the most's caption"}, std::pair{713, "the number's caption"}}) {
        EXPECT_GT(recipes.Bright(x, top + 236, x + 40, top + 256, {200, 200, 200}), 15) << what;
        EXPECT_GT(recipes.Near(x, top + 236, x + 40, top + 256, {56, 70, 100, 255}, 10), 500) << what;
    }
    EXPECT_GT(special.Bright(323, top + 86, 493, top + 100, {200, 200, 200}), 60) << "the charm's name";
    EXPECT_GT(special.Near(280, top + 100, 306, top + 128, ring, 40), 40) << "the charm's ring";
    EXPECT_GT(recipes.Different(special, 323, top + 86, 493, top + 140), 200) << "two recipes";

    // The table's two herbs and ore lie in the main bag's slots 8 and 9, by the potions in its first, dimmed
    // there while the crafting window holds them.
    EXPECT_GT(stalls.Near(1108, 532, 1142, 564, {100, 18, 23, 255}, 15), 40) << "the herbs, dimmed";
    EXPECT_LT(stalls.Near(1108, 532, 1142, 564, potion, 30), 5) << "not in their own red";
    EXPECT_GT(stalls.Near(1149, 532, 1183, 564, {20, 95, 45, 255}, 15), 40) << "the ore, dimmed";
    EXPECT_LT(stalls.Near(1149, 532, 1183, 564, {40, 190, 90, 255}, 30), 5) << "not in its own green";

    // One craft, at the table, of the tonic, from those two slots of the main bag.
    const std::vector<vyr::netpeer::Bytes> crafts = peer.GameBodies(4193);
    ASSERT_EQ(crafts.size(), 1u);
    EXPECT_EQ(crafts[0],
              (vyr::netpeer::Bytes{0x61, 0x10, 0x01, 0, 0x10, 0, 60, 0, 0, 0, 2, 1, 8, 1, 9, 0, 0, 0, 0, 0, 0}));
    // Made: the cast's bar full, the log's first line, the tonic in the bag's second slot and the
    // materials' slots empty.
    EXPECT_GT(done.Near(598, top + 313, 848, top + 321, {90, 200, 120, 255}, 20), 1500) << "the cast";
    EXPECT_GT(done.Bright(593, top + 340, 833, top + 354, {230, 200, 50}), 80) << "the log's line";
    EXPECT_GT(done.Near(1149, 452, 1183, 484, potion, 30), 40) << "the tonic";
    EXPECT_LT(done.Near(1108, 532, 1183, 564, potion, 30), 5) << "the herbs spent";
    EXPECT_LT(done.Near(1108, 532, 1183, 564, {40, 190, 90, 255}, 30), 5) << "the ore spent";
    // The technic tab: a first-level crafter with the craft's ten points.
    EXPECT_GT(job.Bright(176, top + 108, 220, top + 122, {200, 200, 200}), 15) << "the experience";
    EXPECT_GT(job.Bright(176, top + 88, 190, top + 102, {200, 200, 200}), 8) << "the level";
}

// The same crafting table in a 1280 x 720 window with the touch routes on: its
// menu opens the recipe list in its touch layout, the avatar's recipes as cards
// under the filter tabs, and a tab filters them.
TEST_F(DemoRoads, CraftingTouch)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Crafting);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "crafting_touch"));
    const PngPicture normal(dir + "/shot_crafting_touch.png"), weapons(dir + "/shot_crafting_touch_weapons.png"),
        menuOther(dir + "/shot_crafting_touch_other.png");
    for (const PngPicture* png : {&normal, &weapons})
        ASSERT_EQ(png->w, 1280);
    // The touch panel at the screen's left, the crafting window's over its right: its orange title, the
    // "Normal" tab down, and the tonic's card with its icon and name.
    const std::array<std::uint8_t, 4> orange{255, 170, 50, 255}, potion{201, 35, 46, 255};
    EXPECT_GT(normal.Near(40, 38, 170, 70, orange, 40), 150) << "the title";
    // A tab down: its orange rim round a dark amber face.
    EXPECT_GT(normal.Near(30, 116, 170, 172, orange, 40), 1000) << "the Normal tab down";
    EXPECT_GT(normal.Near(30, 116, 170, 172, {80, 53, 16, 255}, 20), 4000) << "its face";
    EXPECT_LT(normal.Near(178, 116, 318, 172, orange, 40), 300) << "the Armas tab up";
    EXPECT_GT(normal.Near(62, 200, 110, 258, potion, 30), 40) << "the tonic's icon on its card";
    EXPECT_GT(normal.Bright(134, 196, 400, 218, {230, 230, 230}), 60) << "the tonic's name";
    EXPECT_LT(normal.Bright(159, 290, 400, 316, {170, 170, 170}), 10) << "no empty notice";
    // The "Armas" tab: no weapon recipe, the notice in the cards' place.
    EXPECT_GT(weapons.Near(178, 116, 318, 172, orange, 40), 1000) << "the Armas tab down";
    EXPECT_LT(weapons.Near(30, 116, 170, 172, orange, 40), 300) << "the Normal tab up";
    EXPECT_LT(weapons.Near(62, 200, 110, 258, potion, 30), 5) << "no card";
    EXPECT_LT(weapons.Bright(134, 196, 400, 218, {230, 230, 230}), 10) << "no name";
    EXPECT_GT(weapons.Bright(159, 290, 400, 316, {170, 170, 170}), 60) << "the empty notice";
    // Reopened with the touch routes on, the table is used again and its touch menu opens; the road lets
    // it go at its end.
    const std::vector<vyr::netpeer::Bytes> uses = peer.GameBodies(4092);
    ASSERT_EQ(uses.size(), 2u) << "the table used again";
    EXPECT_EQ(uses[1], uses[0]);
    const auto last = std::find_if(m_requests.rbegin(), m_requests.rend(), [](const std::string& p) {
        return p.find("SendCharTargetSelect") != std::string::npos;
    });
    ASSERT_NE(last, m_requests.rend());
    EXPECT_NE(last->find("b40f00ffffffff"), std::string::npos) << *last;
    ASSERT_EQ(menuOther.w, 1280);
    EXPECT_GT(menuOther.Near(680, 400, 726, 448, {60, 190, 170, 255}, 20), 1500) << "the table's menu again";
    EXPECT_GT(menuOther.Bright(680, 400, 726, 448, {225, 225, 225}), 150) << "its flask";
}
