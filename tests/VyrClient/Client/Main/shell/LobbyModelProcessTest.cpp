// The character the lobby shows before playing, as the headless client draws
// it: the selected character's model in the middle of the selection screen,
// turned by a drag, and the creation screen's model following its counters.
#include "tests/VyrClient/Client/Main/shell/ClientProcess.h"
#include "gui/CTextLayout.h"
#include "tests/support/SkipUnlessInstalled.h"

#include "tools/demo/SelectionBackgroundDemo.h"
#include "tools/demo/CharacterDemo.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

// The road up to the selection screen, without what the demo does there.
std::string RoadUntilSelection()
{
    const std::string entryLine = EntryScript();
    const std::string fin = "wait VYR character state=14\n";
    const std::size_t at = entryLine.find(fin);
    return at == std::string::npos ? std::string() : entryLine.substr(0, at + fin.size());
}

// The demo figure's colour, lit or in the toon ramp's shade.
int Tone(const PngPicture& png, int x0, int y0, int x1, int y1, std::array<std::uint8_t, 4> color, int tolerance)
{
    std::array<std::uint8_t, 4> shadow = color;
    for (std::size_t i = 0; i < 3; ++i)
        shadow[i] = static_cast<std::uint8_t>(color[i] * vyr_demo::kDemoShadow / 255);
    return png.Near(x0, y0, x1, y1, color, tolerance) + png.Near(x0, y0, x1, y1, shadow, tolerance);
}

} // namespace

TEST_F(VyrClientProcess, TheLobbyShowsTheChosenCharacterTurnsItAndDressesTheNewOne)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_SHOTS", dir.c_str(), 1);
    const std::string road = RoadUntilSelection();
    ASSERT_FALSE(road.empty());
    // The model, a drag to the right across the screen, the "create" card below the three characters, then
    // the wizard: Next past the race, the second class card and Next to its looks, the skin colour's right
    // arrow, Next to the name, a name typed and "Crear", back on the selection screen.
    std::ofstream(dir + "/road.txt") << road
                                       << "frames 10\nshot shot_selection.png\nframes 2\n"
                                          "drag left 300 400 400 400\nframes 5\n"
                                          "shot shot_selection_turned.png\n"
                                          "click 778 512\nwait VYR character state=8\nframes 10\n"
                                          "click 412 608\nframes 10\nclick 296 340\nframes 15\n"
                                          "click 412 608\nframes 10\n"
                                          "shot shot_creation_1.png\nframes 2\n"
                                          "click 492 464\nframes 10\nshot shot_creation_2.png\n"
                                          "click 412 608\nframes 10\nshot shot_creation_name.png\n"
                                          "text Mira\nclick 412 608\nwait VYR character state=14\nframes 10\n"
                                          "shot shot_made.png\n";
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
            "script=" + dir + "/road.txt"});
    const bool arrived = WaitForText("VYR shot " + dir + "/shot_made.png", 900);
    client.Signal(SIGTERM);
    Finish();
    peer.Stop();
    ASSERT_TRUE(arrived) << Output();
    const std::string s = Output();
    EXPECT_EQ(s.find("world VYR_Select_Character"), std::string::npos) << "the backdrop is built";

    const auto& look = vyr_demo::kDemoLook;
    const PngPicture seleccion(dir + "/shot_selection.png");
    ASSERT_EQ(seleccion.w, 1024) << "shot_selection.png";
    // Kael stands in the middle, between the information box and the cards, over the backdrop's ground.
    EXPECT_GT(Tone(seleccion, 400, 150, 560, 660, look.top, 40), 400) << "the model's shirt";
    EXPECT_GT(Tone(seleccion, 400, 150, 560, 660, look.legs, 30), 400) << "its trousers";
    EXPECT_GT(Tone(seleccion, 400, 150, 560, 660, look.skin, 40), 100) << "its head and hands";
    const PngPicture turned(dir + "/shot_selection_turned.png");
    ASSERT_EQ(turned.w, 1024) << "shot_selection_turned.png";
    EXPECT_GT(seleccion.Different(turned, 400, 150, 560, 660, 0), 500) << "a drag turns the model";

    const PngPicture before(dir + "/shot_creation_1.png"), after(dir + "/shot_creation_2.png");
    ASSERT_EQ(before.w, 1024) << "shot_creation_1.png";
    ASSERT_EQ(after.w, 1024) << "shot_creation_2.png";
    // The new character stands beside the wizard's panel, in the figure's colours.
    EXPECT_GT(Tone(before, 556, 100, 760, 700, look.top, 40) + Tone(before, 556, 100, 760, 700, look.legs, 30), 200)
        << "the creation model";
    // The next skin colour tints its hands: the figure's skin times the second colour shows, where before
    // only the skin's own colour did.
    std::array<std::uint8_t, 4> tinted = look.skin;
    for (std::size_t i = 0; i < 3; ++i)
        tinted[i] = static_cast<std::uint8_t>(look.skin[i] * vyr_demo::kDemoSkins[1][i] / 255);
    EXPECT_GT(Tone(before, 556, 100, 760, 700, look.skin, 12), 50) << "the first skin colour, white";
    EXPECT_EQ(Tone(before, 556, 100, 760, 700, tinted, 12), 0);
    EXPECT_GT(Tone(after, 556, 100, 760, 700, tinted, 12), 50) << "the skin colour counter";
    EXPECT_EQ(Tone(after, 556, 100, 760, 700, look.skin, 12), 0);

    // The new character is selected as made: its name and the class chosen, not the first one, in the
    // information box and on its card, and its model in the skin colour chosen.
    const PngPicture made(dir + "/shot_made.png");
    ASSERT_EQ(made.w, 1024) << "shot_made.png";
    std::vector<std::string> textList;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_made.png")))
        if (l.window == "CCharSelectGui" && !l.text.empty())
            textList.push_back(l.text);
    EXPECT_EQ(std::count(textList.begin(), textList.end(), "Mira"), 2) << "the information box and the card";
    EXPECT_EQ(std::count(textList.begin(), textList.end(), "Nivel 1 - Místico"), 2);
    EXPECT_GT(Tone(made, 400, 150, 560, 660, look.top, 40), 400) << "the new model's shirt";
    EXPECT_GT(Tone(made, 400, 150, 560, 660, tinted, 12), 50) << "its skin, the colour chosen";
}

