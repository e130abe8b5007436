// The status road: the desktop status window's tabs (the values of the server's attribute block read
// from their digits, the battle-attribute chart under the pointer, the worn ring picked up and put back),
// the title dialog with the title the server granted, the title applied, over the avatar's name and with
// its LP bonus in the HP panel, and the title request the server read.
#include "tests/VyrClient/Client/Main/shell/DemoRoads.h"
#include "tests/VyrClient/Client/Main/shell/DigitReading.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace {

// A glyph of a line of text: the rows of its bright pixels ('#'), cut to the glyph's own box.
using StateGlyph = std::vector<std::string>;

// The glyphs of the text in a box, left to right: each a run of columns that hold a bright pixel.
std::vector<StateGlyph> StateGlyphs(const PngPicture& png, int x0, int y0, int x1, int y1)
{
    const auto lightOne = [&](int x, int y) {
        const auto c = png.At(x, y);
        return std::max({c[0], c[1], c[2]}) > 150;
    };
    std::vector<StateGlyph> glyphs;
    std::vector<int> columns;
    const auto close = [&] {
        if (columns.empty())
            return;
        StateGlyph g;
        for (int y = y0; y < y1; ++y) {
            std::string row;
            for (int x : columns)
                row += lightOne(x, y) ? '#' : '.';
            g.push_back(row);
        }
        const auto emptyOne = [](const std::string& f) { return f.find('#') == std::string::npos; };
        while (!g.empty() && emptyOne(g.front()))
            g.erase(g.begin());
        while (!g.empty() && emptyOne(g.back()))
            g.pop_back();
        glyphs.push_back(g);
        columns.clear();
    };
    for (int x = x0; x < x1; ++x) {
        bool some = false;
        for (int y = y0; y < y1 && !some; ++y)
            some = lightOne(x, y);
        if (some)
            columns.push_back(x);
        else
            close();
    }
    close();
    return glyphs;
}

// Reads the digits of a box by the glyphs of texts whose value the road knows, shown elsewhere in the
// same font; a glyph it never learned reads '?'.
struct StateReader {
    std::map<StateGlyph, char> known;
    // False when the box does not hold as many glyphs as the text has characters (spaces aside).
    bool Learn(const PngPicture& png, int x0, int y0, int x1, int y1, std::string text)
    {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        const std::vector<StateGlyph> glyphs = StateGlyphs(png, x0, y0, x1, y1);
        if (glyphs.size() != text.size())
            return false;
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            known[glyphs[i]] = text[i];
        return true;
    }
    std::string ReadFile(const PngPicture& png, int x0, int y0, int x1, int y1) const
    {
        std::string text;
        for (const StateGlyph& g : StateGlyphs(png, x0, y0, x1, y1)) {
            const auto it = known.find(g);
            text += it == known.end() ? '?' : it->second;
        }
        return text;
    }
};

} // namespace

