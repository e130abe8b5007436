// The dojo road: the dojo manager's menu offers his dojo's information; its
// window asks for his dojo once and shows it on its information page (the
// owning guild's dojo, its level, city, points, peace, seed player and
// notice), its second tab the dojo war's challenger, and its close button
// closes it. His guild functions open the upgrade window with the level's
// pictures (the hall and its stars), the arrow between them, the costs with
// their marks and the rock's slot; its button asks, and the answer sends the upgrade.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

TEST_F(DemoRoads, Dojo)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Dojo);
    ASSERT_TRUE(PlayRoad(peer, "dojo"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_dojo_info.png", {"npc 0x1e00"}},
             {"shot_dojo_closed.png", {"avatar", "npc 0x1e00"}},
             {"shot_dojo_battle.png", {"npc 0x1e00"}},
             {"shot_dojo_upgrade.png", {"npc 0x1e00"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture menu(dir + "/shot_dojo_menu.png");
    ASSERT_EQ(menu.w, 1024) << "shot_dojo_menu.png";
    EXPECT_GT(menu.Bright(600, 455, 830, 490, {200, 200, 200}), 150) << "the dojo information entry";
    // The window in the NPC dialogs' place at the left: its back, the frame's top line, its title and the
    // information page's values.
    const std::array<std::uint8_t, 4> background{26, 24, 38, 255}, line{70, 90, 140, 255};
    // The dojo's windows stand in the row of regular windows, `top` down.
    const int top = 139;
    const PngPicture info(dir + "/shot_dojo_info.png");
    ASSERT_EQ(info.w, 1024) << "shot_dojo_info.png";
    EXPECT_GT(info.Near(262, top + 24, 350, top + 46, background, 20), 88 * 22 * 8 / 10) << "the window's back";
    EXPECT_GT(info.Near(48, top + 51, 338, top + 55, line, 16), 290 * 4 * 7 / 10) << "the frame's top line";
    EXPECT_GT(info.Bright(67, top + 2, 230, top + 18, {200, 200, 200}), 60) << "the title";
    EXPECT_GT(info.Bright(183, top + 122, 333, top + 138, {200, 200, 200}), 8) << "the dojo's name";
    EXPECT_GT(info.Bright(183, top + 200, 333, top + 216, {200, 200, 200}), 60) << "the guild's points";
    EXPECT_GT(info.Bright(183, top + 252, 313, top + 268, {200, 200, 200}), 30) << "the seed player";
    EXPECT_GT(info.Bright(61, top + 326, 333, top + 342, {200, 200, 200}), 60) << "the notice";
    // The buttons that name the seed player and write the notice bear a pencil where flat blocks stood.
    for (const int y : {top + 252, top + 302})
        EXPECT_GE(LikeTheDrawing(info, 317, y, 341, y + 18, {242, 242, 238}, "PicDojoWrite"), 0.7)
            << "the pencil at " << y;
    // Each window asked for Kenzo's (0x1E00) dojo once: the information, then the upgrade.
    const std::vector<vyr::netpeer::Bytes> asked = peer.GameBodies(UG_DOJO_NPC_INFO_REQ);
    ASSERT_EQ(asked.size(), 2u);
    for (const vyr::netpeer::Bytes& requested : asked)
        EXPECT_EQ(requested, (vyr::netpeer::Bytes{0x79, 0x10, 0x00, 0x1E, 0, 0}));
    // The dojo war's page: the challenger and its master; the information page is hidden.
    const PngPicture battle(dir + "/shot_dojo_battle.png");
    ASSERT_EQ(battle.w, 1024) << "shot_dojo_battle.png";
    EXPECT_GT(battle.Bright(187, top + 392, 337, top + 408, {200, 200, 200}), 15) << "the challenger Lobos";
    EXPECT_GT(battle.Bright(187, top + 414, 337, top + 430, {200, 200, 200}), 20) << "its master Rai";
    // Short of the defenders' row buttons at its right (from 315), whose marks are white.
    EXPECT_LT(battle.Bright(183, top + 200, 313, top + 216, {200, 200, 200}), 10) << "the information page is hidden";
    EXPECT_GT(battle.Different(info, 41, top + 60, 353, top + 466), 2000);
    // Each defenders' row ends in a button that bears a person.
    for (int i = 0; i < 5; ++i)
        EXPECT_GE(LikeTheDrawing(battle, 315, top + 132 + 18 * i, 339, top + 150 + 18 * i, {242, 242, 238},
                                   "PicDojoPlayer"),
                  0.7)
            << "row " << i << "'s person";
    // Its close button closes it.
    const PngPicture shut(dir + "/shot_dojo_closed.png");
    ASSERT_EQ(shut.w, 1024) << "shot_dojo_closed.png";
    EXPECT_LT(shut.Near(262, top + 24, 350, top + 46, background, 20), 100) << "the window is gone";
    // The upgrade window of the level 2 dojo: the pictures of levels 2 and 3, the levels, the points it
    // needs and the guild's, short of them and so in red.
    const PngPicture upgrade(dir + "/shot_dojo_upgrade.png");
    ASSERT_EQ(upgrade.w, 1024) << "shot_dojo_upgrade.png";
    // Each picture is the dojo's hall, darker, on its level's colour, and a white star for each level.
    struct Level {
        int x, stars;
        std::array<std::uint8_t, 4> color, walls;
    };
    for (const Level& n : {Level{52, 2, {170, 130, 40, 255}, {93, 71, 22, 255}},
                           Level{221, 3, {210, 160, 40, 255}, {115, 88, 22, 255}}}) {
        const int count = upgrade.Near(n.x, top + 76, n.x + 118, top + 160, n.color, 16);
        EXPECT_GT(count, 118 * 84 * 5 / 10) << "level " << n.stars << "'s picture";
        EXPECT_LT(count, 118 * 84 * 8 / 10) << "level " << n.stars << "'s hall stands on it";
        EXPECT_GT(upgrade.Near(n.x + 20, top + 112, n.x + 80, top + 146, n.walls, 16), 1200)
            << "level " << n.stars << "'s walls";
        EXPECT_EQ(Marks(upgrade, n.x, top + 80, n.x + 118, top + 92, {230, 230, 230}), n.stars)
            << "level " << n.stars << "'s stars";
    }
    // Between them the arrow to the next level: its shaft and head, clear above the shaft.
    EXPECT_GT(upgrade.Bright(186, top + 103, 216, top + 133, {215, 205, 170}), 150) << "the arrow";
    EXPECT_EQ(upgrade.Bright(186, top + 103, 198, top + 110, {215, 205, 170}), 0) << "an arrow, not a block";
    // The points' marks show the guild's G, the kolda's their K, and the rock's slot is sunk into its panel.
    for (const int y : {top + 185, top + 209}) {
        EXPECT_GT(upgrade.Near(328, y, 342, y + 14, {90, 190, 100, 255}, 20), 40) << "the guild point mark at " << y;
        EXPECT_GT(upgrade.Bright(328, y, 342, y + 14, {230, 230, 230}), 3) << "its G at " << y;
    }
    EXPECT_GT(upgrade.Near(305, top + 299, 341, top + 335, {34, 34, 48, 255}, 10), 500) << "the rock's slot";
    EXPECT_GT(upgrade.Near(305, top + 333, 341, top + 335, {110, 110, 140, 255}, 16), 40) << "its lit lower edge";
    EXPECT_GT(upgrade.Near(305, top + 299, 341, top + 301, {14, 14, 20, 255}, 12), 40) << "its shadowed upper edge";
    EXPECT_GT(upgrade.Bright(77, top + 166, 130, top + 182, {200, 200, 200}), 8) << "\"Lv 2\"";
    EXPECT_GT(upgrade.Bright(207, top + 186, 277, top + 202, {200, 200, 200}), 15) << "the 18000 points it needs";
    EXPECT_GT(upgrade.Near(207, top + 210, 277, top + 226, {243, 106, 124, 255}, 60), 10) << "the guild's 14000 in red";
    // The upgrade asks, and its OK sends the upgrade to level 3 (function 22) for Kenzo, without a rock.
    const PngPicture question(dir + "/shot_dojo_question.png");
    ASSERT_EQ(question.w, 1024) << "shot_dojo_question.png";
    EXPECT_GT(question.Bright(260, 305, 680, 335, {200, 200, 200}), 100) << "the question";
    const std::vector<vyr::netpeer::Bytes> upgrades = peer.GameBodies(UG_DOJO_FUNCTION_ADD_REQ);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0], (vyr::netpeer::Bytes{0x6E, 0x10, 0x00, 0x1E, 0, 0, 22, 255, 255}));
}
