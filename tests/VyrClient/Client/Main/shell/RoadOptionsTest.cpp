// The touch options window's tabs, each row's label whole; then the desktop option window with the touch
// routes off: its pages show what the touch options window stored, and a key bound on its control page
// walks the avatar; its resolution row sizes the window and gives it back.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"
#include "tests/VyrClient/Client/Main/shell/RoadBars.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A touch options tab's picture and its rows' labels in their order.
struct TabTouch {
    const char* png;
    std::vector<std::wstring> labels;
};

// The box round a label's white letters.
struct Ink {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};

Ink WhiteInk(const PngPicture& p, int x0, int y0, int x1, int y1)
{
    Ink t;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (const auto c = p.At(x, y); c[0] >= 200 && c[1] >= 200 && c[2] >= 200) {
                t.x0 = std::min(t.x0, x);
                t.y0 = std::min(t.y0, y);
                t.x1 = std::max(t.x1, x);
                t.y1 = std::max(t.y1, y);
            }
    return t;
}


} // namespace

TEST_F(DemoRoads, Options)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Windows);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "options"));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_options_wait.png", {"avatar", "npc 0x91"}},
             {"shot_options_several.png", {"avatar", "npc 0x91"}},
             {"shot_options_resolution.png", {"avatar", "npc 0x91"}},
             {"shot_options_graphics.png", {"avatar", "npc 0x91"}},
             {"shot_options_resolution_1024.png", {"avatar"}},
             {"shot_options_sound_desktop.png", {"avatar", "npc 0x91"}},
             {"shot_options_controls.png", {"avatar", "npc 0x91"}},
             {"shot_options_chat_desktop.png", {"avatar", "npc 0x91"}},
             {"shot_options_key.png", {"avatar", "npc 0x91"}},
         })
        ExpectBodiesIn(picture, who);
    // The touch window, 1232 x 688 from (24, 16), narrower than its layout is made for: two columns 580
    // wide from x 48 and 652, six rows 75 apart from y 152, each row's label on its top line across the
    // column (from 42 in to 16 short of the column's end, 28 high) and its controls on the line below.
    // Every label stands whole: its letters (some 11 to 14 pixels a letter) as wide as its text needs,
    // clear of its line's edges, and nothing of it on the controls' line left of the controls.
    const TabTouch tabs[] = {
        {"graphics",
         {L"Calidad gr\u00E1fica", L"Distancia del terreno", L"Distancia de objetos", L"Calidad de texturas",
          L"Detalle de efectos", L"L\u00EDmite de FPS", L"Sombras del terreno", L"Sombras de personajes",
          L"Efecto del agua", L"Efecto HDR", L"Contorno de personajes", L"Efectos de clima"}},
        {"sound", {L"Volumen general", L"M\u00FAsica", L"Efectos de sonido", L"Sonido ambiente"}},
        {"game",
         {L"Bot\u00EDn autom\u00E1tico", L"Contraataque autom\u00E1tico", L"Poci\u00F3n autom\u00E1tica",
          L"Usar poci\u00F3n con vida", L"Mostrar gaugel", L"Campo de visi\u00F3n", L"Altura de c\u00E1mara"}},
        {"chat",
         {L"Chat normal", L"Susurros", L"Grupo", L"Buscar grupo", L"Gremio", L"Comercio", L"Gritos", L"Sistema"}},
    };
    for (const TabTouch& tab : tabs) {
        const PngPicture p(dir + "/shot_options_touch_" + tab.png + ".png");
        ASSERT_EQ(p.w, 1280) << tab.png;
        ASSERT_EQ(p.h, 720) << tab.png;
        for (std::size_t s = 0; s < tab.labels.size(); ++s) {
            const std::wstring& label = tab.labels[s];
            const int m = 24 + static_cast<int>(s / 6) * 604, y = 152 + static_cast<int>(s % 6) * 75;
            const int x0 = m + 42, x1 = m + 588, y0 = y + 2, y1 = y + 30;
            const Ink t = WhiteInk(p, x0, y0, x1, y1);
            ASSERT_GE(t.x1, 0) << tab.png << " " << label;
            EXPECT_GE(t.x1 - t.x0 + 1, 9 * static_cast<int>(label.size())) << tab.png << " " << label;
            EXPECT_GT(t.y0, y0) << tab.png << " " << label << ": cut at the top";
            EXPECT_LT(t.y1, y1 - 1) << tab.png << " " << label << ": cut at the bottom";
            EXPECT_LT(t.x1, x1 - 1) << tab.png << " " << label << ": cut at the end";
            EXPECT_EQ(p.Bright(x0, y1, m + 250, y + 72, {200, 200, 200}), 0) << tab.png << " " << label;
        }
    }
    // The window's dark back, 360 x 440 from (37, 115) where the dialog manager
    // puts the first of its row, over the world; the
    // graphics page's sliders in their amber.
    const int top = 115;
    const std::array<std::uint8_t, 4> background{22, 28, 44, 255}, thumb{240, 200, 90, 255};
    const PngPicture graphics(dir + "/shot_options_graphics.png");
    ASSERT_EQ(graphics.w, 1280) << "shot_options_graphics.png";
    ASSERT_EQ(graphics.h, 720) << "shot_options_graphics.png";
    EXPECT_GT(graphics.Near(39, top + 2, 395, top + 26, background, 6), 356 * 24 / 2) << "the window's back";
    EXPECT_GT(graphics.Near(195, top + 84, 365, top + 390, thumb, 12), 10 * 14 * 4) << "the graphics sliders";
    EXPECT_GT(graphics.Bright(373, top + 4, 391, top + 26, {140, 140, 140}), 6) << "the close button's X";
    // The resolution row under "Pantalla": its label, and its combo showing the window's 1280 x 720;
    // nothing stands between them.
    EXPECT_GT(graphics.Bright(49, top + 112, 125, top + 128, {200, 200, 200}), 60) << "the resolution's label";
    EXPECT_GT(graphics.Bright(195, top + 114, 290, top + 130, {200, 200, 200}), 30) << "its combo's mode";
    EXPECT_EQ(graphics.Bright(130, top + 114, 190, top + 130, {200, 200, 200}), 0) << "apart";
    // The resolution row's choice sizes the window: 1024 x 768 after its OK, the combo showing it; the second
    // choice gives the window its 1280 x 720 back, and the system file keeps that.
    const auto comboText = [this](const char* png) {
        std::string text;
        for (const gui::CTextLayout::SLine& line : gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/" + png)))
            if (line.box.ends_with("cbbGraphicResolution/#2"))
                text = line.text;
        return text;
    };
    EXPECT_EQ(comboText("shot_options_graphics.png"), "1280 x 720");
    const PngPicture small(dir + "/shot_options_resolution_1024.png");
    EXPECT_EQ(small.w, 1024) << "the window follows the row";
    EXPECT_EQ(small.h, 768);
    EXPECT_EQ(comboText("shot_options_resolution_1024.png"), "1024 x 768");
    const PngPicture fin(dir + "/shot_end.png");
    EXPECT_EQ(fin.w, 1280) << "and back";
    EXPECT_EQ(fin.h, 720);
    std::stringstream system;
    system << std::ifstream(Data() + "/user/SystemEnv.txt").rdbuf();
    EXPECT_NE(system.str().find("VIDEO_WIDTH = 1280;"), std::string::npos) << system.str();
    EXPECT_NE(system.str().find("VIDEO_HEIGHT = 720;"), std::string::npos) << system.str();
    // The sound page: the main volume at 100, the music at the 90 the touch
    // window stored: its thumb 15 pixels short of the main volume's.
    const PngPicture soundName(dir + "/shot_options_sound_desktop.png");
    ASSERT_EQ(soundName.w, 1280) << "shot_options_sound_desktop.png";
    ASSERT_EQ(soundName.h, 720) << "shot_options_sound_desktop.png";
    const auto thumbX = [&soundName, &thumb](int y0, int y1) {
        long sum = 0, n = 0;
        for (int x = 185; x < 385; ++x)
            if (const int c = soundName.Near(x, y0, x + 1, y1, thumb, 12); c > 0) {
                sum += static_cast<long>(x) * c;
                n += c;
            }
        return n ? static_cast<int>(sum / n) : -1;
    };
    const int main = thumbX(top + 86, top + 116), music = thumbX(top + 120, top + 150);
    ASSERT_GT(main, 0) << "the main volume's thumb";
    ASSERT_GT(music, 0) << "the music's thumb";
    EXPECT_NEAR(main - music, 15, 2) << "music at 90 of 100";
    // The control page waits for forward's key (its key cap amber, lifted off its darker skirt), then
    // shows it bound.
    const std::array<std::uint8_t, 4> waiting{200, 150, 40, 255};
    const PngPicture wait(dir + "/shot_options_wait.png");
    const PngPicture keyCode(dir + "/shot_options_key.png");
    ASSERT_EQ(wait.w, 1280) << "shot_options_wait.png";
    ASSERT_EQ(wait.h, 720) << "shot_options_wait.png";
    ASSERT_EQ(keyCode.w, 1280) << "shot_options_key.png";
    ASSERT_EQ(keyCode.h, 720) << "shot_options_key.png";
    EXPECT_GT(wait.Near(205, top + 106, 405, top + 350, waiting, 10), 700) << "waiting for the key";
    EXPECT_GE(LikeTheDrawing(
                  wait, 205, top + 106, 405, top + 350, {200, 150, 40},
                  vyr_dialogs_tools::GamePictureNamed(vyr_dialogs_tools::GamePictures(), "PicOptionKeyWaiting").draw()),
              0.7)
        << "its cap over its skirt";
    EXPECT_LT(keyCode.Near(205, top + 106, 405, top + 350, waiting, 10), 50) << "bound";
    // The chat page's check boxes, one a row from the page's first: sunk wells, the ones on ticked ("WriteFiles
    // always" and "Fijar el chat" off, the added chat window and the main window's channels on). A flat
    // block shows no well; a tick, unlike a block, leaves most of its box dark.
    const std::array<std::uint8_t, 4> well{44, 50, 70, 255}, tic{120, 235, 130, 255};
    const PngPicture chat(dir + "/shot_options_chat_desktop.png");
    ASSERT_EQ(chat.w, 1280) << "shot_options_chat_desktop.png";
    // The chat and control lists' bars show their thumbs.
    road_bars::CheckBarThumbs(dir + "/shot_options_chat_desktop.png", "COptionWindowGui", "");
    road_bars::CheckBarThumbs(dir + "/shot_options_controls.png", "COptionWindowGui", "");
    for (const auto& [row, marked] :
         {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}, std::pair{6, true}, std::pair{7, true}}) {
        const int y = top + 113 + row * 24;
        EXPECT_GT(chat.Near(76, y, 92, y + 16, well, 14), 80) << "row " << row << ": its box's well";
        const int tics = chat.Near(76, y, 92, y + 16, tic, 30);
        if (marked) {
            EXPECT_GT(tics, 8) << "row " << row << ": ticked";
            EXPECT_LT(tics, 80) << "row " << row << ": a tick, not a block";
        } else {
            EXPECT_EQ(tics, 0) << "row " << row << ": unticked";
        }
    }
    // OK sent forward on U (85) to the game server; U then walks the avatar forward. The second OK
    // gives forward back to W (87), as the road found it.
    const std::vector<vyr::netpeer::Bytes> updates = peer.GameBodies(4240);
    ASSERT_EQ(updates.size(), 2u);
    const auto forwardOn = [](const vyr::netpeer::Bytes& update, int key) {
        bool on = false;
        for (std::size_t at = 3; at + 5 <= update.size() && (at - 3) / 5 < update[2]; at += 5)
            on = on || ((update[at + 1] | update[at + 2] << 8) == 0 && (update[at + 3] | update[at + 4] << 8) == key);
        return on;
    };
    ASSERT_GE(updates[0].size(), 3u + 5u);
    EXPECT_TRUE(forwardOn(updates[0], 85)) << "action 0 on key 85";
    EXPECT_TRUE(forwardOn(updates[1], 87)) << "action 0 back on key 87";
    const std::vector<vyr::netpeer::Bytes> moves = peer.GameBodies(4026);
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0].size(), 26u);
    EXPECT_EQ(moves[0][21], 1) << "forward";
    EXPECT_EQ(moves[1][21], 0) << "the release";
}
