// The information: the first potion's touch item information left of the touch inventory, then, with the
// touch routes off, the desktop information window; neither asks the servers anything.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

TEST_F(DemoRoads, Information)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Information);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "information"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_info_buff_out.png", {"avatar", "npc 0x91"}},
             {"shot_info_buff.png", {"avatar", "npc 0x91"}},
             {"shot_info_skill.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The touch item information left of the inventory (from x 484), in the room it leaves: 452 x 262
    // from (24, 229), its look no bigger than that place, the world below it. The potion's name in the
    // first line of its text, its icon under the slot frame's tint, its use text and its count (a blue
    // of 0xEABF94).
    const PngPicture touchView(dir + "/shot_info_touch.png");
    ASSERT_EQ(touchView.w, 1280) << "shot_info_touch.png";
    ASSERT_EQ(touchView.h, 720) << "shot_info_touch.png";
    EXPECT_GT(touchView.Near(24, 229, 476, 491, {14, 18, 32, 255}, 12), 300 * 200) << "the panel";
    EXPECT_LT(touchView.Near(24, 495, 476, 570, {14, 18, 32, 255}, 12), 452 * 75 / 10) << "the panel's look past it";
    EXPECT_GT(touchView.Bright(170, 316, 250, 343, {220, 220, 220}), 60) << "the name";
    EXPECT_GT(touchView.Near(52, 319, 148, 415, {206, 36, 48, 255}, 60), 400) << "the potion's red in the icon";
    // The icon is the bag's own picture of the item, not dimmed by the slot frame laid over it: its red is the
    // red of the chosen item's large picture beside the bag (its flask's middle, (1125, 165)).
    const std::array<int, 3> red = touchView.At(1125, 165);
    ASSERT_GT(red[0], 150) << "the bag's picture of the potion";
    const std::array<std::uint8_t, 4> bagRed{static_cast<std::uint8_t>(red[0]), static_cast<std::uint8_t>(red[1]),
                                             static_cast<std::uint8_t>(red[2]), 255};
    EXPECT_GT(touchView.Near(52, 319, 148, 415, bagRed, 8), 600) << "the icon in the bag's red";
    EXPECT_GT(touchView.Bright(170, 402, 345, 430, {220, 220, 220}), 70) << "what it does";
    EXPECT_GT(touchView.Near(340, 438, 430, 464, {148, 191, 234, 255}, 40), 30) << "10 / 20";
    // The desktop window beside the request's point (the corner here, 37 in), inside the screen, the
    // name first and brightest above the note.
    const PngPicture desktop(dir + "/shot_info_desktop.png");
    ASSERT_EQ(desktop.w, 1280) << "shot_info_desktop.png";
    ASSERT_EQ(desktop.h, 720) << "shot_info_desktop.png";
    // See-through: the HP panel shows a little through it.
    EXPECT_GT(desktop.Near(38, 38, 260, 160, {10, 12, 24, 255}, 14), 200 * 100 * 6 / 10) << "its back";
    EXPECT_GT(desktop.Bright(45, 44, 105, 66, {230, 230, 230}), 50) << "the name first";
    // The potion's buff on the HP panel, its icon at (310, 81): resting on it shows its information beside
    // it, the buff's name in the buff blue over the window's back, and its time below; away, it goes.
    const PngPicture buff(dir + "/shot_info_buff.png"), outside(dir + "/shot_info_buff_out.png");
    ASSERT_EQ(buff.w, 1280) << "shot_info_buff.png";
    ASSERT_EQ(buff.h, 720) << "shot_info_buff.png";
    ASSERT_EQ(outside.w, 1280) << "shot_info_buff_out.png";
    ASSERT_EQ(outside.h, 720) << "shot_info_buff_out.png";
    const std::array<std::uint8_t, 4> nameBuff{38, 158, 255, 255};
    EXPECT_GT(buff.Near(349, 120, 596, 199, {22, 26, 40, 255}, 10), 240 * 75 * 6 / 10) << "the buff's window";
    EXPECT_GT(buff.Near(349, 122, 596, 150, nameBuff, 40), 40) << "the buff's name";
    // The time's digits follow the clock, and some are narrower than others.
    EXPECT_GT(buff.Bright(349, 152, 596, 199, {200, 200, 200}), 60) << "its time left";
    EXPECT_LT(outside.Near(349, 120, 596, 199, {22, 26, 40, 255}, 10), 240 * 75 / 10) << "gone with the pointer";
    EXPECT_EQ(outside.Near(349, 122, 596, 150, nameBuff, 40), 0);
    // The avatar's skill on the quick slot bar's first slot, (572, 677) where the layout puts the bar,
    // drawn with its gold star: its
    // information above the bar, the skill's name first in the learnt skill's blue over the window's back
    // (see-through: darker over the grass), and no line in the warning pink (no missing effect, no weapon
    // it cannot have).
    const PngPicture skill(dir + "/shot_info_skill.png");
    ASSERT_EQ(skill.w, 1280) << "shot_info_skill.png";
    ASSERT_EQ(skill.h, 720) << "shot_info_skill.png";
    const int bx = 279, by = -38; // from the slot's place before the layout, (293, 715)
    EXPECT_GT(skill.Near(bx + 294, by + 716, bx + 326, by + 748, {232, 184, 58, 255}, 70), 100)
        << "the skill's icon in its slot";
    EXPECT_EQ(skill.Near(bx + 329, by + 716, bx + 361, by + 748, {232, 184, 58, 255}, 70), 0)
        << "the next slot is empty";
    EXPECT_GT(skill.Near(bx + 333, by + 504, bx + 587, by + 706, {18, 25, 33, 255}, 12), 250 * 200 * 6 / 10)
        << "the skill's window";
    EXPECT_GT(skill.Near(bx + 336, by + 505, bx + 480, by + 530, nameBuff, 40), 40) << "the skill's name";
    EXPECT_EQ(buff.Near(bx + 336, by + 505, bx + 480, by + 530, nameBuff, 40), 0)
        << "not there before the pointer rests on it";
    EXPECT_EQ(skill.Near(bx + 333, by + 504, bx + 587, by + 706, {243, 106, 124, 255}, 40), 0) << "no warning line";
    // Every request the servers read is one of the world entry's: no item, use or chat request.
    const std::set<std::string> entryLine{"UG_GAME_ENTER_REQ",
                                          "UG_ENTER_WORLD",
                                          "UG_LOADING_COMPLETE_NFY",
                                          "UG_CHAR_SPAWN_READY",
                                          "UG_AUTH_KEY_FOR_COMMUNITY_SERVER_REQ",
                                          "opcode 4201 size 2"};
    const std::string gameServer = "game ";
    for (const std::string& line : m_requests) {
        if (line.rfind(gameServer, 0) != 0)
            continue;
        const std::string rest = line.substr(gameServer.size());
        const bool known = entryLine.count(rest) || rest.rfind("opcode 4325 ", 0) == 0 ||
                           rest.rfind("opcode 4023 ", 0) == 0 || rest.rfind("opcode 4089 ", 0) == 0 ||
                           rest.rfind("opcode 4025 ", 0) == 0 || rest.rfind("opcode 4039 ", 0) == 0;
        EXPECT_TRUE(known) << line;
    }
    EXPECT_TRUE(peer.GameBodies(4054).empty() && peer.GameBodies(4055).empty() && peer.GameBodies(4060).empty());
}
