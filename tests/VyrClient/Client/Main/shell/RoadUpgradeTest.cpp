// The upgrade road: a stone lying on the ground shows its marker fading in
// under the resting pointer and a click on the marker picks it up; the
// smith's menu opens the upgrade window, the sword and a stone go in by its
// slots, one upgrade request goes out, and the server's reply raises the
// sword a grade, as its information in the bag then tells. Then the sealer
// takes the smith's place: her sealing dialog seals a bound sword with seal
// coins from the bag.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

namespace {
// The stone's marker over the grass, as bright as its blue says: the grass's is 60, the gem's about 90.
int UpgradeMarkBetween(const PngPicture& png, int least, int maximum)
{
    int n = 0;
    for (int y = 268; y < 312; ++y)
        for (int x = 467; x < 517; ++x) {
            const auto c = png.At(x, y);
            n += c[1] > 160 && c[2] >= least && c[2] <= maximum ? 1 : 0;
        }
    return n;
}
} // namespace

TEST_F(DemoRoads, Upgrade)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Upgrade);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "upgrade"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_upgrade_mark.png", {"avatar", "npc 0x91", "npc 0x93"}},
             {"shot_upgrade_mark_middle.png", {"avatar", "npc 0x91", "npc 0x93"}},
             {"shot_upgrade_info.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The marker over the stone (at about (488, 405) on the screen, the marker 60 above it) fades in over
    // a second: half way at half a second, whole at one.
    const PngPicture middle(dir + "/shot_upgrade_mark_middle.png"), mark(dir + "/shot_upgrade_mark.png");
    ASSERT_EQ(middle.w, 1280) << "shot_upgrade_mark_middle.png";
    ASSERT_EQ(middle.h, 720) << "shot_upgrade_mark_middle.png";
    ASSERT_EQ(mark.w, 1280) << "shot_upgrade_mark.png";
    ASSERT_EQ(mark.h, 720) << "shot_upgrade_mark.png";
    EXPECT_GT(UpgradeMarkBetween(middle, 66, 80), 60) << "half faded in";
    EXPECT_LT(UpgradeMarkBetween(middle, 81, 255), 10) << "not yet whole";
    EXPECT_GT(UpgradeMarkBetween(mark, 81, 255), 60) << "whole";
    // The click on the marker picks the stone up: one pick-up request for it.
    const std::vector<vyr::netpeer::Bytes> picks = peer.GameBodies(UG_ITEM_PICK_REQ);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], (vyr::netpeer::Bytes{0xDA, 0x0F, 0, 0xA1, 0, 0, 0})) << "the stone on the ground";
    // The smith's menu: its upgrade entry, the first of its list, in the panel's bright text.
    const PngPicture menu(dir + "/shot_upgrade_menu.png");
    ASSERT_EQ(menu.w, 1280) << "shot_upgrade_menu.png";
    ASSERT_EQ(menu.h, 720) << "shot_upgrade_menu.png";
    EXPECT_GT(menu.Bright(738, 407, 958, 442, {200, 200, 200}), 80) << "the upgrade entry";
    // Both slots filled, and the button asking once more: its orange face says so.
    const PngPicture set(dir + "/shot_upgrade_put.png");
    ASSERT_EQ(set.w, 1280) << "shot_upgrade_put.png";
    ASSERT_EQ(set.h, 720) << "shot_upgrade_put.png";
    EXPECT_GT(set.Near(780, 577, 1060, 642, {236, 131, 21, 255}, 12), 2000) << "the button";
    std::string asked;
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_upgrade_put.png")))
        asked += l.text + "|";
    EXPECT_NE(asked.find("\u00BFSeguro? Mejorar"), std::string::npos) << "asks to be sure: " << asked;
    // One upgrade request, to the smith, for the sword in the main bag's slot 14 with a stone of slot 15
    // and no guard stone.
    const std::vector<vyr::netpeer::Bytes> upgrades = peer.GameBodies(UG_ITEM_UPGRADE_REQ);
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0], (vyr::netpeer::Bytes{0xDD, 0x0F, 0x93, 0, 0, 0, 1, 14, 1, 15, 255, 255}));
    // The reply's grade in the result's message, and the sword's information in the bag: its name first,
    // then its blow in the grade's violet (20, +2 for the grade, 22 in all), which a sword of grade 0 lacks.
    const PngPicture made(dir + "/shot_upgrade_made.png");
    ASSERT_EQ(made.w, 1280) << "shot_upgrade_made.png";
    ASSERT_EQ(made.h, 720) << "shot_upgrade_made.png";
    EXPECT_GT(made.Bright(420, 236, 740, 276, {230, 230, 230}), 200) << "the success's title";
    const PngPicture info(dir + "/shot_upgrade_info.png");
    ASSERT_EQ(info.w, 1280) << "shot_upgrade_info.png";
    ASSERT_EQ(info.h, 720) << "shot_upgrade_info.png";
    EXPECT_GT(info.Bright(862, 334, 982, 358, {225, 225, 225}), 40) << "the sword's name";
    EXPECT_GT(info.Near(862, 454, 1184, 484, {210, 121, 231, 255}, 40), 60) << "its upgraded blow";
    // The sealer's dialog with the bound sword and the coins in: the seal button armed, its gold face. It
    // stands in the row of regular windows, `top` down, and the information beside its slot with it.
    const int top = 115;
    const PngPicture stall(dir + "/shot_upgrade_sealed_stall.png");
    ASSERT_EQ(stall.w, 1280) << "shot_upgrade_sealed_stall.png";
    ASSERT_EQ(stall.h, 720) << "shot_upgrade_sealed_stall.png";
    EXPECT_GT(stall.Near(132, top + 354, 242, top + 384, {232, 190, 72, 255}, 40), 2000) << "the armed seal button";
    EXPECT_LT(stall.Bright(171, top + 196, 203, top + 228, {120, 120, 120}), 50) << "the sealed slot still empty";
    // Its close button in the corner: the light strokes of its X on its red face.
    EXPECT_GT(stall.Bright(313, top + 8, 329, top + 24, {150, 150, 150}), 10) << "the sealer's close button's X";
    EXPECT_GT(stall.Near(313, top + 8, 329, top + 24, {200, 60, 60, 255}, 20), 150) << "on its red face";
    // One seal request: the sword of the main bag's slot 12 with the coins of slot 13.
    const std::vector<vyr::netpeer::Bytes> seals = peer.GameBodies(UG_ITEM_SEAL_REQ);
    ASSERT_EQ(seals.size(), 1u);
    EXPECT_EQ(seals[0], (vyr::netpeer::Bytes{0xC5, 0x10, 1, 12, 1, 13}));
    // The reply seals it: the sword in the sealed slot with the sealed items' picture, the button a close
    // button again, and its information tells it sealed.
    const PngPicture done(dir + "/shot_upgrade_sealed_done.png");
    ASSERT_EQ(done.w, 1280) << "shot_upgrade_sealed_done.png";
    ASSERT_EQ(done.h, 720) << "shot_upgrade_sealed_done.png";
    EXPECT_GT(done.Near(171, top + 196, 203, top + 228, {70, 120, 230, 255}, 40), 300)
        << "the sealed sword, the lock's picture";
    EXPECT_LT(done.Near(132, top + 354, 242, top + 384, {232, 190, 72, 255}, 40), 200) << "disarmed";
    const PngPicture sealed(dir + "/shot_upgrade_sealed_info.png");
    ASSERT_EQ(sealed.w, 1280) << "shot_upgrade_sealed_info.png";
    ASSERT_EQ(sealed.h, 720) << "shot_upgrade_sealed_info.png";
    EXPECT_GT(sealed.Bright(210, top + 236, 534, top + 262, {225, 225, 225}), 40) << "the sword's name";
    EXPECT_GT(sealed.Near(216, top + 390, 400, top + 410, {235, 90, 90, 255}, 60), 20) << "its sealed line";
}