// Every race and gender the wizard offers stands on the creation stage in its own figure, and the skin
// colour's counter tints it. The pictures stay in the build folder's tests/shots/creation/.
TEST_F(VyrClientProcess, EveryRaceAndGenderStandsOnTheCreationStageAndTakesItsSkinColour)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    struct Choice {
        const char* name;
        int card; // the race's card on the wizard's first step
        bool female;
        vyr::tools::FigureLook look;
    };
    std::vector<Choice> choices{{"humano", 0, false, vyr_demo::kDemoLook}};
    for (const vyr_demo::DemoBody& body : vyr_demo::kDemoBodies)
        choices.push_back({body.model, body.race, body.gender == 1, body.look});
    ASSERT_EQ(choices.size(), 5u) << "the human male and female, the one vurevo, the gumeri male and female";

    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_SHOTS", dir.c_str(), 1);
    const std::string road = RoadUntilSelection();
    ASSERT_FALSE(road.empty());
    // On a 1024 x 768 screen the wizard's top is 104: race cards at y 208 + 92 i, next at (412, 608), back at
    // (160, 608); the gender row's ">" at (492, 430) on the second step, the skin colour's at (492, 464) on
    // the third.
    std::ostringstream steps;
    steps << road << "frames 5\nclick 778 512\nwait VYR character state=8\nframes 10\n";
    for (const Choice& c : choices) {
        steps << "click 296 " << 248 + 92 * c.card << "\nframes 15\nclick 412 608\nframes 3\n";
        if (c.female)
            steps << "click 492 430\nframes 15\n";
        steps << "click 412 608\nframes 10\nshot creacion_" << c.name << ".png\nframes 2\n"
              << "click 492 464\nframes 15\nshot creacion_" << c.name << "_piel.png\nframes 2\n"
              << "click 160 608\nframes 3\nclick 160 608\nframes 3\n";
    }
    std::ofstream(dir + "/road.txt") << steps.str();
    Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
            "script=" + dir + "/road.txt"});
    const std::string last = std::string("creacion_") + choices.back().name + "_piel.png";
    const bool arrived = WaitForText("VYR shot " + dir + "/" + last, 600);
    client.Signal(SIGTERM);
    Finish();
    peer.Stop();
    ASSERT_TRUE(arrived) << Output();

    const std::filesystem::path savedOnes = std::filesystem::path(VYR_BUILD_DIR) / "tests" / "shots" / "creation";
    std::filesystem::create_directories(savedOnes);
    for (const Choice& c : choices) {
        const std::string before = std::string("creacion_") + c.name + ".png";
        const std::string after = std::string("creacion_") + c.name + "_piel.png";
        for (const std::string& png : {before, after})
            std::filesystem::copy_file(dir + "/" + png, savedOnes / png,
                                       std::filesystem::copy_options::overwrite_existing);
        const PngPicture a(dir + "/" + before), b(dir + "/" + after);
        ASSERT_EQ(a.w, 1024) << before;
        ASSERT_EQ(b.w, 1024) << after;
        // The figure in its own clothes beside the wizard's panel; the human male's shirt only on him.
        EXPECT_GT(Tone(a, 556, 100, 760, 700, c.look.top, 30) + Tone(a, 556, 100, 760, 700, c.look.legs, 30), 200)
            << before << ": the body of its race and gender";
        if (c.look.top != vyr_demo::kDemoLook.top) {
            EXPECT_EQ(Tone(a, 556, 100, 760, 700, vyr_demo::kDemoLook.top, 30), 0) << before;
        }
        // The second skin colour tints its skin where the first, white, left it as it is.
        std::array<std::uint8_t, 4> tinted = c.look.skin;
        for (std::size_t i = 0; i < 3; ++i)
            tinted[i] = static_cast<std::uint8_t>(c.look.skin[i] * vyr_demo::kDemoSkins[1][i] / 255);
        EXPECT_GT(Tone(a, 556, 100, 760, 700, c.look.skin, 12), 50) << before << ": its own skin";
        EXPECT_EQ(Tone(a, 556, 100, 760, 700, tinted, 12), 0) << before;
        EXPECT_GT(Tone(b, 556, 100, 760, 700, tinted, 12), 50) << after << ": the skin colour counter";
        EXPECT_EQ(Tone(b, 556, 100, 760, 700, c.look.skin, 12), 0) << after;
        EXPECT_GT(a.Different(b, 556, 100, 760, 700, 0), 50) << after << ": the counter changes the figure";
    }
}
