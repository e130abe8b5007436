// The option re-roll road: a right click on the kits in the bag opens the
// re-roll dialog with them in, one on the sword puts it beside them; the
// confirmed start sends one change-option request with both bag places, and
// the server's reply shows the new option beside the old one, leaves two kits
// and changes the sword, as its information in the bag then tells.
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Reroll)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::OptionReroll);
    ASSERT_TRUE(PlayRoad(peer, "reroll"));
    const PngPicture stall(dir + "/shot_reroll_stall.png"), before(dir + "/shot_reroll_before.png"),
        question(dir + "/shot_reroll_question.png"), done(dir + "/shot_reroll_done.png"),
        info(dir + "/shot_reroll_info.png");
    for (const PngPicture* png : {&stall, &before, &question, &done, &info})
        ASSERT_EQ(png->w, 1024);
    // Both slots filled: the sword's blade and the kits' green in theirs, the kits' count beside them, the
    // sword's strength in the first current row, no new row yet, and the start button's gold face.
    const std::array<std::uint8_t, 4> green{40, 190, 90, 255}, gold{232, 190, 72, 255};
    EXPECT_GT(stall.Bright(422, 208, 454, 240, {150, 150, 150}), 20) << "the sword in its slot";
    EXPECT_GT(stall.Near(570, 208, 602, 240, green, 40), 60) << "the kits in theirs";
    EXPECT_GT(stall.Bright(372, 300, 600, 316, {200, 200, 200}), 40) << "strength, the current option";
    EXPECT_LT(stall.Bright(372, 422, 600, 438, {200, 200, 200}), 5) << "no new option yet";
    EXPECT_GT(stall.Near(467, 514, 577, 540, gold, 30), 2000) << "the start button armed";
    // The close button in its corner: the light strokes of its X on its red face.
    EXPECT_GT(stall.Bright(648, 158, 664, 174, {150, 150, 150}), 10) << "the close button's X";
    EXPECT_GT(stall.Near(648, 158, 664, 174, {200, 60, 60, 255}, 20), 150) << "on its red face";
    // The sword's information in the bag before: its one option in the highlight's yellow.
    const std::array<std::uint8_t, 4> yellow{255, 218, 75, 255};
    EXPECT_GT(before.Near(532, 452, 640, 472, yellow, 50), 30) << "strength +5";
    // The start asks first, in a box with its two answers.
    EXPECT_GT(question.Bright(260, 305, 740, 335, {230, 230, 230}), 300) << "the question";
    // One change-option request: the sword of the main bag's slot 4 (bag index 0, place 1) with the kits of
    // slot 5, no option chosen.
    const std::vector<vyr::netpeer::Bytes> changes = peer.GameBodies(UG_ITEM_CHANGE_OPTION_REQ);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (vyr::netpeer::Bytes{0xD0, 0x10, 1, 4, 1, 5, 0xFF, 0xFF}));
    // The reply: vigour +12 in the first new row, strength still the current one, two kits left in the slot
    // and in the bag, and the start button armed again for another roll.
    EXPECT_GT(done.Bright(372, 422, 600, 438, {200, 200, 200}), 40) << "vigour, the new option";
    EXPECT_GT(done.Bright(372, 300, 600, 316, {200, 200, 200}), 40) << "strength, still the current one";
    EXPECT_GT(done.Different(stall, 570, 226, 582, 240), 5) << "the kits' count, 3 then 2";
    EXPECT_GT(done.Different(stall, 890, 556, 902, 570), 5) << "and the bag's";
    EXPECT_GT(done.Near(467, 514, 577, 540, gold, 30), 2000) << "armed again";
    // The sword's information in the bag: the new option in strength's place.
    EXPECT_GT(info.Near(532, 452, 640, 472, yellow, 50), 30) << "vigour +12";
    EXPECT_GT(info.Different(before, 532, 452, 640, 472), 30) << "another option than before";
    EXPECT_LT(info.Different(before, 532, 330, 840, 380), 20) << "the same sword";
}
