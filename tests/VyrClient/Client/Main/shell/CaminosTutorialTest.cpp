// The tutorial road: the tutorial's question at the character's play answered yes, the game entry asks for the
// tutorial and the game server enters its world; the tutorial's timeline orders its quest, which starts, has
// its steps confirmed by the game server and stands in the quest indicator with its title.
#include "tests/VyrClient/Client/Main/shell/CaminosDemo.h"

#include "tools/demo/DisparadoresDemo.h"

TEST_F(CaminosDemo, Tutorial)
{
#if !VYR_HAY_MOTOR
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Tutorial);
    AlTamanoDelDemo();
    m_entrada = "entrada_tutorial_1280x720";
    ASSERT_TRUE(Jugar(peer, "tutorial"));
    const std::string registro = Salida();

    // The question the play asks, and the game entry that follows its yes.
    bool pregunta = false;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/captura_tutorial_pregunta.png")))
        pregunta = pregunta || l.text == "\u00BFEmpezar por el tutorial?";
    EXPECT_TRUE(pregunta) << "the tutorial's question at the character's play";
    EXPECT_TRUE(peer.TutorialAsked()) << "the game entry asks for the tutorial";

    // The timeline's order starts the quest: its start and its registration confirmed, in that order.
    std::vector<std::pair<int, int>> pasos;
    for (const vyr::netpeer::Bytes& step : peer.GameBodies(4089))
        if (step.size() == 28 && (step[3] | step[4] << 8) == vyr_demo::kTutorialQuest)
            pasos.emplace_back(step[5], step[6]);
    ASSERT_GE(pasos.size(), 2u);
    EXPECT_EQ(pasos[0], std::make_pair(0, 1)) << "the start";
    EXPECT_EQ(pasos[1], std::make_pair(1, 2)) << "the registration";
    EXPECT_NE(registro.find("VYR juego: mision 1204 registrada"), std::string::npos);

    // The quest indicator shows the quest by its title, drawn plainly on the screen.
    const std::string png = dir + "/captura_tutorial_mision.png";
    bool titulo = false;
    for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(png)))
        titulo = titulo || (l.window == "CQuestIndicatorGui" && l.text == "La primera lecci\u00F3n");
    EXPECT_TRUE(titulo) << "the quest indicator names the tutorial's quest";
    EXPECT_GT(ContrasteDe("captura_tutorial_mision.png", "La primera lecci\u00F3n", "CQuestIndicatorGui"), 40);
}
