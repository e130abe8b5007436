// The bags' road: the bag bar's fill, the desktop bag windows it opens with
// the touch routes off, a potion moved between bags, its information under
// the resting pointer, drunk by a right click, and a refused drop on the
// quick slot bar put back; then an identification's sparks on a ring's slot,
// and a vehicle capsule's slot greyed while the avatar rides on it.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

TEST_F(DemoRoads, Bags)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Bags);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "bags"));
    // The avatar stands in its body beside the bar, and the quest giver beyond the bags' windows.
    ExpectBodiesIn("shot_bags_bar.png", {"avatar", "npc 0x91"});
    for (const char* picture : {"shot_bags_info.png", "shot_bags_shortcut.png", "shot_bags_end.png",
                                "shot_bags_identified.png", "shot_bags_capsule.png", "shot_bags_capsule_free.png"})
        ExpectBodiesIn(picture, {"npc 0x91"});
    // The bar at (1016, 676), where the layout puts it: the main bag and the second bag show their used
    // and total slots in the bottom-left of their slots (0/16 and 2/8); the three empty slots show none.
    const PngPicture bar(dir + "/shot_bags_bar.png");
    ASSERT_EQ(bar.w, 1280) << "shot_bags_bar.png";
    ASSERT_EQ(bar.h, 720) << "shot_bags_bar.png";
    for (int slot = 0; slot < 5; ++slot) {
        const int left = 1017 + 35 * slot;
        const int lightOnes = bar.Bright(left, 698, left + 32, 712, {110, 110, 110});
        if (slot < 2)
            EXPECT_GT(lightOnes, 30) << "the count of bag slot " << slot;
        else
            EXPECT_EQ(lightOnes, 0) << "bag slot " << slot << " is empty";
    }
    // The potions moved from the second bag's first slot into the main bag's: one move request, from
    // bag 2 slot 0 to bag 1 slot 0.
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4054);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (vyr::netpeer::Bytes{0xD6, 0x0F, 2, 0, 1, 0}));
    // Resting on the main bag's first slot (1109, 448) shows the potion's information inside the screen,
    // beside the slot, its name first in the brightest white.
    const PngPicture info(dir + "/shot_bags_info.png");
    ASSERT_EQ(info.w, 1280) << "shot_bags_info.png";
    EXPECT_GT(info.Bright(876, 492, 956, 518, {225, 225, 225}), 40) << "the name first";
    EXPECT_GT(info.Near(1109, 448, 1141, 480, {212, 86, 95, 255}, 30), 30) << "the potion under the focus frame";
    // The right click drinks from there: the same use request as the automatic battle's, from bag 1 slot 0.
    const std::vector<vyr::netpeer::Bytes> drinks = peer.GameBodies(4060);
    ASSERT_EQ(drinks.size(), 2u) << "the potion, then the capsule";
    ASSERT_EQ(drinks[0].size(), 161u);
    EXPECT_EQ(drinks[0][6], 1) << "the main bag";
    EXPECT_EQ(drinks[0][7], 0) << "its first slot";
    // The other potions go back to the second bag's second slot (1149, 295), not greyed, once the quick slot
    // bar took them as its shortcut; the main bag keeps the drunk stack.
    const PngPicture fin(dir + "/shot_bags_end.png");
    ASSERT_EQ(fin.w, 1280) << "shot_bags_end.png";
    EXPECT_GT(fin.Near(1149, 295, 1181, 327, {212, 86, 95, 255}, 30), 30)
        << "back in its slot, under the pointer's frame";
    EXPECT_GT(fin.Near(1109, 448, 1141, 480, {200, 35, 46, 255}, 30), 30) << "the main bag's potions";
    // The potion dropped on the quick slot bar's first slot becomes its shortcut: the potion's row, an item.
    const std::vector<vyr::netpeer::Bytes> shortcuts = peer.GameBodies(4100);
    ASSERT_EQ(shortcuts.size(), 1u);
    ASSERT_EQ(shortcuts[0].size(), 10u);
    std::uint32_t row = 0;
    std::memcpy(&row, shortcuts[0].data() + 2, sizeof row);
    EXPECT_EQ(row, 3u) << "the potion's row";
    EXPECT_EQ(shortcuts[0][7], 0) << "an item";
    // The main bag (its corner at 1090, 389) holds the capsule in slot 4 (1109, 490) and the ring in slot 5
    // (1149, 490). The identification's reply lights the ring's slot with the sparks' yellow, which the ring's
    // own gold hardly has.
    const std::array<std::uint8_t, 4> gold{244, 194, 61, 255}, spark{255, 228, 60, 255};
    const PngPicture identified(dir + "/shot_bags_identified.png"), capsule(dir + "/shot_bags_capsule.png"),
        free(dir + "/shot_bags_capsule_free.png");
    ASSERT_EQ(identified.w, 1280) << "shot_bags_identified.png";
    ASSERT_EQ(capsule.w, 1280) << "shot_bags_capsule.png";
    ASSERT_EQ(free.w, 1280) << "shot_bags_capsule_free.png";
    // The sparks fly at random: 35 to 125 such pixels in the slot where it alone has 13.
    EXPECT_GT(identified.Near(1149, 490, 1181, 522, spark, 30), 25) << "the sparks over the ring";
    EXPECT_LT(free.Near(1149, 490, 1181, 522, spark, 30), 20) << "gone a second later";
    EXPECT_GT(free.Near(1149, 490, 1181, 522, gold, 40), 100) << "the ring, identified, in its slot";
    // Right of its money the main bag's three buttons (from 1207, 421, 24 apart) each show their own mark on
    // their face, where one flat block stood for all three: the kolda's coin, a bin, the menu's three lines.
    constexpr int bx = 1090 + 117, by = 389 + 32;
    const std::array<std::uint8_t, 4> face{90, 100, 130, 255};
    for (int button = 0; button < 3; ++button)
        EXPECT_GT(free.Near(bx + 24 * button, by, bx + 24 * button + 20, by + 20, face, 40), 120)
            << "button " << button << "'s face";
    // Its close button at its top right (1254, 394), a white cross on its red face.
    EXPECT_GT(free.Near(1254, 394, 1272, 412, {150, 60, 50, 255}, 40), 120) << "the close button's face";
    EXPECT_GE(LikeTheDrawing(free, 1254, 394, 1272, 412, {255, 255, 255}, "PicBagExit"), 0.7) << "its cross";
    EXPECT_GE(LikeTheDrawing(free, bx, by, bx + 20, by + 20, {245, 200, 60}, "PicBagKolda"), 0.7) << "the kolda's coin";
    EXPECT_GE(LikeTheDrawing(free, bx + 24, by, bx + 44, by + 20, {255, 255, 255}, "PicBagDiscard"), 0.7)
        << "the discard's bin";
    EXPECT_GE(LikeTheDrawing(free, bx + 48, by, bx + 68, by + 20, {255, 255, 255}, "PicBagMenu"), 0.7)
        << "the menu's three lines";
    // The capsule's use (bag 1, slot 4) calls the vehicle up; while the avatar rides its slot is greyed, and
    // the ride's end frees it: the capsule stays.
    ASSERT_GE(drinks[1].size(), 8u);
    EXPECT_EQ(drinks[1][6], 1) << "the main bag";
    EXPECT_EQ(drinks[1][7], 4) << "the capsule's slot";
    EXPECT_EQ(peer.GameBodies(4187).size(), 1u) << "the ride's end, asked once by the panel's exit";
    EXPECT_LT(capsule.Near(1109, 490, 1141, 522, gold, 40), 20) << "greyed while riding";
    EXPECT_GT(free.Near(1109, 490, 1141, 522, gold, 40), 100) << "free again after the ride";
}
