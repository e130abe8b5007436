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

// Where the figure stands on the part of a picture right of `left`: the box of its skin, shirt and
// trousers, lit or shaded, and the skin in the box's top fifth, its head.
struct FigureBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    int pixels = 0, head = 0;
};

FigureBox FindFigure(const PngPicture& png, int left, const vyr::tools::FigureLook& look)
{
    const auto tones = [&](std::array<std::uint8_t, 4> color) {
        std::array<std::uint8_t, 4> shadow = color;
        for (std::size_t i = 0; i < 3; ++i)
            shadow[i] = static_cast<std::uint8_t>(color[i] * vyr_demo::kDemoShadow / 255);
        return std::array<std::array<std::uint8_t, 4>, 2>{color, shadow};
    };
    const auto near = [](const unsigned char* p, const std::array<std::uint8_t, 4>& c) {
        return std::abs(p[0] - c[0]) <= 30 && std::abs(p[1] - c[1]) <= 30 && std::abs(p[2] - c[2]) <= 30;
    };
    const auto skin = tones(look.skin), top = tones(look.top), legs = tones(look.legs);
    FigureBox box{png.w, png.h, -1, -1, 0, 0};
    std::vector<std::array<int, 2>> skinAt;
    for (int y = 0; y < png.h; ++y)
        for (int x = std::max(left, 0); x < png.w; ++x) {
            const unsigned char* p = png.rgb.data() + (static_cast<std::ptrdiff_t>(y) * png.w + x) * 3;
            const bool isSkin = near(p, skin[0]) || near(p, skin[1]);
            if (!isSkin && !near(p, top[0]) && !near(p, top[1]) && !near(p, legs[0]) && !near(p, legs[1]))
                continue;
            if (isSkin)
                skinAt.push_back({x, y});
            ++box.pixels;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    for (const auto& [x, y] : skinAt)
        box.head += y < box.top + (box.bottom - box.top) / 5 ? 1 : 0;
    return box;
}

} // namespace

