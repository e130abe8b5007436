// The tutorial road: the tutorial's question at the character's play answered yes, the game entry asks for the
// tutorial and the game server enters its world; the tutorial's timeline orders its quest, which starts, has
// its steps confirmed by the game server and stands in the quest indicator with its title; at the quest giver
// his menu offers it, its row has it done, and the timeline goes on to his broadcast.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

#include "tools/demo/TriggersDemo.h"

TEST_F(DemoRoads, Tutorial)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Tutorial);
    AtTheDemosSize();
    m_entry = "entry_tutorial_1280x720";
    ASSERT_TRUE(PlayRoad(peer, "tutorial"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_tutorial_quest.png", {"avatar", "npc 0x91"}},
             {"shot_tutorial_done.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    const std::string log = Output();

    // The question the play asks, and the game entry that follows its yes.
    bool question = false;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_tutorial_question.png")))
        question = question || l.text == "\u00BFEmpezar por el tutorial?";
    EXPECT_TRUE(question) << "the tutorial's question at the character's play";
    EXPECT_TRUE(peer.TutorialAsked()) << "the game entry asks for the tutorial";
    // The character stage readies the tutorial's entry (28), waits in the tutorial's queue the game server
    // reports (29), and goes on to the world once its information comes (33).
    const auto list = log.find("VYR character state=28");
    ASSERT_NE(list, std::string::npos) << "the tutorial's entry readied";
    const auto tail = log.find("VYR character state=29", list);
    ASSERT_NE(tail, std::string::npos) << "the tutorial's queue";
    EXPECT_NE(log.find("VYR character state=33", tail), std::string::npos) << "the world's information";
    // Entered under the tutorial's rule, the loading plays its second movie, the tutorial's, before the world.
    EXPECT_NE(log.find("VYR loading state=5"), std::string::npos);

    // The timeline's order starts the quest; each of its steps asks the game server to confirm it, in order.
    std::vector<std::pair<int, int>> steps;
    for (const vyr::netpeer::Bytes& step : peer.GameBodies(4089))
        if (step.size() == 28 && (step[3] | step[4] << 8) == vyr_demo::kTutorialQuest)
            steps.emplace_back(step[5], step[6]);
    const std::vector<std::pair<int, int>> wantedList{{0, 1}, {1, 2}, {2, 254}, {254, 255}};
    EXPECT_EQ(steps, wantedList) << "the start, the registration, the quest giver's click and the end";
    const auto registered = log.find("VYR game: quest 1204 registered");
    ASSERT_NE(registered, std::string::npos);
    EXPECT_NE(log.find("VYR game: quest 1204 ended and done", registered), std::string::npos);

    // The quest indicator shows the quest by its title, drawn plainly on the screen; the quest giver's menu has
    // a row for it; done, the quest leaves the indicator.
    const auto shows = [&](const char* picture, const char* window) {
        for (const gui::CTextLayout::SLine& l :
             gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + picture)))
            if (l.window == window && l.text == "La primera lecci\u00F3n")
                return true;
        return false;
    };
    EXPECT_TRUE(shows("shot_tutorial_quest.png", "CQuestIndicatorGui")) << "the quest indicator";
    EXPECT_GT(ContrastOf("shot_tutorial_quest.png", "La primera lecci\u00F3n", "CQuestIndicatorGui"), 40);
    EXPECT_TRUE(shows("shot_tutorial_aldo.png", "CMultiDialogGui")) << "the quest giver's menu";
    EXPECT_FALSE(shows("shot_tutorial_done.png", "CQuestIndicatorGui")) << "the quest done";

    // The timeline's next step waited for the quest's completion: then the quest giver broadcasts his praise.
    std::string words, who;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_tutorial_done.png")))
        if (l.window == "CBroadCastGui")
            (l.box == "stbNameBox" ? who : words) += l.text;
    EXPECT_EQ(who, "Aldo");
    EXPECT_TRUE(words.starts_with("\u00A1Bien hecho!")) << words;
}