TEST_F(DemoRoads, Status)
{
#if !VYR_HAS_ENGINE
    VYR_SKIP_UNLESS_INSTALLED(false, "the world needs the engine");
#endif
    vyr::netpeer::DemoRoadPeer peer(vyr::netpeer::DemoRoad::Status);
    AtTheDemosSize();
    ASSERT_TRUE(PlayRoad(peer, "status"));
    // The avatar and the quest giver stand in their bodies behind the windows' side of the screen.
    for (const char* picture :
         {"shot_status_avatar.png", "shot_status_attribute.png", "shot_status_attribute_other.png",
          "shot_status_ring.png", "shot_status_ring_stall.png", "shot_status_honor.png", "shot_status_crafts.png",
          "shot_status_values.png", "shot_status_values_down.png", "shot_status_titles.png",
          "shot_status_title_chosen.png", "shot_status_title_name.png"})
        ExpectBodiesIn(picture, {"avatar", "npc 0x91"});
    const std::array<std::uint8_t, 4> background{30, 36, 56, 255};
    // The window and the title dialog stand in the row of regular windows, `top` down.
    const int top = 115;
    // The avatar tab, the window's left edge at 37: its back under the values, the avatar's name, its LP and
    // no title yet, and the picture of the avatar (its shirt's blue) between the slots.
    const PngPicture avatar(dir + "/shot_status_avatar.png");
    ASSERT_EQ(avatar.w, 1280) << "shot_status_avatar.png";
    EXPECT_GT(avatar.Near(40, top + 360, 312, top + 595, background, 8), 272 * 235 * 6 / 10) << "the tab's back";
    EXPECT_GT(avatar.Bright(96, top + 60, 160, top + 76, {200, 200, 200}), 15) << "the avatar's name";
    EXPECT_GT(avatar.Bright(46, top + 114, 130, top + 130, {200, 200, 200}), 30) << "its LP";
    EXPECT_GT(avatar.Blues(100, top + 150, 200, top + 310, 255), 400) << "the avatar's picture";
    // Under it its turn buttons, an arc and its head each (flat blocks once).
    for (const auto& [x, picture] : {std::pair{79, "PicSpinLeft"}, std::pair{191, "PicSpinRight"}})
        EXPECT_GE(LikeTheDrawing(avatar, x, top + 304, x + 22, top + 324, {242, 242, 238}, picture), 0.7) << picture;
    // The empty equipment slots each show faint what they take (flat squares once): the necklace, the jacket,
    // the trousers, the boots, the robe, the hair, the quest item's scroll.
    for (const auto& [x, y, picture] : {std::tuple{20, 105, "PicEquipNecklace"}, std::tuple{165, 105, "PicEquipJacket"},
                                        std::tuple{165, 147, "PicEquipPants"}, std::tuple{165, 189, "PicEquipBoots"},
                                        std::tuple{207, 105, "PicEquipDogi"}, std::tuple{207, 147, "PicEquipHair"},
                                        std::tuple{118, 273, "PicEquipQuest"}})
        EXPECT_GE(LikeTheDrawing(avatar, 37 + x, top + 52 + y, 37 + x + 32, top + 52 + y + 32, {88, 96, 122}, picture),
                  0.7)
            << picture;
    EXPECT_GT(avatar.Bright(46, top + 368, 300, top + 500, {200, 200, 200}), 300) << "the stats and their labels";
    // The digits, learnt from the level (13), the LP (1000 / 1000) and the EP (400 / 400) the header shows: the
    // strength is the 13 of the server's attribute block, the vigour, which the block leaves out, 0.
    StateReader reader;
    ASSERT_TRUE(reader.Learn(avatar, 245, top + 60, 300, top + 74, "13")) << "the level";
    ASSERT_TRUE(reader.Learn(avatar, 45, top + 114, 130, top + 128, "1000 / 1000")) << "the LP";
    ASSERT_TRUE(reader.Learn(avatar, 177, top + 114, 245, top + 128, "400 / 400")) << "the EP";
    EXPECT_EQ(reader.ReadFile(avatar, 134, top + 368, 185, top + 382), "13") << "the strength";
    EXPECT_EQ(reader.ReadFile(avatar, 134, top + 386, 185, top + 400), "0") << "the vigour";
    // The pointer on the battle-attribute mark opens the chart beside it, its title in yellow and the first
    // attribute's name in green; the jump's refresh of the modifiers draws it again under the pointer.
    const PngPicture attribute(dir + "/shot_status_attribute.png"), other(dir + "/shot_status_attribute_other.png");
    ASSERT_EQ(attribute.w, 1280) << "shot_status_attribute.png";
    ASSERT_EQ(other.w, 1280) << "shot_status_attribute_other.png";
    const std::array<std::uint8_t, 4> titleLetter{255, 210, 80, 255}, first{140, 220, 80, 255};
    EXPECT_GT(attribute.Near(165, top + 363, 325, top + 385, titleLetter, 60), 200) << "the chart's title";
    EXPECT_GT(attribute.Near(165, top + 393, 240, top + 413, first, 70), 60) << "its first row";
    EXPECT_EQ(avatar.Near(165, top + 363, 325, top + 385, titleLetter, 60), 0) << "no chart before";
    EXPECT_GT(other.Near(165, top + 363, 325, top + 385, titleLetter, 60), 200) << "drawn again after the refresh";
    EXPECT_LT(other.Different(attribute, 158, top + 358, 437, top + 500), 20) << "with the same rows";
    // The ring worn on the last ring finger (its slot's screen square from 57, top + 325): picked up by a
    // click, its slot greys and the ring follows the pointer; a click on its slot puts it back, with no move
    // asked of the server.
    const std::array<std::uint8_t, 4> gold{244, 194, 61, 255};
    const PngPicture ring(dir + "/shot_status_ring.png"), stall(dir + "/shot_status_ring_stall.png");
    ASSERT_EQ(ring.w, 1280) << "shot_status_ring.png";
    ASSERT_EQ(stall.w, 1280) << "shot_status_ring_stall.png";
    EXPECT_GT(avatar.Near(57, top + 325, 89, top + 357, gold, 40), 30) << "the ring in its slot";
    EXPECT_LT(ring.Near(57, top + 325, 89, top + 357, gold, 40), 5) << "its slot greyed";
    EXPECT_GT(ring.Near(400, 630, 442, 672, gold, 40), 30) << "the ring under the pointer";
    EXPECT_GT(stall.Near(57, top + 325, 89, top + 357, gold, 60), 30) << "back in its slot";
    EXPECT_EQ(stall.Near(400, 630, 442, 672, gold, 40), 0) << "and no longer under the pointer";
    EXPECT_TRUE(peer.GameBodies(4054).empty()) << "put back where it was: nothing to ask";
    // The honor tab's rank-battle text, the technic tab's crafting labels, the stats tab's two columns.
    const PngPicture honor(dir + "/shot_status_honor.png"), jobs(dir + "/shot_status_crafts.png"),
        values(dir + "/shot_status_values.png");
    ASSERT_EQ(honor.w, 1280) << "shot_status_honor.png";
    ASSERT_EQ(jobs.w, 1280) << "shot_status_crafts.png";
    ASSERT_EQ(values.w, 1280) << "shot_status_values.png";
    EXPECT_GT(honor.Bright(86, top + 90, 310, top + 160, {200, 200, 200}), 60) << "the rank-battle record";
    EXPECT_EQ(honor.Bright(46, top + 368, 300, top + 500, {200, 200, 200}), 0) << "the avatar tab hidden";
    EXPECT_GT(jobs.Bright(46, top + 86, 200, top + 124, {200, 200, 200}), 60)
        << "the crafting level and experience labels";
    EXPECT_GT(values.Bright(38, top + 60, 240, top + 330, {200, 200, 200}), 300) << "the names column";
    // The list's first lines hold whole numbers, narrower than the decimals further down.
    EXPECT_GT(values.Bright(246, top + 60, 312, top + 330, {200, 200, 200}), 40) << "the values column beside it";
    // From its first line ("STR:", short, at the top), and no line drawn below the list's box (its foot at top + 582).
    EXPECT_GT(values.Bright(38, top + 62, 80, top + 76, {200, 200, 200}), 15) << "the first line at the top";
    // Its values read: STR 13 and an LP regeneration of 4 as the block says, CON 0.
    EXPECT_EQ(reader.ReadFile(values, 245, top + 61, 300, top + 75), "13") << "STR";
    EXPECT_EQ(reader.ReadFile(values, 245, top + 78, 300, top + 92), "0") << "CON";
    EXPECT_EQ(reader.ReadFile(values, 245, top + 163, 300, top + 177), "4") << "LP Regen";
    EXPECT_EQ(values.Bright(80, top + 62, 240, top + 76, {200, 200, 200}), 0) << "a short first name";
    EXPECT_EQ(values.Bright(38, top + 582, 312, 720, {200, 200, 200}), 0) << "nothing below the list";
    // Six notches of the wheel down the list: its lines 17 pixels apart, six up. The walk speed is the 5.50 of
    // the avatar's profile, read with the 5 of the LP the title brings (1500 / 1500, further down the road) and
    // the point of a value the server leaves at 0.00, the physical critical damage rate two lines above it.
    const PngPicture bottom(dir + "/shot_status_values_down.png"), chosenLp(dir + "/shot_status_title_chosen.png");
    ASSERT_EQ(bottom.w, 1280) << "shot_status_values_down.png";
    ASSERT_EQ(chosenLp.w, 1280) << "shot_status_title_chosen.png";
    const auto line = [top](int i) { return top + 61 + (i - 6) * 17; };
    EXPECT_EQ(reader.ReadFile(bottom, 245, line(6), 300, line(6) + 14), "4") << "LP Regen, six lines up";
    ASSERT_TRUE(reader.Learn(chosenLp, 45, top + 114, 130, top + 128, "1500 / 1500")) << "the LP with the title";
    ASSERT_TRUE(reader.Learn(bottom, 245, line(31), 300, line(31) + 14, "0.00")) << "a rate the block leaves out";
    EXPECT_EQ(reader.ReadFile(bottom, 245, line(33), 300, line(33) + 14), "5.50") << "the walk speed";
    EXPECT_GT(bottom.Different(values, 38, top + 60, 312, top + 330), 1000) << "the list scrolled";
    // The title dialog beside it (its left at 327): the hunter's title the server granted reads white as an
    // owned title (not the grey of one not owned).
    const PngPicture titles(dir + "/shot_status_titles.png");
    ASSERT_EQ(titles.w, 1280) << "shot_status_titles.png";
    EXPECT_GT(titles.Near(348, top + 110, 622, top + 330, {40, 46, 66, 255}, 8), 270 * 200 / 2) << "the list's rows";
    EXPECT_GT(titles.Bright(368, top + 88, 470, top + 104, {200, 200, 200}), 15) << "the granted title, owned";
    // Applied: the status window's title line names it, its effect shows in the dialog and the HP panel's
    // maximum is the one the title's bonus brought (1500, after 1000 at the entry).
    const PngPicture chosen(dir + "/shot_status_title_chosen.png");
    ASSERT_EQ(chosen.w, 1280) << "shot_status_title_chosen.png";
    EXPECT_GT(chosen.Bright(150, top + 96, 240, top + 111, {200, 200, 200}), 20)
        << "the title's name in the avatar tab";
    EXPECT_LT(avatar.Bright(150, top + 96, 240, top + 111, {200, 200, 200}), 5) << "no title before";
    EXPECT_GT(chosen.Near(350, top + 370, 620, top + 390, {255, 210, 0, 255}, 95), 40) << "the title's effect";
    EXPECT_LT(titles.Near(350, top + 370, 620, top + 390, {255, 210, 0, 255}, 95), 5)
        << "no effect before a title is chosen";
    // Its apply button, down with the title applied, bears a tick where a flat block stood.
    EXPECT_GE(LikeTheDrawing(chosen, 547, top + 343, 625, top + 361, {242, 242, 238}, "PicTitleApplyDown"), 0.7)
        << "the apply button's tick";
    const PngPicture name(dir + "/shot_status_title_name.png"), entryLine(dir + "/shot_game.png");
    ASSERT_EQ(name.w, 1280) << "shot_status_title_name.png";
    ASSERT_EQ(entryLine.w, 1280) << "shot_game.png";
    EXPECT_GT(name.Near(106, 27, 284, 39, {220, 50, 50, 255}, 60), 150 * 8) << "the LP bar, full";
    EXPECT_GT(name.Different(entryLine, 150, 26, 240, 40), 8) << "1500 / 1500 where 1000 / 1000 stood";
    // Over the avatar's head its plate reads the title in its green before the name, in the party's colour;
    // at the entry the plate had no title.
    const std::array<std::uint8_t, 4> greenTitle{157, 255, 5, 255}, colorParty{81, 231, 190, 255};
    EXPECT_GT(name.Near(525, 230, 707, 265, greenTitle, 50), 150) << "the title over the avatar";
    EXPECT_LT(name.Near(707, 230, 765, 265, greenTitle, 50), 5) << "before the name, not after it";
    EXPECT_GT(name.Near(700, 230, 765, 265, colorParty, 50), 40) << "the avatar's name beside it";
    EXPECT_LT(entryLine.Near(500, 217, 775, 280, greenTitle, 50), 5) << "no title at the entry";
    // The title request the server read: the hunter's title (2), in a request of 6 bytes.
    const std::vector<vyr::netpeer::Bytes> orders = peer.GameBodies(4282);
    ASSERT_EQ(orders.size(), 1u);
    ASSERT_EQ(orders[0].size(), 6u);
    EXPECT_EQ(orders[0][2] | orders[0][3] << 8 | orders[0][4] << 16 | orders[0][5] << 24, 2);
    // The chart tells what each of the five attributes does, each row its name and the effect's text with
    // its value, as the demo's system effects give them.
    std::vector<std::string> rows;
    for (const gui::CTextLayout::SLine& l :
         gui::CTextLayout::Read(gui::CTextLayout::PathBeside(dir + "/shot_status_attribute.png")))
        if (l.window == "CInfoWindowGui" && l.Row())
            rows.push_back(l.text);
    for (const char* effectOne : {"Bloqueo de golpe crítico +5%", "Defensa crítica de energía +5%",
                                  "Penetración física +5%", "Penetración de energía +5%", "Defensa crítica física +5%"})
        EXPECT_NE(std::find_if(rows.begin(), rows.end(),
                               [&](const std::string& row) { return row.ends_with(effectOne); }),
                  rows.end())
            << effectOne;
}