// At every size the window opens at (1280 x 720 on a 1920 x 1080 screen, 1152 x 720 on 1280 x 800,
// 1024 x 768 without a screen's size) and at a stored 1920 x 1080, the creation screen's figure stands
// whole, head and feet on the screen, in the room right of the wizard's panel, on the race step and on the
// looks step.
TEST_F(VyrClientProcess, TheCreationFigureStandsWholeBesideTheWizardAtEverySize)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the screens need the engine");
#endif
    SavedEnvironment saved({"VYR_SCREEN"});
    const struct {
        const char* screen; // nullptr: none named
        bool stored;        // the window's size stored as the display mode
        int w, h;
    } caseRows[] = {{"1920x1080", false, 1280, 720},
                    {"1280x800", false, 1152, 720},
                    {nullptr, false, 1024, 768},
                    {"1920x1080", true, 1920, 1080}};
    vyr::netpeer::DemoRoadPeer peer;
    ASSERT_TRUE(peer.Start());
    WriteTables();
    ::setenv("VYR_FRAME_MS", "16", 1);
    ::setenv("VYR_SHOTS", dir.c_str(), 1);
    // The wizard's panel, 520 wide at 36 from the left.
    constexpr int kPanelRight = 556;
    for (const auto& c : caseRows) {
        const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
        SCOPED_TRACE(size);
        if (c.screen)
            ::setenv("VYR_SCREEN", c.screen, 1);
        else
            ::unsetenv("VYR_SCREEN");
        fs::remove_all(dir + "/prefs");
        fs::remove_all(dir + "/sesion");
        fs::remove(Data() + "/user/SystemEnv.txt");
        ASSERT_TRUE(c.stored ? vyr_demo::WriteScreenDemo(Data(), c.w, c.h) : vyr_demo::WriteOptionsDemo(Data()));
        // The server list and its Aceptar stand in the middle of the screen, the "create" card at its right;
        // the wizard's top is where its 560-high panel is centred (at least 8), its Next 504 below it.
        const int dx = (c.w - 1280) / 2, dy = (c.h - 720) / 2, top = std::max(8, (c.h - 560) / 2);
        const std::string next = "click 412 " + std::to_string(top + 504) + "\nframes 10\n";
        std::ostringstream road;
        road << "wait VYR login state=4\nclick LogInGui AccountInput\ntext alice\nkey Tab\ntext pw\n"
             << "click LogInGui Entrar\nwait VYR character state=4\nframes 5\n"
             << "click " << 503 + dx << " " << 271 + dy << "\nclick " << 569 + dx << " " << 533 + dy << "\n"
             << "wait VYR character state=14\nframes 10\n"
             << "click " << c.w - 246 << " " << 488 + dy << "\nwait VYR character state=8\nframes 10\n"
             << "shot figure_race_" << size << ".png\nframes 2\n"
             << next << next << "shot figure_looks_" << size << ".png\nframes 2\nquit\n";
        std::ofstream(dir + "/road.txt") << road.str();
        Launch({"sin_descarga=1", "server=127.0.0.1:" + std::to_string(peer.Port(peer.Login)),
                "script=" + dir + "/road.txt"});
        ASSERT_EQ(Finish(), 0) << Output();
        for (const std::string step : {"race", "looks"}) {
            const std::string png = "figure_" + step + "_" + size + ".png";
            const PngPicture shot(dir + "/" + png);
            ASSERT_EQ(shot.w, c.w) << png;
            ASSERT_EQ(shot.h, c.h) << png;
            const FigureBox figure = FindFigure(shot, kPanelRight, vyr_demo::kDemoLook);
            EXPECT_GT(figure.pixels, 5000) << png << ": the figure";
            // Clear of the panel: a figure cut by it would begin at its edge.
            EXPECT_GT(figure.left, kPanelRight + 8) << png << ": beside the panel, not under it";
            EXPECT_LT(figure.right, c.w - 8) << png;
            EXPECT_GT(figure.top, c.h / 20) << png << ": the head below the screen's top";
            EXPECT_LT(figure.bottom, c.h - 8) << png << ": the feet above its foot";
            EXPECT_GT(figure.head, 200) << png << ": the head's face";
        }
    }
    peer.Stop();
}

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
    const PngPicture selection(dir + "/shot_selection.png");
    ASSERT_EQ(selection.w, 1024) << "shot_selection.png";
    // Kael stands in the middle, between the information box and the cards, over the backdrop's ground.
    EXPECT_GT(Tone(selection, 400, 150, 560, 660, look.top, 40), 400) << "the model's shirt";
    EXPECT_GT(Tone(selection, 400, 150, 560, 660, look.legs, 30), 400) << "its trousers";
    EXPECT_GT(Tone(selection, 400, 150, 560, 660, look.skin, 40), 100) << "its head and hands";
    const PngPicture turned(dir + "/shot_selection_turned.png");
    ASSERT_EQ(turned.w, 1024) << "shot_selection_turned.png";
    EXPECT_GT(selection.Different(turned, 400, 150, 560, 660, 0), 500) << "a drag turns the model";

    const PngPicture before(dir + "/shot_creation_1.png"), after(dir + "/shot_creation_2.png");
    ASSERT_EQ(before.w, 1024) << "shot_creation_1.png";
    ASSERT_EQ(after.w, 1024) << "shot_creation_2.png";
    // The new character stands beside the wizard's panel, in the figure's colours.
    EXPECT_GT(Tone(before, 556, 100, 1024, 700, look.top, 40) + Tone(before, 556, 100, 1024, 700, look.legs, 30), 200)
        << "the creation model";
    // The next skin colour tints its hands: the figure's skin times the second colour shows, where before
    // only the skin's own colour did.
    std::array<std::uint8_t, 4> tinted = look.skin;
    for (std::size_t i = 0; i < 3; ++i)
        tinted[i] = static_cast<std::uint8_t>(look.skin[i] * vyr_demo::kDemoSkins[1][i] / 255);
    EXPECT_GT(Tone(before, 556, 100, 1024, 700, look.skin, 12), 50) << "the first skin colour, white";
    EXPECT_EQ(Tone(before, 556, 100, 1024, 700, tinted, 12), 0);
    EXPECT_GT(Tone(after, 556, 100, 1024, 700, tinted, 12), 50) << "the skin colour counter";
    EXPECT_EQ(Tone(after, 556, 100, 1024, 700, look.skin, 12), 0);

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
        EXPECT_GT(Tone(a, 556, 100, 1024, 700, c.look.top, 30) + Tone(a, 556, 100, 1024, 700, c.look.legs, 30), 200)
            << before << ": the body of its race and gender";
        // Near as the skin's: the gumeri woman's lit trousers stand within 30 of the shirt's shade.
        if (c.look.top != vyr_demo::kDemoLook.top) {
            EXPECT_EQ(Tone(a, 556, 100, 1024, 700, vyr_demo::kDemoLook.top, 12), 0) << before;
        }
        // The second skin colour tints its skin where the first, white, left it as it is.
        std::array<std::uint8_t, 4> tinted = c.look.skin;
        for (std::size_t i = 0; i < 3; ++i)
            tinted[i] = static_cast<std::uint8_t>(c.look.skin[i] * vyr_demo::kDemoSkins[1][i] / 255);
        EXPECT_GT(Tone(a, 556, 100, 1024, 700, c.look.skin, 12), 50) << before << ": its own skin";
        EXPECT_EQ(Tone(a, 556, 100, 1024, 700, tinted, 12), 0) << before;
        EXPECT_GT(Tone(b, 556, 100, 1024, 700, tinted, 12), 50) << after << ": the skin colour counter";
        EXPECT_EQ(Tone(b, 556, 100, 1024, 700, c.look.skin, 12), 0) << after;
        EXPECT_GT(a.Different(b, 556, 100, 1024, 700, 0), 50) << after << ": the counter changes the figure";
    }
}
