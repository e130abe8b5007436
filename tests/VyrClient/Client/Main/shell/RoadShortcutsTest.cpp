// The quick slots by touch: the bar and the HUD's buttons hold the skill and
// the potion, the HUD hides the bar and moves the chat right of the stick,
// the stick walks the avatar, the touch inventory puts the potion on another
// slot, a slot key uses its slot, the HUD's slot button uses the skill on the
// target its target button took, and back on the mouse a control-click
// empties a slot.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

TEST_F(DemoRoads, Shortcuts)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::QuickSlots);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "shortcuts"));
    // The avatar, the other player, the quest giver and the monster stand in their bodies; in the last
    // pictures the monster has fallen and the walk leaves the quest giver at the screen's edge.
    for (const char* picture : {"shot_shortcuts_start.png", "shot_shortcuts_step_1.png", "shot_shortcuts_step_2.png",
                                "shot_shortcuts_bar.png", "shot_shortcuts_sixth.png", "shot_shortcuts_skill.png",
                                "shot_shortcuts_emptied.png", "shot_shortcuts_cooling_1.png"})
        ExpectBodiesIn(picture, {"avatar", "player 0x51", "npc 0x91", "monster 0x61"});
    for (const char* picture : {"shot_shortcuts_cooling_2.png", "shot_shortcuts_cooled.png"})
        ExpectBodiesIn(picture, {"avatar", "player 0x51"});
    const PngPicture start(dir + "/shot_shortcuts_start.png");
    ASSERT_EQ(start.w, 1280) << "shot_shortcuts_start.png";
    ASSERT_EQ(start.h, 720) << "shot_shortcuts_start.png";
    const PngPicture bar(dir + "/shot_shortcuts_bar.png");
    ASSERT_EQ(bar.w, 1280) << "shot_shortcuts_bar.png";
    // Before any finger the quick slot bar stands left of the bag bar at the bottom, its slots 35
    // pixels apart from (572, 677).
    constexpr int x0 = 572, y0 = 677;
    // The potion (its red) on the bar's second slot and in the HUD's second slot button, a disc at (1040, 528).
    const std::array<std::uint8_t, 4> potion{199, 34, 46, 255};
    EXPECT_GT(start.Near(x0 + 35, y0 + 2, x0 + 67, y0 + 34, potion, 30), 50) << "the bar's potion";
    EXPECT_GT(bar.Near(1010, 498, 1070, 558, potion, 30), 600) << "the HUD button's potion";
    // Its count, 10, under its icon, where the empty third slot has none; the keys' names over the slots.
    EXPECT_GT(start.Bright(x0 + 33, y0 + 22, x0 + 71, y0 + 35, {170, 170, 170}), 6) << "10";
    EXPECT_EQ(start.Bright(x0 + 68, y0 + 22, x0 + 106, y0 + 35, {170, 170, 170}), 0);
    EXPECT_GT(start.Bright(x0, y0, x0 + 17, y0 + 12, {170, 170, 170}), 0) << "the first slot's key, 1";
    // Right of the slots the page buttons, the previous page's above the page number and the next's below it:
    // each its arrow head, pointing its way, on its face (one flat block stood for both).
    constexpr int px = x0 - 2 + 421, py = y0 - 2;
    for (int y : {py + 2, py + 25})
        EXPECT_GT(start.Near(px, y, px + 14, y + 12, {140, 130, 110, 255}, 40), 60)
            << "the page button's face at " << y;
    EXPECT_GE(LikeTheDrawing(start, px, py + 2, px + 14, py + 14, {255, 255, 255}, "PicSlotPrev"), 0.7)
        << "the previous page's arrow";
    EXPECT_GE(LikeTheDrawing(start, px, py + 25, px + 14, py + 37, {255, 255, 255}, "PicSlotNext"), 0.7)
        << "the next page's arrow";
    EXPECT_LT(LikeTheDrawing(start, px, py + 2, px + 14, py + 14, {255, 255, 255}, "PicSlotNext"), 0.7)
        << "not the next page's";
    // With the HUD up the bar hides (it comes back with the skills window or a bag), so no button stands
    // on it; the chat's lines leave the stick for the room right of it (from x 300), short of the sixth
    // slot's button (its reach from x 838).
    EXPECT_EQ(bar.Near(x0 + 35, y0 + 2, x0 + 67, y0 + 34, potion, 30), 0) << "the bar hidden";
    EXPECT_EQ(bar.Bright(x0, y0, x0 + 17, y0 + 12, {170, 170, 170}), 0) << "its keys' names with it";
    const std::array<std::uint8_t, 4> pink{255, 119, 153, 255};
    EXPECT_GT(start.Near(5, 552, 260, 642, pink, 12), 100) << "the desktop's chat, at the left";
    EXPECT_EQ(bar.Near(40, 420, 300, 720, pink, 12), 0) << "nothing of the chat by the stick";
    EXPECT_GT(bar.Near(300, 552, 838, 720, pink, 12), 100) << "Bo se une al grupo";
    // The skill on the first slot: its button's ring (top arc at y 564) is drawn as a held slot's,
    // brighter than an empty slot's (the third, its top arc at y 432).
    const std::array<std::uint8_t, 4> ringFull{60, 104, 176, 255};
    EXPECT_GT(bar.Near(1015, 558, 1045, 570, ringFull, 14), 20) << "the skill's slot";
    EXPECT_EQ(bar.Near(1066, 426, 1096, 438, ringFull, 14), 0) << "an empty slot";
    // The stick pushed up walks the avatar ahead: one move request from where it stood, then the stop
    // ahead of it, and the world moves round the avatar the camera follows.
    const std::vector<vyr::netpeer::Bytes> steps = peer.GameBodies(4026);
    ASSERT_GE(steps.size(), 2u);
    for (const auto& step : steps)
        EXPECT_EQ(step.size(), 26u);
    const std::array<float, 3> from = AvatarAt(steps[0]), until = AvatarAt(steps[1]);
    EXPECT_GT(std::hypot(until[0] - from[0], until[2] - from[2]), 1.0f) << "the stop lies ahead";
    const PngPicture step1(dir + "/shot_shortcuts_step_1.png"), step2(dir + "/shot_shortcuts_step_2.png");
    ASSERT_EQ(step1.w, 1280);
    ASSERT_EQ(step2.w, 1280);
    EXPECT_GT(step1.Different(step2, 300, 150, 840, 480, 40), 5000) << "the world round the avatar";
    // "Asignar a atajo" and "6" put the potion on the sixth slot: table id, quick-slot id 5, item,
    // the first bag (1) and its first slot.
    const std::vector<vyr::netpeer::Bytes> stalls = peer.GameBodies(4100);
    ASSERT_EQ(stalls.size(), 1u);
    ASSERT_EQ(stalls[0].size(), 10u);
    std::uint32_t table = 0;
    std::memcpy(&table, stalls[0].data() + 2, sizeof table);
    EXPECT_EQ(table, 3u) << "the potion's row";
    EXPECT_EQ(stalls[0][6], 5) << "the sixth slot";
    EXPECT_EQ(stalls[0][7], 0) << "an item";
    EXPECT_EQ(stalls[0][8], 1) << "the first bag";
    EXPECT_EQ(stalls[0][9], 0) << "its first slot";
    const PngPicture skill(dir + "/shot_shortcuts_skill.png");
    ASSERT_EQ(skill.w, 1280) << "shot_shortcuts_skill.png";
    const PngPicture sixth(dir + "/shot_shortcuts_sixth.png");
    ASSERT_EQ(sixth.w, 1280) << "shot_shortcuts_sixth.png";
    EXPECT_EQ(start.Near(x0 + 175, y0 + 2, x0 + 207, y0 + 34, potion, 30), 0);
    EXPECT_EQ(bar.Near(840, 620, 900, 680, potion, 30), 0);
    EXPECT_GT(sixth.Near(x0 + 175, y0 + 2, x0 + 207, y0 + 34, potion, 30), 50) << "the bar's sixth slot";
    EXPECT_GT(skill.Near(840, 620, 900, 680, potion, 30), 600) << "the HUD's sixth slot button";
    EXPECT_EQ(skill.Near(x0 + 175, y0 + 2, x0 + 207, y0 + 34, potion, 30), 0) << "the bar hidden again";
    // The chat's three messages stand in its room and none lies under a button.
    EXPECT_GT(skill.Near(300, 552, 838, 720, pink, 12), 300) << "the chat's lines";
    EXPECT_EQ(skill.Near(40, 420, 300, 720, pink, 12), 0);
    EXPECT_EQ(skill.Near(838, 552, 1280, 720, pink, 12), 0);
    // The slot 2 key uses the potion, which the full life refuses with its message.
    const std::array<std::uint8_t, 4> noticeText{254, 237, 86, 255};
    EXPECT_EQ(bar.Near(558, 155, 723, 170, noticeText, 10), 0);
    EXPECT_GT(skill.Near(558, 155, 723, 170, noticeText, 10), 50) << "Tu vida ya está al máximo.";
    // The HUD's target button takes the monster and its first slot button uses the skill on it, the
    // request "skill 1" makes.
    const std::vector<vyr::netpeer::Bytes> targets = peer.GameBodies(4020);
    ASSERT_GE(targets.size(), 1u);
    std::uint32_t target = 0;
    std::memcpy(&target, targets[0].data() + 3, sizeof target);
    EXPECT_EQ(target, 0x61u) << "the monster";
    const std::vector<vyr::netpeer::Bytes> skills = peer.GameBodies(4244);
    ASSERT_EQ(skills.size(), 1u);
    ASSERT_EQ(skills[0].size(), 56u);
    EXPECT_EQ(skills[0][3], 0) << "the first skill slot";
    std::memcpy(&target, skills[0].data() + 5, sizeof target);
    EXPECT_EQ(target, 0x61u);
    EXPECT_EQ(skills[0][51], 1);
    std::memcpy(&target, skills[0].data() + 52, sizeof target);
    EXPECT_EQ(target, 0x61u);
    // The mouse takes the desktop back: the bar shows again, and a control-click on its sixth slot
    // empties it and asks the server to (4101, quick-slot id 5); the potion stays on the second.
    const PngPicture emptied(dir + "/shot_shortcuts_emptied.png");
    ASSERT_EQ(emptied.w, 1280) << "shot_shortcuts_emptied.png";
    const std::vector<vyr::netpeer::Bytes> emptiedAll = peer.GameBodies(4101);
    ASSERT_EQ(emptiedAll.size(), 1u);
    ASSERT_EQ(emptiedAll[0].size(), 3u);
    EXPECT_EQ(emptiedAll[0][2], 5) << "the sixth slot";
    EXPECT_GT(emptied.Near(x0 + 35, y0 + 2, x0 + 67, y0 + 34, potion, 30), 50) << "the second slot keeps its potion";
    EXPECT_EQ(emptied.Near(x0 + 175, y0 + 2, x0 + 207, y0 + 34, potion, 30), 0) << "the sixth slot emptied";
    EXPECT_GT(emptied.Near(5, 552, 300, 652, pink, 12), 100) << "the chat back on the desktop's place";

    // The struck skill's five seconds of cooling on the bar's first slot: the sweep covers less of its
    // icon frame by frame (the pixels that differ from the icon before any use), and none once they
    // have passed; the potion's slot beside it never changes.
    const PngPicture cooling1(dir + "/shot_shortcuts_cooling_1.png"), cooling2(dir + "/shot_shortcuts_cooling_2.png"),
        cooled(dir + "/shot_shortcuts_cooled.png");
    for (const PngPicture* png : {&cooling1, &cooling2, &cooled})
        ASSERT_EQ(png->w, 1280);
    const auto covered = [&](const PngPicture& png) {
        return png.Different(start, x0 + 1, y0 + 1, x0 + 31, y0 + 31, 30);
    };
    const int primero = covered(cooling1), second = covered(cooling2), last = covered(cooled);
    EXPECT_GT(primero, 30 * 30 * 6 / 10) << "most of the icon covered just after the use";
    EXPECT_LT(second, primero - 30 * 30 / 10) << "the sweep has moved on";
    EXPECT_GT(second, 30 * 30 / 10) << "and has not yet ended";
    EXPECT_LT(last, 20) << "the cooling over";
    for (const PngPicture* png : {&cooling1, &cooling2, &cooled})
        EXPECT_LT(png->Different(start, x0 + 36, y0 + 1, x0 + 66, y0 + 31, 30), 20) << "the potion's slot";
    // With the fingers playing, the main-menu button and the bag bar stand in a row left of the minimap's top.
    CRectangle menu, bags(9999, 9999, -1, -1), map(9999, 9999, -1, -1);
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_shortcuts_bar.png"))) {
        const auto take = [&l](CRectangle& r) {
            r = CRectangle(std::min(r.left, l.rect.left), std::min(r.top, l.rect.top), std::max(r.right, l.rect.right),
                           std::max(r.bottom, l.rect.bottom));
        };
        if (l.window == "CMainMenuButtonGui" && l.box == "btnMain")
            menu = l.rect;
        else if (l.window == "CBagSlotGui")
            take(bags);
        else if (l.window == "CMinimapGui")
            take(map);
    }
    ASSERT_GT(menu.GetWidth(), 0) << "the menu button is shown";
    ASSERT_GE(bags.right, 0) << "the bag bar is shown";
    EXPECT_LE(menu.right, map.left) << "the menu button left of the minimap";
    EXPECT_LT(menu.top, 60);
    EXPECT_LE(bags.right, menu.left) << "the bag bar left of the menu button";
    EXPECT_LT(bags.top, 60) << "on the same row";
}
