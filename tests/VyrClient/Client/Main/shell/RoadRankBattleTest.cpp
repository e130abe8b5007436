// The rank battle's match road: the introduction at its start and its end,
// the fight with the battle's side dialog, the result with both teams' rows,
// and the way back with the total score in the status window's honor tab.
// The introduction and the result hold every input, as the server's own
// clock would end them: the case tells the peer when each has been seen.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include "gui/CTextLayout.h"
#include "port/font/Font.h"
#include "port/font/Library.h"
#include "tools/netpeer/RankBattlePackets.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// The numbers written in a line of light text on a dark box, read glyph by glyph: each run of columns with
// ink is a glyph, matched against the digits the client's font (DejaVu Sans, drawn by the client's own font
// layer) makes at the box's pixel size, as tall as they are there, which leaves out the lower letters; a
// glyph that is no digit (a letter, a bracket, a space's gap past a digit's) ends a number.
std::vector<long> Numbers(const PngPicture& png, int x0, int y0, int x1, int y1, int pixels, int inkLevel = 140)
{
    const auto ink = [&](int x, int y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1)
            return false;
        const auto c = png.At(x, y);
        return (c[0] + c[1] + c[2]) / 3 >= inkLevel;
    };
    struct Digit {
        int w = 0, h = 0;
        std::vector<bool> mask;
    };
    std::array<Digit, 10> digits;
    ftfont::Library library;
    library.RegisterFontFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ftfont::Font font;
    EXPECT_TRUE(font.Load(&library, "DejaVu Sans", 0, pixels * 10, 0, 72, 72)) << "the client's font";
    for (int d = 0; d < 10; ++d) {
        ftfont::GlyphInfo info;
        if (!font.Glyph(static_cast<char32_t>(U'0' + d), info, true))
            continue;
        digits[d].w = info.width;
        digits[d].h = info.rows;
        for (const std::uint8_t c : info.coverage)
            digits[d].mask.push_back(c >= 128);
    }
    std::vector<long> numbers;
    long actual = -1;
    int endPrevious = x0;
    for (int x = x0; x < x1;) {
        int top = y1, bottom = y0 - 1;
        const int from = x;
        for (; x < x1; ++x) {
            bool has = false;
            for (int y = y0; y < y1; ++y)
                if (ink(x, y)) {
                    has = true;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            if (!has)
                break;
        }
        if (x == from) {
            ++x;
            continue;
        }
        const int w = x - from, h = bottom - top + 1;
        int better = -1;
        double points = 0.0;
        for (int d = 0; d < 10; ++d) {
            const Digit& c = digits[d];
            if (std::abs(c.w - w) > 1 || c.h != h)
                continue;
            // Where the edges' coverage falls either side of the threshold, the glyph may stand a pixel off.
            for (int dx = -1; dx <= 1; ++dx) {
                int equal = 0, total = 0;
                for (int yy = 0; yy < h; ++yy)
                    for (int xx = -1; xx <= std::max(w, c.w); ++xx) {
                        const int tx = xx + dx;
                        const bool t = tx >= 0 && tx < c.w && c.mask[yy * c.w + tx];
                        const bool i = ink(from + xx, top + yy);
                        if (!t && !i)
                            continue;
                        ++total;
                        equal += t == i;
                    }
                const double p = total ? double(equal) / total : 0.0;
                if (p > points) {
                    points = p;
                    better = d;
                }
            }
        }
        const bool digit = better >= 0 && points >= 0.75;
        const bool together = actual >= 0 && from - endPrevious <= std::max(2, h / 2);
        if (actual >= 0 && (!digit || !together)) {
            numbers.push_back(actual);
            actual = -1;
        }
        if (digit)
            actual = actual < 0 ? better : actual * 10 + better;
        endPrevious = x;
    }
    if (actual >= 0)
        numbers.push_back(actual);
    return numbers;
}

} // namespace

