// The upgrade road at the smith's desktop window, the touch routes off: the
// sword and a stone go from the main bag into the form's slots by clicks,
// the guard stone's slot tells what it takes under the pointer, and
// "Mejorar" sends the same upgrade request as the touch road.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, UpgradeDesktop)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::UpgradeDesktop);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "upgrade_desktop"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_upgrade_desktop_mark.png", {"npc 0x91"}},
             {"shot_upgrade_desktop_put.png", {"npc 0x91"}},
             {"shot_upgrade_desktop_made.png", {"npc 0x91"}},
             {"shot_upgrade_desktop_open.png", {"npc 0x91"}},
             {"shot_upgrade_desktop_keeps.png", {"npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    const PngPicture mark(dir + "/shot_upgrade_desktop_mark.png"),
        set(dir + "/shot_upgrade_desktop_put.png"), keeps(dir + "/shot_upgrade_desktop_keeps.png"),
        made(dir + "/shot_upgrade_desktop_made.png");
    for (const PngPicture* png : {&mark, &set, &keeps, &made}) {
        ASSERT_EQ(png->w, 1280);
        ASSERT_EQ(png->h, 720);
    }
    // The form's three slots, by their frames' corners on the screen: the item's, the stone's and the guard's.
    // An empty slot shows its frame's slate, a lit one the focus mark's lighter grey, a disabled one a dark one.
    const std::array<std::uint8_t, 4> board{60, 66, 84, 255}, light{106, 110, 124, 255}, off{30, 33, 42, 255};
    constexpr int kItemX = 221, kItemY = 175, kStoneX = 157, kGuardX = 285, kStonesY = 255;
    const auto hole = [](const PngPicture& png, int x, int y, const std::array<std::uint8_t, 4>& color) {
        return png.Near(x + 1, y + 1, x + 31, y + 31, color, 10);
    };
    // The sword in hand marks the item slot, the one it fits; the stone's and the guard's stay plain.
    EXPECT_GT(hole(mark, kItemX, kItemY, light), 800) << "the item slot marked";
    EXPECT_GT(hole(mark, kStoneX, kStonesY, board), 800) << "the stone slot not";
    EXPECT_GT(hole(mark, kGuardX, kStonesY, board), 800) << "the guard slot not";
    // Under them the button says what it does from the first look, before any stone left it: "Mejorar", in
    // the disabled button's grey while the slots wait.
    EXPECT_GT(mark.Bright(183, 566, 291, 594, {120, 120, 120}), 40) << "the upgrade button's caption";
    // Its close button in the corner: the light strokes of its X on its red face.
    EXPECT_GT(mark.Bright(413, 123, 429, 139, {150, 150, 150}), 10) << "the close button's X";
    EXPECT_GT(mark.Near(413, 123, 429, 139, {200, 60, 60, 255}, 20), 150) << "on its red face";
    // Both in: the sword's bright blade in the item slot, the stone's green in its own with the count of 5.
    EXPECT_GT(set.Bright(kItemX, kItemY, kItemX + 32, kItemY + 32, {150, 150, 150}), 60) << "the sword";
    EXPECT_GT(set.Near(kStoneX, kStonesY, kStoneX + 32, kStonesY + 32, {40, 190, 90, 255}, 50), 150) << "the stone";
    EXPECT_GT(set.Bright(kStoneX, kStonesY + 19, kStoneX + 9, kStonesY + 33, {200, 200, 200}), 4) << "its count";
    EXPECT_GT(hole(set, kGuardX, kStonesY, board), 800) << "the guard slot empty";
    // While the dialog holds it, the sword's own slot in the basic bag (its last row) shows it greyed: none
    // of the blade's bright texels the dialog's slot shows.
    EXPECT_LT(set.Bright(1189, 572, 1221, 604, {150, 150, 150}), 10) << "the sword greyed in the bag";
    // The pointer on the guard slot lights it and tells, beside it, what it takes.
    EXPECT_GT(hole(keeps, kGuardX, kStonesY, light), 800) << "the guard slot lit";
    EXPECT_GT(keeps.Bright(330, 296, 690, 322, {220, 220, 220}), 150) << "what the guard slot takes";
    // After the reply the three slots are disabled until the form is closed.
    for (const int x : {kStoneX, kGuardX})
        EXPECT_GT(hole(made, x, kStonesY, off), 300) << x;
    // One upgrade request, to the smith, for the sword in the main bag's slot 14 with a stone of slot 15
    // and no guard stone: the touch road's bytes.
    const std::vector<vyr::netpeer::Bytes> upgrades = peer.GameBodies(UG_ITEM_UPGRADE_REQ);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0], (vyr::netpeer::Bytes{0xDD, 0x0F, 0x93, 0, 0, 0, 1, 14, 1, 15, 255, 255}));
}
