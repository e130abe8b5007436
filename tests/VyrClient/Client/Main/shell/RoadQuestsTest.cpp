// The quests' road: the touch quest window over the world, its share and give-up requests.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include <algorithm>
#include <map>
#include <string>

#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

namespace {

// The quest id a share (4096) or a give-up (4095) names, or -1 for a body of another size.
int QuestsIdAsked(const vyr::netpeer::Bytes& body)
{
    return body.size() == 4 ? body[2] | body[3] << 8 : -1;
}

} // namespace

// The touch menu's "Misiones": the errand (waiting for its hand-in, in its area) above the timed quest, its
// card selected and its goal in the detail; its share and its give-up, asked first, reach the game server,
// and the errand leaves the list. With the touch routes off, the desktop list and its progress window; then
// the quest items' grid, whose letter is thrown away after a question; then a jump brings the avatar before the
// quest giver: his menu and its time-machine board, whose "Entrar" asks to enter; let in, the run's status;
// the next jump takes the avatar out, and the status goes.
TEST_F(DemoRoads, Quests)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Quests);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "quests"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_quests_time.png", {"avatar", "npc 0x91"}},
             {"shot_quests_roll.png", {"avatar", "npc 0x91"}},
             {"shot_quests_out.png", {"avatar", "npc 0x91"}},
             {"shot_quests_list.png", {"avatar", "npc 0x91"}},
             {"shot_quests_progress.png", {"npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    const std::array<std::uint8_t, 4> orange{255, 170, 50, 255}, paleOrange{255, 205, 130, 255},
        green{130, 255, 140, 255};
    const PngPicture list(dir + "/shot_quests.png");
    ASSERT_EQ(list.w, 1280) << "shot_quests.png";
    EXPECT_GT(list.Near(396, 30, 556, 74, orange, 40), 300) << "the window's title";
    EXPECT_GT(list.Near(390, 116, 806, 190, {74, 47, 13, 255}, 20), 416 * 74 / 2) << "the errand's card selected";
    EXPECT_GT(list.Near(404, 160, 726, 184, green, 50), 200) << "its area and \"Lista para entregar\"";
    EXPECT_GT(list.Near(404, 248, 686, 272, paleOrange, 50), 200) << "the timed quest's category below";
    EXPECT_GT(list.Near(828, 110, 986, 142, orange, 40), 200) << "the errand's title in the detail";
    EXPECT_GT(list.Near(828, 184, 956, 206, paleOrange, 50), 100) << "its area";
    EXPECT_GT(list.Bright(828, 278, 1161, 302, {200, 200, 200}), 200) << "its goal on the objectives tab";
    EXPECT_GT(list.Bright(1082, 596, 1200, 622, {230, 230, 230}), 100) << "\"Compartir\": the avatar is in a party";
    // The party's menu at the left under its name: its first button folds the members away, a white - on its
    // face (a flat block once), the members' two people beside it.
    EXPECT_GT(list.Near(0, 228, 20, 248, {90, 80, 60, 255}, 40), 150) << "the fold button's face";
    EXPECT_GE(LikeTheDrawing(list, 0, 228, 20, 248, {255, 255, 255}, "PicPartyFold"), 0.7) << "its -";
    const PngPicture shared(dir + "/shot_quests_shared.png");
    ASSERT_EQ(shared.w, 1280) << "shot_quests_shared.png";
    EXPECT_GT(shared.Near(828, 560, 1108, 582, green, 50), 150) << "shared with the party";
    EXPECT_EQ(list.Near(828, 560, 1108, 582, green, 50), 0) << "not before";
    const PngPicture question(dir + "/shot_quests_abandon.png");
    ASSERT_EQ(question.w, 1280) << "shot_quests_abandon.png";
    EXPECT_GT(question.Bright(388, 281, 678, 311, {220, 220, 220}), 200) << "the give-up's question";
    const PngPicture outside(dir + "/shot_quests_abandoned.png");
    ASSERT_EQ(outside.w, 1280) << "shot_quests_abandoned.png";
    EXPECT_GT(outside.Near(404, 160, 726, 184, paleOrange, 50), 200) << "the timed quest first";
    // Its detail: the goal whole on its line, no word of it cut, and the money named as everywhere else.
    std::vector<std::string> detail;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_quests_abandoned.png")))
        if (l.window == "CMovilMisionesGui" && l.line >= 0 && l.rect.left >= 828)
            detail.push_back(l.text);
    EXPECT_NE(std::find(detail.begin(), detail.end(), "Derriba a cinco Grul a tiempo."), detail.end());
    EXPECT_NE(std::find(detail.begin(), detail.end(), "Experiencia: 300    Kolda: 120"), detail.end());
    for (const std::string& line : detail)
        EXPECT_FALSE(line.starts_with("Derriba") && line.ends_with("...")) << line;
    EXPECT_LT(outside.Near(404, 248, 686, 272, paleOrange, 50), 20) << "and alone";
    // One share, then one give-up, both of the errand.
    const auto sharedOnes = peer.GameBodies(4096), abandons = peer.GameBodies(4095);
    ASSERT_EQ(sharedOnes.size(), 1u);
    ASSERT_EQ(abandons.size(), 1u);
    EXPECT_EQ(QuestsIdAsked(sharedOnes[0]), vyr_demo::kQuestErrand);
    EXPECT_EQ(QuestsIdAsked(abandons[0]), vyr_demo::kQuestErrand);
    const auto primero = [&](const char* note) {
        return std::find_if(m_requests.begin(), m_requests.end(),
                            [note](const std::string& l) { return l.find(note) != std::string::npos; });
    };
    EXPECT_LT(primero("opcode 4096 "), primero("opcode 4095 ")) << "the share first";
    // With the touch routes off, J: the desktop list on its dark back, the timed quest under its region,
    // and no touch window over it; its row opens the progress window beside it. Both stand in the row of
    // regular windows, `top` down.
    const std::array<std::uint8_t, 4> background{30, 34, 48, 255}, region{250, 210, 69, 255};
    const int top = 115;
    const PngPicture desktop(dir + "/shot_quests_list.png");
    ASSERT_EQ(desktop.w, 1280) << "shot_quests_list.png";
    EXPECT_GT(desktop.Near(40, top + 110, 290, top + 280, background, 30), 250 * 170 * 3 / 4) << "the list's back";
    EXPECT_GT(desktop.Near(70, top + 40, 210, top + 58, region, 60), 80) << "the region's line";
    EXPECT_EQ(desktop.Near(396, 30, 556, 74, orange, 40), 0) << "no touch window";
    const PngPicture progress(dir + "/shot_quests_progress.png");
    ASSERT_EQ(progress.w, 1280) << "shot_quests_progress.png";
    EXPECT_GT(progress.Near(310, top + 120, 720, top + 260, background, 30), 410 * 140 * 3 / 4)
        << "the progress window's back";
    EXPECT_GT(progress.Bright(315, top + 36, 430, top + 54, {200, 200, 200}), 60) << "the quest's title";
    EXPECT_EQ(progress.Near(396, 30, 556, 74, orange, 40), 0) << "no touch window";
    // The timed quest's page: its goal text on the aim page, its goal's count against the monster, and its reward.
    std::map<std::string, std::string> progressTexts;
    CRectangle windowBox;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_quests_progress.png")))
        if (l.window == "CQuestProgressGui") {
            if (l.Cover() && l.box.empty())
                windowBox = l.rect;
            else if (l.line == 0)
                progressTexts[l.box] += l.text;
        }
    EXPECT_EQ(progressTexts["stbGoalInfo1"], "Grul");
    EXPECT_NE(progressTexts["stbGoalResult1"].find(": 2 / 5"), std::string::npos) << progressTexts["stbGoalResult1"];
    EXPECT_EQ(progressTexts["stbRewardGetExpAmountText"], "300");
    EXPECT_EQ(progressTexts["stbRewardGetKoldaAmountText"], "120");
    EXPECT_GT(progress.Bright(windowBox.left + 18, windowBox.top + 116, windowBox.left + 249, windowBox.top + 263,
                              {200, 200, 200}),
              100)
        << "the goal's text on the aim page";
    // Aldo's letter in the list's quest items: cream paper with its red seal in the first slot. Picked up, "Tirar"
    // asks; the question's OK asks the server to throw the first slot's item away, and the slot empties.
    const std::array<std::uint8_t, 4> paper{236, 222, 176, 255}, seal{190, 36, 36, 255};
    EXPECT_GT(desktop.Near(50, top + 315, 82, top + 347, paper, 30), 200) << "the letter in the first slot";
    EXPECT_GT(desktop.Near(50, top + 315, 82, top + 347, seal, 40), 20) << "its seal";
    // Under the items the next page's button, its arrow head pointing right on its face (one flat block stood
    // for both page buttons), the page before it; on the first page the previous page's button stands hidden.
    constexpr int next = 37 + 103;
    EXPECT_GT(desktop.Near(next, top + 430, next + 20, top + 450, {90, 110, 150, 255}, 40), 150)
        << "the next page's face";
    EXPECT_GE(LikeTheDrawing(desktop, next, top + 430, next + 20, top + 450, {255, 255, 255},
                               "PicQuestPageNext"),
              0.7)
        << "the next page's arrow";
    EXPECT_LT(LikeTheDrawing(desktop, next, top + 430, next + 20, top + 450, {255, 255, 255},
                               "PicQuestPagePrev"),
              0.7)
        << "not the previous page's";
    const PngPicture thrown(dir + "/shot_quests_throw.png");
    ASSERT_EQ(thrown.w, 1280) << "shot_quests_throw.png";
    EXPECT_GT(thrown.Bright(388, 281, 628, 311, {220, 220, 220}), 200) << "the discard's question";
    const PngPicture roll(dir + "/shot_quests_roll.png");
    ASSERT_EQ(roll.w, 1280) << "shot_quests_roll.png";
    EXPECT_EQ(roll.Near(50, top + 315, 82, top + 347, paper, 30), 0) << "the slot empty";
    EXPECT_GT(roll.Near(40, top + 110, 290, top + 280, background, 30), 250 * 170 * 3 / 4) << "the list still open";
    const auto rolls = peer.GameBodies(4094);
    ASSERT_EQ(rolls.size(), 1u);
    ASSERT_EQ(rolls[0].size(), 3u);
    EXPECT_EQ(rolls[0][2], 0) << "the first quest slot";
    // The quest giver, clicked twice: the avatar walks up to it and its menu lists the timed quest and the exit.
    const PngPicture npc(dir + "/shot_quests_npc.png");
    ASSERT_EQ(npc.w, 1280) << "shot_quests_npc.png";
    EXPECT_GT(npc.Near(80, 334, 160, 364, orange, 40), 150) << "the NPC's name over its menu";
    EXPECT_GT(npc.Bright(743, 410, 918, 438, {220, 220, 220}), 200) << "the timed quest's entry";
    EXPECT_GT(npc.Bright(743, 486, 968, 514, {220, 220, 220}), 200) << "the time-machine quest's entry";
    EXPECT_GT(npc.Bright(743, 562, 808, 590, {220, 220, 220}), 60) << "the exit";
    // Its time-machine entry: the board in the middle, the quest's name and story, its labels and "Entrar".
    const std::array<std::uint8_t, 4> label{255, 168, 68, 255}, enter{200, 120, 40, 255};
    const PngPicture board(dir + "/shot_quests_board.png");
    ASSERT_EQ(board.w, 1280) << "shot_quests_board.png";
    EXPECT_GT(board.Near(473, 266, 808, 346, background, 30), 335 * 80 * 3 / 4) << "the board's back";
    EXPECT_GT(board.Bright(484, 200, 618, 218, {200, 200, 200}), 60) << "the quest's name";
    EXPECT_GT(board.Bright(484, 222, 788, 258, {200, 200, 200}), 150) << "its story";
    EXPECT_GT(board.Near(484, 356, 578, 448, label, 50), 100) << "the orange labels";
    EXPECT_GT(board.Near(594, 522, 686, 542, enter, 20), 1000) << "\"Entrar\"";
    const PngPicture entryLine(dir + "/shot_quests_entry.png");
    ASSERT_EQ(entryLine.w, 1280) << "shot_quests_entry.png";
    EXPECT_LT(entryLine.Near(594, 522, 686, 542, enter, 20), 50) << "the board closes once the server lets it in";
    // One entry request, for the quest giver and the first difficulty offered (normal).
    const auto entries = peer.GameBodies(4116);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].size(), 7u);
    EXPECT_EQ(entries[0][2] | entries[0][3] << 8 | entries[0][4] << 16 | entries[0][5] << 24, 0x91);
    EXPECT_EQ(entries[0][6], 1) << "the normal entry";
    // Let in, the avatar is in the run's world: the status side dialog shows the run's 45% of the quest points in
    // its gauge and its words, its title and its coupons; before the entry there was none. The side dialogs
    // stand `side` down, under their control bar's place.
    const int side = 208;
    const PngPicture time(dir + "/shot_quests_time.png");
    ASSERT_EQ(time.w, 1280) << "shot_quests_time.png";
    constexpr std::array<std::uint8_t, 4> indicator{90, 200, 250, 255};
    EXPECT_EQ(entryLine.Near(1006, side + 160, 1271, side + 178, indicator, 30), 0) << "no status before the entry";
    const int full = time.Near(1006, side + 160, 1271, side + 178, indicator, 30);
    EXPECT_GT(full, 700) << "the gauge at 45%";
    EXPECT_LT(full, 1400) << "the gauge at 45%, not full";
    EXPECT_GT(time.Bright(1006, side + 10, 1126, side + 30, {200, 200, 200}), 20) << "\"Mazmorra\"";
    EXPECT_GT(time.Bright(1216, side + 140, 1268, side + 158, {200, 200, 200}), 15) << "\"45%\"";
    // Its buttons carry white marks where flat blocks stood (counted, not matched to the pictures: the window
    // is drawn 1.4 times its size): the next quest's arrow, its broad end at the left, and the scenario's page
    // and the stage's "i", marks and not white blocks.
    constexpr std::array<int, 3> mark{215, 215, 215};
    EXPECT_GT(time.Bright(1246, side + 44, 1258, side + 64, mark),
              time.Bright(1258, side + 44, 1271, side + 64, mark) + 4)
        << "the next quest's arrow points right";
    EXPECT_GT(time.Bright(1246, side + 44, 1271, side + 64, mark), 25) << "the next quest's arrow";
    for (const auto& [x, what] : {std::pair{1168, "the scenario's page"}, std::pair{1210, "the stage's i"}}) {
        EXPECT_GT(time.Bright(x, side + 95, x + 33, side + 128, mark), 100) << what;
        EXPECT_LT(time.Bright(x, side + 95, x + 33, side + 128, mark), 33 * 33 / 3) << what << ", not a block";
    }
    // Out in the open world again, as the road found it: the run's status gone.
    const PngPicture outer(dir + "/shot_quests_out.png");
    ASSERT_EQ(outer.w, 1280) << "shot_quests_out.png";
    EXPECT_EQ(outer.Near(1006, side + 160, 1271, side + 178, indicator, 30), 0) << "no status once out";
    EXPECT_EQ(outer.Bright(1216, side + 140, 1268, side + 158, {200, 200, 200}), 0) << "no \"45%\" once out";
}