TEST_F(DemoRoads, RankBattle)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::RankMatch);
    ASSERT_TRUE(
        PlayRoad(peer, "rank_battle",
              {{"VYR shot " + dir + "/shot_rank_battle_facing.png", [&peer] { peer.StartRankMatchStage(); }},
               {"VYR shot " + dir + "/shot_rank_battle_result.png", [&peer] { peer.EndRankMatch(); }}}));
    // The characters these pictures show in view stand there in their bodies.
    for (const auto& [picture, who] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"shot_rank_battle_facing.png", {"avatar", "player 0x1500", "player 0x1501"}},
         })
        ExpectBodiesIn(picture, who);
    // At the world's entry and again in the arena the client said it was ready to appear.
    const std::vector<std::string> asked = peer.Requests();
    EXPECT_GE(std::count(asked.begin(), asked.end(), "game UG_CHAR_SPAWN_READY"), 2);
    // The introduction opens with its title across the top.
    const std::array<std::uint8_t, 4> title{200, 160, 40, 255};
    const PngPicture presentation(dir + "/shot_rank_battle_presentation.png");
    ASSERT_EQ(presentation.w, 1024) << "shot_rank_battle_presentation.png";
    EXPECT_GT(presentation.Near(222, 80, 802, 170, title, 30), 40000) << "the title";
    EXPECT_GT(presentation.Bright(222, 80, 802, 170, {240, 240, 240}), 3000) << "the title's caption";
    EXPECT_LT(presentation.Bright(442, 570, 582, 670, {225, 225, 225}), 100) << "no versus yet";
    // It ends on the versus, each team's fighter named on its side: Rasca red, Kael blue.
    const PngPicture front(dir + "/shot_rank_battle_facing.png");
    ASSERT_EQ(front.w, 1024) << "shot_rank_battle_facing.png";
    EXPECT_GT(front.Bright(442, 570, 582, 670, {225, 225, 225}), 10000) << "the versus";
    EXPECT_GT(front.Near(442, 570, 582, 670, {30, 34, 52, 255}, 40), 1200) << "the versus' VS";
    // Each team's movie says its name: "Rojos" and "Azules" in white over its colour.
    EXPECT_GT(front.Bright(70, 226, 430, 274, {240, 240, 240}), 400) << "the red team's name";
    EXPECT_GT(front.Bright(594, 226, 954, 274, {240, 240, 240}), 400) << "the blue team's name";
    // The movies hide the world behind them: no grass, sky or name plate shows through their colour, where a
    // plate's letters would stand as a faint copy, red on red, beside the team's name.
    EXPECT_EQ(front.Near(62, 222, 180, 278, {200, 40, 40, 255}, 3), 118 * 56) << "the red team's movie";
    EXPECT_EQ(front.Near(586, 222, 700, 278, {40, 90, 210, 255}, 3), 114 * 56) << "the blue team's movie";
    EXPECT_GT(front.Near(70, 292, 430, 332, {146, 42, 42, 255}, 40), 5000) << "the red fighter's movie";
    EXPECT_GT(front.Near(594, 292, 954, 332, {36, 62, 150, 255}, 40), 5000) << "the blue fighter's movie";
    EXPECT_GT(front.Bright(75, 298, 170, 328, {220, 220, 220}), 60) << "Rasca's name";
    EXPECT_GT(front.Bright(599, 298, 680, 328, {220, 220, 220}), 60) << "Kael's name";
    // In the fight the introduction is gone and the side dialog lists the rival, still standing.
    const PngPicture fight(dir + "/shot_rank_battle_fight.png");
    ASSERT_EQ(fight.w, 1024) << "shot_rank_battle_fight.png";
    EXPECT_LT(fight.Near(222, 80, 802, 170, title, 30), 100) << "no introduction";
    const std::array<std::uint8_t, 4> enPie{131, 255, 143, 255};
    EXPECT_GT(fight.Near(856, 330, 940, 350, enPie, 60), 20) << "the rival's row";
    EXPECT_GT(fight.Near(836, 332, 856, 352, {230, 90, 50, 255}, 40), 150) << "the rival's class icon";
    EXPECT_GT(fight.Bright(832, 214, 970, 230, {200, 200, 200}), 40) << "the side dialog's title";
    // Over the fighters their battle gauges name them in their side's colour, where the layout puts each name:
    // the rival of the other team yellow, the avatar's teammate green, the avatar its own orange.
    const std::array<std::uint8_t, 4> otherEquipment{255, 255, 0, 255}, equipment{81, 231, 190, 255}, own{255, 185, 83, 255};
    const struct {
        const char* box;
        const char* name;
        std::array<std::uint8_t, 4> color, another;
    } balloons[] = {{"globo 0x1500", "Rasca", otherEquipment, equipment},
                    {"globo 0x1501", "Ria", equipment, otherEquipment},
                    {"globo 0x42", "Kael", own, otherEquipment}};
    for (const auto& n : balloons) {
        const CRectangle at = TextsRect(dir + "/shot_rank_battle_fight.png", "CBalloonManager", n.box);
        ASSERT_GT(at.GetWidth(), 0) << n.name << "'s gauge";
        EXPECT_GT(fight.Near(at.left, at.top, at.right, at.bottom, n.color, 40), 25) << n.name << " in its side's colour";
        EXPECT_LT(fight.Near(at.left, at.top, at.right, at.bottom, n.another, 40), 5) << n.name << " not in the other's";
    }
    // The result: the red team's row numbers on the left, the blue team's on the right, the names above.
    const PngPicture result(dir + "/shot_rank_battle_result.png");
    ASSERT_EQ(result.w, 1024) << "shot_rank_battle_result.png";
    const std::array<std::uint8_t, 4> blueColor{141, 238, 255, 255}, red{255, 119, 119, 255};
    EXPECT_GT(result.Bright(320, 388, 390, 410, {200, 200, 200}), 40) << "the red team's name over its rows";
    EXPECT_GT(result.Bright(650, 388, 712, 410, {200, 200, 200}), 40) << "the blue team's name over its rows";
    EXPECT_GT(result.Near(652, 445, 680, 480, blueColor, 40), 150) << "the blue result, 3";
    EXPECT_GT(result.Near(652, 534, 720, 560, blueColor, 40), 150) << "the blue bonus, +12: three glyphs";
    EXPECT_GT(result.Near(348, 445, 376, 480, red, 40), 150) << "the red result, 1";
    EXPECT_LT(result.Near(300, 534, 356, 560, red, 40), 50) << "the red bonus, 0: one glyph";
    // A party battle: the names over the rows are the teams' own, read as the window drew them: the blue team's
    // (the avatar's, team 1) and the red's.
    std::string blueName, redName, names;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_rank_battle_result.png"))) {
        if (l.box.ends_with("stbBlueName"))
            blueName += l.text;
        else if (l.box.ends_with("stbRedName"))
            redName += l.text;
        if (l.box.find("Name") != std::string::npos)
            names += l.window + " " + l.box + " '" + l.text + "'\n";
    }
    EXPECT_EQ(blueName, "Azules") << names;
    EXPECT_EQ(redName, "Rojos") << names;
    // The countdown's time-out movie stands at the screen's foot, in the layout where it shows its words.
    const CRectangle exhausted = TextsRect(dir + "/shot_rank_battle_result.png", "CCounterGui", "pelicula");
    EXPECT_GT(exhausted.bottom, exhausted.top) << "the time-out movie is in the picture's layout";
    EXPECT_EQ(exhausted.left, 5);
    EXPECT_GT(exhausted.bottom, 768 - 125);
    // Each row reads as its number, glyph by glyph, where plain blocks of the team's colour once stood: the
    // result in the large figures, the score and the bonus in the smaller ones; the blue numbers start at
    // the centre's right, the red ones end at its left.
    const std::array<int, 3> tintBlue{141, 238, 255}, tintRed{255, 119, 119};
    EXPECT_EQ(ReadDigits(result, 640, 443, 820, 483, tintBlue, 26, 36), "3") << "the blue result";
    EXPECT_EQ(ReadDigits(result, 640, 488, 820, 518, tintBlue, 18, 26), "25") << "the blue score";
    EXPECT_EQ(ReadDigits(result, 640, 532, 820, 562, tintBlue, 18, 26), "+12") << "the blue bonus";
    EXPECT_EQ(ReadDigits(result, 200, 443, 390, 483, tintRed, 26, 36), "1") << "the red result";
    EXPECT_EQ(ReadDigits(result, 200, 488, 390, 518, tintRed, 18, 26), "0") << "the red score";
    EXPECT_EQ(ReadDigits(result, 200, 532, 390, 562, tintRed, 18, 26), "0") << "the red bonus";
    // Back in the open world: no side dialog, no result, no rival.
    const PngPicture fin(dir + "/shot_rank_battle_end.png");
    ASSERT_EQ(fin.w, 1024) << "shot_rank_battle_end.png";
    EXPECT_LT(fin.Near(856, 330, 940, 350, enPie, 60), 5) << "no side dialog";
    EXPECT_LT(fin.Near(600, 440, 720, 560, blueColor, 40), 50) << "no result";
    EXPECT_GT(fight.Different(fin, 480, 280, 545, 300), 100) << "the rival's name is gone from over him";
    // The total score the server sent with the end, read off the honor tab's rank battles line by line, in
    // its 12-pixel text: "Combates: 11 (ganados 7," / "perdidos 3)" / "Puntos de rango: 1250" /
    // "Puntos de torneo: 0".
    const PngPicture honor(dir + "/shot_rank_battle_honor.png");
    ASSERT_EQ(honor.w, 1024) << "shot_rank_battle_honor.png";
    using vyr::netpeer::kDemoRankDrawn, vyr::netpeer::kDemoRankLost, vyr::netpeer::kDemoRankWon;
    const long battles = kDemoRankWon + kDemoRankDrawn + kDemoRankLost;
    EXPECT_EQ(Numbers(honor, 85, 223, 312, 242, 12), (std::vector<long>{battles, kDemoRankWon}));
    EXPECT_EQ(Numbers(honor, 85, 242, 312, 261, 12), (std::vector<long>{kDemoRankLost}));
    EXPECT_EQ(Numbers(honor, 85, 261, 312, 280, 12),
              (std::vector<long>{static_cast<long>(vyr::netpeer::kDemoRankPoints)}));
    EXPECT_EQ(Numbers(honor, 85, 280, 312, 299, 12), (std::vector<long>{0}));
    // The referee's figure and its spot's light, and the arena's camera path, are the demo's data.
    for (const char* missing : {"N_REF_A1", "N_REF_001", "NULL Param", "Battle_arena_001"})
        EXPECT_EQ(Output().find(missing), std::string::npos) << missing;
}
