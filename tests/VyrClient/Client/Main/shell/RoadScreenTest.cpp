// The touch windows in a 1280 x 720 window, the size their layouts are made for: each opens whole on the
// screen from its hot key, with its close button and its labels inside, and the key closes it again.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"

namespace {

struct ScreenButton {
    const char* png;
    const char* que;
    int x0, y0, x1, y1;
    std::array<std::uint8_t, 4> color;
    int tolerance, least;
};

} // namespace

TEST_F(DemoRoads, Screen)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Windows);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "screen"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_screen_escape_menu.png", {"npc 0x91"}},
             {"shot_screen_world.png", {"avatar", "npc 0x91"}},
             {"shot_screen_escape_none.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // Each window's close button (or the options' "Aplicar" and fourth tab, which ran past 1024 once) by its
    // colour, right at the screen's edge.
    const ScreenButton rowButtons[] = {
        {"equipment", "X", 1200, 62, 1265, 125, {149, 58, 40, 255}, 12, 2000},
        {"skills", "Cerrar", 1048, 26, 1247, 81, {48, 54, 70, 255}, 8, 6000},
        {"quests", "X", 1178, 22, 1249, 93, {149, 58, 40, 255}, 12, 2500},
        {"map", "Cerrar", 1064, 16, 1263, 71, {50, 60, 70, 255}, 15, 6000},
        {"bags", "X", 1180, 27, 1243, 80, {48, 55, 69, 255}, 8, 2000},
        {"options", "Aplicar", 992, 617, 1232, 679, {236, 131, 20, 255}, 12, 9000},
        {"options", "Chat", 804, 81, 1043, 134, {47, 53, 68, 255}, 6, 8000},
    };
    for (const ScreenButton& b : rowButtons) {
        const PngPicture p(dir + "/shot_screen_" + b.png + ".png");
        ASSERT_EQ(p.w, 1280) << b.png;
        ASSERT_EQ(p.h, 720) << b.png;
        EXPECT_GT(p.Near(b.x0, b.y0, b.x1, b.y1, b.color, b.tolerance), b.least) << b.png << " " << b.que;
        EXPECT_GT(p.Bright(b.x0, b.y0, b.x1, b.y1, {180, 180, 180}), 40) << b.png << " " << b.que << ": its word";
    }
    // The screens before the world at this size: the login's boxes and button, the chosen character in the
    // middle of the selection between its information box and the cards, the loading's tip under its title.
    using Rgb = std::array<int, 3>;
    const PngPicture login(dir + "/shot_login.png"), characters(dir + "/shot_characters.png"),
        loading(dir + "/shot_loading.png");
    for (const PngPicture* png : {&login, &characters, &loading})
        ASSERT_EQ(png->w, 1280);
    // The account box's white at 240 over the dark panel, over the screen's background picture.
    for (int c : login.At(920, 283))
        EXPECT_TRUE(c >= 240 && c <= 246) << "the account box: " << c;
    EXPECT_EQ(login.At(760, 470), (Rgb{255, 140, 20})) << "the login button";
    // The typed account stands in the box in its large dark font, asked of the platform without
    // auto-correct, as the password is.
    const PngPicture count(dir + "/shot_login_account.png");
    ASSERT_EQ(count.w, 1280) << "shot_login_account.png";
    int up = 720, down = -1;
    for (int y = 255; y < 312; ++y)
        if (count.Near(690, y, 730, y + 1, {25, 25, 30, 255}, 40) > 0) {
            up = std::min(up, y);
            down = std::max(down, y);
        }
    EXPECT_GE(down - up, 14) << "\"alice\" in the large font";
    EXPECT_NE(Output().find("VYR_TEXTO arranque tipo=nombre autocorrect=0"), std::string::npos);
    EXPECT_EQ(Output().find("autocorrect=1"), std::string::npos) << "no box of the way in asks for it";
    const auto& look = vyr_demo::kDemoLook;
    EXPECT_GT(characters.Near(560, 160, 720, 620, look.top, 40) +
                  characters.Near(560, 160, 720, 620, Shaded(look.top), 40),
              7000)
        << "the model's shirt";
    EXPECT_GT(characters.Near(560, 160, 720, 620, look.legs, 30), 8000) << "its trousers";
    EXPECT_EQ(characters.At(640, 653), (Rgb{255, 140, 20})) << "Play";
    EXPECT_GT(loading.Bright(30, 578, 130, 605, {200, 120, 0}), 120) << "the tip's title";
    EXPECT_GT(loading.Bright(32, 636, 580, 664, {200, 200, 200}), 600) << "the tip";
    EXPECT_GT(loading.Bright(670, 656, 760, 676, {200, 200, 200}), 30) << "\"Cargando...\"";
    // The time-machine quest's countdown at the top middle reads as digits, not as flat red blocks.
    const PngPicture world(dir + "/shot_screen_world.png");
    EXPECT_LT(world.Near(585, 126, 695, 158, {255, 60, 60, 255}, 30), 1800) << "the countdown as flat blocks";
    // The options' row labels stand whole on their own line.
    const PngPicture options(dir + "/shot_screen_options.png");
    EXPECT_GT(options.Bright(60, 158, 240, 180, {200, 200, 200}), 300) << "Calidad grafica";
    // The quest window shows the quest's progress itself: no desktop progress window beside it.
    const PngPicture quests(dir + "/shot_screen_quests.png");
    EXPECT_LT(quests.Bright(40, 70, 140, 100, {235, 235, 235}), 50) << "the desktop progress window";
    // The bag key closed the inventory it opened.
    const PngPicture after(dir + "/shot_screen_community.png");
    EXPECT_LT(after.Near(1180, 27, 1243, 80, {48, 55, 69, 255}, 8), 200) << "the inventory stayed open";
    // With the bags and an item's information open, each Escape closed the window in front (the information,
    // then the bags),
    // the third opened the escape menu and the fourth closed it: the windows each picture's layout shows.
    const auto windows = [this](const std::string& png) {
        std::set<std::string> shown;
        for (const gui::CTextLayout::SLine& l : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png)))
            if (l.window == "CMovilInventarioGui" || l.window == "CMovilInfoItemGui" || l.window == "CESCMenuGui")
                shown.insert(l.window);
        return shown;
    };
    using Set = std::set<std::string>;
    EXPECT_EQ(windows("shot_screen_escape_two.png"), (Set{"CMovilInventarioGui", "CMovilInfoItemGui"}));
    EXPECT_EQ(windows("shot_screen_escape_one.png"), (Set{"CMovilInventarioGui"}));
    EXPECT_EQ(windows("shot_screen_escape_none.png"), Set{});
    EXPECT_EQ(windows("shot_screen_escape_menu.png"), (Set{"CESCMenuGui"}));
    EXPECT_EQ(windows("shot_end.png"), Set{});
    // And the pictures show it: the bags' X in the first two, not after.
    const PngPicture a(dir + "/shot_screen_escape_one.png"),
        none(dir + "/shot_screen_escape_none.png");
    EXPECT_GT(a.Near(1180, 27, 1243, 80, {48, 55, 69, 255}, 8), 2000) << "the bags' X";
    EXPECT_LT(none.Near(1180, 27, 1243, 80, {149, 57, 41, 255}, 12), 200) << "the bags closed";
}
