// The skills' road: the touch skills window's tree, a skill learned and
// levelled up through the game server, and the desktop tree drawing the same
// tree from its layout script.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

TEST_F(DemoRoads, Skills)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Skills);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "skills"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_skills_bonus.png", {"npc 0x91"}},
             {"shot_skills_bonus_choose.png", {"npc 0x91"}},
             {"shot_skills_bonus_row.png", {"npc 0x91"}},
             {"shot_skills_bonus_pinned.png", {"npc 0x91"}},
             {"shot_skills_desktop.png", {"npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The window hugs the right edge (368, 12). The strike's node at (402, 198): selected (white around
    // it), its frame the available green, its ki ball inside; the wave below it is blocked (grey-blue); the
    // learn button under the detail, no level-up button beside it.
    const std::array<std::uint8_t, 4> available{90, 225, 110, 255}, learned{255, 170, 50, 255},
        button{47, 54, 69, 255};
    const PngPicture tree(dir + "/shot_skills_tree.png");
    ASSERT_EQ(tree.w, 1280) << "shot_skills_tree.png";
    EXPECT_GT(tree.Near(402, 198, 405, 262, available, 10), 150) << "the strike is available";
    EXPECT_GT(tree.Near(396, 192, 402, 268, {255, 255, 255, 255}, 10), 150) << "and selected";
    EXPECT_GT(tree.Near(408, 204, 460, 256, {255, 150, 40, 255}, 40), 500) << "its icon";
    EXPECT_GT(tree.Near(484, 278, 487, 342, {70, 74, 92, 255}, 8), 150) << "the wave is blocked";
    EXPECT_GT(tree.Near(566, 198, 569, 262, available, 10), 150) << "the book kick is available";
    EXPECT_EQ(tree.Near(470, 226, 562, 234, learned, 20), 0) << "the line from an unlearned node is grey";
    EXPECT_GT(tree.Near(828, 422, 1028, 478, button, 12), 200 * 56 / 2) << "the learn button";
    EXPECT_GT(tree.Bright(856, 435, 1001, 465, {220, 220, 220}), 100) << "Aprender";
    EXPECT_LT(tree.Near(1040, 422, 1240, 478, button, 12), 500) << "nothing to level up yet";
    // Learned: the node's frame turns orange, its line to the kick lights up, the level-up button shows
    // with its cost in green.
    const PngPicture learnedSkill(dir + "/shot_skills_learned.png");
    ASSERT_EQ(learnedSkill.w, 1280) << "shot_skills_learned.png";
    EXPECT_GT(learnedSkill.Near(402, 198, 405, 262, learned, 10), 150) << "the strike is learned";
    EXPECT_GT(learnedSkill.Near(470, 226, 562, 234, learned, 20), 100) << "its line to the kick";
    EXPECT_GT(learnedSkill.Near(1040, 422, 1240, 478, button, 12), 200 * 56 / 2) << "the level-up button";
    EXPECT_GT(learnedSkill.Near(828, 290, 976, 318, {130, 255, 140, 255}, 40), 40) << "its cost";
    // Levelled up to its last level: no level-up button, "Nivel máximo" in the plain cream.
    const PngPicture uploaded(dir + "/shot_skills_up.png");
    ASSERT_EQ(uploaded.w, 1280) << "shot_skills_up.png";
    EXPECT_LT(uploaded.Near(1040, 422, 1240, 478, button, 12), 500) << "nothing more to level up";
    EXPECT_GT(uploaded.Near(828, 290, 976, 318, {255, 205, 130, 255}, 40), 40) << "Nivel máximo";
    EXPECT_EQ(uploaded.Near(828, 290, 976, 318, {130, 255, 140, 255}, 30), 0);
    // With the touch routes off, K opened the desktop tree in the row of regular windows, `top` down, its
    // tree area at (49, top + 76): the strike's node at (59, top + 86) learned (orange) with its icon, its
    // option line to the kick lit, the kick and the wave (a mastery node) not learned and greyed, the
    // upgrade bar down to the wave grey.
    const int top = 115;
    const PngPicture desktop(dir + "/shot_skills_desktop.png");
    ASSERT_EQ(desktop.w, 1280) << "shot_skills_desktop.png";
    EXPECT_GT(desktop.Near(60, top + 88, 67, top + 139, {240, 150, 50, 255}, 12), 250) << "the strike is learned";
    EXPECT_GT(desktop.Bright(76, top + 104, 95, top + 123, {240, 210, 120}), 30) << "its icon";
    // The option line to the kick is a lit band along the middle of its run, rimmed darker, the tree's back
    // showing above and below it (a flat block once filled the run's whole height).
    const std::array<std::uint8_t, 4> background{14, 18, 30, 255};
    EXPECT_GT(desktop.Near(136, top + 109, 228, top + 117, {255, 220, 60, 255}, 12), 92 * 8 * 9 / 10)
        << "the lit line to the kick";
    EXPECT_GT(desktop.Near(136, top + 107, 228, top + 109, {127, 110, 30, 255}, 12), 150) << "its upper rim";
    EXPECT_GT(desktop.Near(136, top + 117, 228, top + 119, {127, 110, 30, 255}, 12), 150) << "its lower rim";
    EXPECT_GT(desktop.Near(136, top + 100, 228, top + 106, background, 4), 92 * 6 * 9 / 10) << "clear above the line";
    EXPECT_GT(desktop.Near(136, top + 120, 228, top + 126, background, 4), 92 * 6 * 9 / 10) << "clear below it";
    const std::array<std::uint8_t, 4> gray{140, 140, 140, 255};
    EXPECT_GT(desktop.Near(156, top + 144, 196, top + 168, gray, 10), 300) << "the grey bar to the wave";
    // The bar is a shaft down the middle ending in an arrow head on the wave (a flat block once): clear
    // beside the shaft, the head's top as wide as the line, its point narrow.
    EXPECT_GT(desktop.Near(170, top + 138, 183, top + 151, gray, 10), 120) << "its shaft";
    EXPECT_EQ(desktop.Near(153, top + 138, 168, top + 151, gray, 10), 0) << "clear left of the shaft";
    EXPECT_EQ(desktop.Near(185, top + 138, 200, top + 151, gray, 10), 0) << "clear right of it";
    EXPECT_GT(desktop.Near(153, top + 153, 200, top + 156, gray, 10), 90) << "the head's broad top";
    const int tip = desktop.Near(153, top + 164, 200, top + 167, gray, 10);
    EXPECT_GT(tip, 3) << "its point";
    EXPECT_LT(tip, 25) << "narrow";
    EXPECT_GT(desktop.Near(234, top + 88, 241, top + 139, {71, 71, 78, 255}, 8), 250) << "the kick is not learned";
    EXPECT_GT(desktop.Near(152, top + 171, 286, top + 177, {71, 71, 82, 255}, 8), 500) << "nor the wave";
    EXPECT_GT(desktop.Bright(49, top + 52, 200, top + 68, {200, 200, 200}), 40) << "the skill points";
    // Its four tabs name their trees whole, the chosen one and the three others alike.
    std::vector<std::string> tabs;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_skills_desktop.png")))
        if (l.window == "CSkillCustomizeGui" && l.box.starts_with("tabSkill/"))
            tabs.push_back(l.text);
    std::sort(tabs.begin(), tabs.end());
    EXPECT_EQ(tabs,
              (std::vector<std::string>{"Acciones", "Luchador", "Luchador callejero", "Maestro de la espada"}));
    // The title buttons say help and close; the strip under them (at y top + 28) shows its tabs' faces, the
    // chosen one lit, where a white bar once stood.
    const auto text = [this](const std::string& photo, const std::string& windowBox, const std::string& boxArea) {
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + photo)))
            if (l.window == windowBox && l.box == boxArea)
                return l.text;
        return std::string("(none)");
    };
    EXPECT_EQ(text("shot_skills_desktop.png", "CSkillCustomizeGui", "btnHelp/#0"), "?");
    EXPECT_EQ(text("shot_skills_desktop.png", "CSkillCustomizeGui", "btnClose/#0"), "X");
    EXPECT_LT(desktop.Near(45, top + 28, 685, top + 48, {255, 255, 255, 255}, 10), 640 * 20 / 20) << "no white bar";
    EXPECT_GT(desktop.Near(45, top + 28, 685, top + 48, {44, 52, 76, 255}, 6), 640 * 20 / 2) << "the tabs' faces";
    EXPECT_GT(desktop.Near(45, top + 28, 685, top + 48, {70, 90, 140, 255}, 6), 2500) << "the chosen tab";
    // The strike's RP button opened the RP bonus setting to its lower right, at (165, top + 132): knock-down, the
    // lower EP cost (chosen, under the focus frame) and, from its second level, the shorter cool time.
    const PngPicture bonus(dir + "/shot_skills_bonus.png");
    ASSERT_EQ(bonus.w, 1280) << "shot_skills_bonus.png";
    EXPECT_GT(bonus.Near(179, top + 172, 221, top + 214, {230, 90, 60, 255}, 12), 1200) << "knock-down";
    EXPECT_GT(bonus.Near(233, top + 172, 275, top + 214, {150, 195, 246, 255}, 25), 1200)
        << "the lower EP cost, chosen";
    // The shorter cool time's foot lies under the EP cost's tooltip.
    EXPECT_GT(bonus.Near(287, top + 172, 329, top + 214, {80, 220, 220, 255}, 12), 800) << "the shorter cool time";
    // Each bonus shows its symbol in white on its colour, where a flat square once stood: knock-down an arrow
    // down to the floor, the lower EP cost "EP", the shorter cool time a clock. Close says "X"; the choices
    // are check boxes, a dark well lit along its foot, neither ticked while a bonus is chosen.
    const std::array<int, 3> white{225, 225, 220};
    for (const auto& [x, what, least] : {std::tuple{179, "knock-down's arrow", 200}, std::tuple{233, "EP", 100},
                                         std::tuple{287, "the cool time's clock", 150}})
        EXPECT_GT(bonus.Bright(x, top + 172, x + 42, top + 214, white), least) << what;
    EXPECT_GT(bonus.Bright(198, top + 177, 203, top + 190, white), 40) << "the arrow's shaft";
    EXPECT_EQ(bonus.Bright(180, top + 177, 192, top + 190, white), 0) << "clear beside it";
    EXPECT_GT(bonus.Bright(185, top + 206, 215, top + 210, white), 50) << "the floor";
    EXPECT_EQ(text("shot_skills_bonus.png", "CSkillAbilitySetGui", "btnClose/#0"), "X");
    const std::array<std::uint8_t, 4> seen{120, 235, 130, 255}, well{44, 50, 70, 255}, pie{96, 110, 154, 255};
    for (const auto& [x, what] : {std::pair{231, "Elegir"}, std::pair{313, "Ninguno"}}) {
        EXPECT_GT(bonus.Near(x + 3, top + 277, x + 17, top + 291, well, 14), 150) << what << ": its well";
        EXPECT_GT(bonus.Near(x + 2, top + 292, x + 20, top + 294, pie, 12), 12) << what << ": its lit foot";
        EXPECT_EQ(bonus.Near(x, top + 274, x + 20, top + 294, seen, 30), 0) << what << ": not ticked";
    }
    // Chosen, the choice at each use is ticked, the other not.
    const PngPicture choose(dir + "/shot_skills_bonus_choose.png");
    ASSERT_EQ(choose.w, 1280) << "shot_skills_bonus_choose.png";
    EXPECT_GT(choose.Near(231, top + 274, 251, top + 294, seen, 30), 20) << "Elegir ticked";
    EXPECT_EQ(choose.Near(313, top + 274, 333, top + 294, seen, 30), 0) << "Ninguno not";
    // Accepted: the dialog is gone and the strike carries the EP mark the server's answer set.
    const PngPicture pinned(dir + "/shot_skills_bonus_pinned.png");
    ASSERT_EQ(pinned.w, 1280) << "shot_skills_bonus_pinned.png";
    EXPECT_LT(pinned.Near(179, top + 172, 221, top + 214, {230, 90, 60, 255}, 12), 50) << "the dialog closed";
    // The mark is "EP" in white on the EP cost's blue.
    EXPECT_GT(pinned.Near(70, top + 98, 80, top + 108, {70, 150, 240, 255}, 12), 40) << "the strike's EP mark";
    EXPECT_GT(pinned.Bright(70, top + 98, 80, top + 108, {200, 200, 200}), 10) << "its EP";
    // The server's acceptance is told in the chat as a notice, never as a button's caption; the device worn
    // since the entry says it is on.
    std::vector<std::string> chat;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_skills_bonus_pinned.png")))
        if (l.window == "CChatDisplayGui" && l.line >= 0)
            chat.push_back(l.text);
    EXPECT_NE(std::find(chat.begin(), chat.end(), "La bonificaci\u00F3n de la habilidad queda fijada."), chat.end());
    EXPECT_NE(std::find(chat.begin(), chat.end(), "El gaugel est\u00E1 encendido."), chat.end());
    EXPECT_EQ(std::find(chat.begin(), chat.end(), "Aceptar"), chat.end()) << "no caption as a chat line";
    EXPECT_EQ(std::find(chat.begin(), chat.end(), "Poner en el gaugel"), chat.end()) << "nor a menu's";
    // Set back to a choice at each use, a long right press on the strike showed the row of its bonuses under
    // the middle of the screen, numbered 1 to 3: knock-down, the lower EP cost, the shorter cool time.
    const PngPicture row(dir + "/shot_skills_bonus_row.png");
    ASSERT_EQ(row.w, 1280) << "shot_skills_bonus_row.png";
    EXPECT_GT(row.Near(537, 474, 597, 534, {230, 90, 60, 255}, 12), 2500) << "knock-down";
    EXPECT_GT(row.Near(607, 474, 667, 534, {70, 150, 240, 255}, 12), 2500) << "the lower EP cost";
    EXPECT_GT(row.Near(677, 474, 737, 534, {80, 220, 220, 255}, 12), 2500) << "the shorter cool time";
    EXPECT_GT(row.Bright(609, 476, 620, 492, {170, 170, 170}), 6) << "its number, at the icon's top left";
    EXPECT_EQ(row.Bright(647, 517, 668, 535, {170, 170, 170}), 0) << "nothing at its lower right";
    // Each shows its symbol in white, where a flat square once stood.
    for (const auto& [x, what, least] : {std::tuple{541, "knock-down's arrow", 300}, std::tuple{611, "EP", 200},
                                         std::tuple{681, "the cool time's clock", 300}})
        EXPECT_GT(row.Bright(x, 478, x + 44, 520, white), least) << what;
    // "Cerrar" closed it.
    const PngPicture fin(dir + "/shot_end.png");
    ASSERT_EQ(fin.w, 1280) << "shot_end.png";
    EXPECT_EQ(fin.Near(402, 198, 405, 262, learned, 10), 0) << "the window is gone";
    EXPECT_LT(fin.Near(60, top + 88, 67, top + 139, {240, 150, 50, 255}, 12), 20) << "and so is the desktop tree";
    // The lower EP cost, chosen with key 2, flashed white and its end closed the row: nothing stands there.
    EXPECT_LT(fin.Near(607, 474, 667, 534, {255, 255, 255, 255}, 12), 100) << "the bonus row closed";
    EXPECT_LT(fin.Near(607, 474, 667, 534, {70, 150, 240, 255}, 12), 100) << "and its chosen bonus";
    // The request to learn the strike: its table id, the whole of it.
    const std::vector<vyr::netpeer::Bytes> learn = peer.GameBodies(4045);
    ASSERT_EQ(learn.size(), 1u);
    EXPECT_EQ(learn[0], (vyr::netpeer::Bytes{0xCD, 0x0F, 0xDA, 0x07, 0, 0})) << "skill 2010";
    const std::vector<vyr::netpeer::Bytes> upload = peer.GameBodies(4047);
    ASSERT_EQ(upload.size(), 1u);
    EXPECT_EQ(upload[0], (vyr::netpeer::Bytes{0xCF, 0x0F, 1})) << "the slot the strike was learned into";
    const std::vector<vyr::netpeer::Bytes> preset = peer.GameBodies(4048);
    ASSERT_EQ(preset.size(), 2u);
    EXPECT_EQ(preset[0], (vyr::netpeer::Bytes{0xD0, 0x0F, 1, 2, 1})) << "the strike's slot, the EP bonus, automatic";
    EXPECT_EQ(preset[1], (vyr::netpeer::Bytes{0xD0, 0x0F, 1, 0xFF, 0})) << "then a choice at each use";
    // Key 2 in the row used the strike with the lower EP cost.
    const std::vector<vyr::netpeer::Bytes> uses = peer.GameBodies(4244);
    ASSERT_FALSE(uses.empty());
    ASSERT_GE(uses.back().size(), 5u);
    EXPECT_EQ(uses.back()[3], 1) << "the strike's slot";
    EXPECT_EQ(uses.back()[4], 2) << "the lower EP cost";
}
