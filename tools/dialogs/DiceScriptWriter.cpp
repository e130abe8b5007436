/*
 * Writes the two dice dialogs and the dice movie as generated flat-colour data. WriteDicePages
 * builds one surfaces page and two forms, and both forms name that page through kDicePage, so its
 * surface names and theirs have to agree. WriteDiceMovie paints four dice, spreads them over the
 * frames by the header's frame constants, and attaches the labels and commands that move the movie
 * along. The movie and the flash components on both forms take their size from kMovieSide. A write
 * that fails ends its method with false, and files written before it stay on disk.
 */
#include "tools/dialogs/DiceScriptWriter.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {
constexpr const char* kDicePage = "Dice.srf";
constexpr int kSide = DiceScriptWriter::kMovieSide;

// A die seen from above: a square of the face colour with five dark pips.
std::vector<std::uint8_t> DieFace(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Zero-filled, so the border that the loop skips keeps alpha 0 and the die stands on a clear
    // edge four texels wide.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    // The outer pips mirror each other about the middle: 18 + 46 = 64, the side.
    constexpr int pips[5][2] = {{18, 18}, {46, 18}, {32, 32}, {18, 46}, {46, 46}};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Rows lie one after another, four bytes to a texel: (4, 4) starts at (4 * 64 + 4) * 4
            // = 1040.
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
            if (x < 4 || y < 4 || x >= kSide - 4 || y >= kSide - 4)
                continue;
            bool pip = false;
            // Compares squared distances, 25 being a radius of 5: (21, 22) is 9 + 16 = 25 from the
            // first pip and counts, (22, 22) is 32 and does not.
            for (const auto& c : pips)
                pip = pip || (x - c[0]) * (x - c[0]) + (y - c[1]) * (y - c[1]) <= 25;
            p[0] = pip ? 40 : r;
            p[1] = pip ? 30 : g;
            p[2] = pip ? 30 : b;
            p[3] = 255;
        }
    return rgba;
}

// Holds the surfaces of both forms. The gauge, 196 by 10, is two texels smaller on each side than
// its back of 200 by 14.
GuiScriptWriter DiceSurfaces()
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDiceBack", 280, 110, 34, 30, 52);
    surfaces.ColourSurface("srfItemDiceBack", 280, 100, 34, 30, 52);
    surfaces.ColourSurface("srfDiceExit", 18, 18, 150, 60, 60);
    surfaces.ColourSurface("srfItemSlot", 36, 52, 70, 60, 100);
    surfaces.ColourSurface("srfTimeGaugeBack", 200, 14, 20, 18, 30);
    surfaces.ColourSurface("srfTimeGauge", 196, 10, 90, 200, 120);
    return surfaces;
}

// The three states share one surface, so the button does not change its look when pressed or
// pointed at.
void DiceExit(vyr_guiscript::GuiScriptBlock& main, long x, long y)
{
    main.Child("button", "btnExit")
        .Rect(x, y, 18, 18)
        .Text("surface_file", kDicePage)
        .Text("surface_up", "srfDiceExit")
        .Text("surface_down", "srfDiceExit")
        .Text("surface_focus", "srfDiceExit")
        .Text("text", "X");
}
} // namespace

bool DiceScriptWriter::WriteDicePages(const std::string& folder)
{
    GuiScriptWriter action;
    auto& actionMain = action.Block("dialog", "dlgMain")
                           .Rect(0, 0, 280, 110)
                           .Text("surface_file", kDicePage)
                           .Text("surface", "srfDiceBack");
    actionMain.Child("flash", "flaDice").Rect(12, 24, kSide, kSide);
    TextLine(actionMain, "stbActionDiceExplain", 88, 12, 140);
    TextLine(actionMain, "stbActionDiceExplain2", 88, 30, 180);
    actionMain.Child("staticbox", "stbResultNum").Rect(88, 46, 150, 60).Text("font_name", "Default");
    DiceExit(actionMain, 256, 6);

    GuiScriptWriter item;
    auto& itemMain = item.Block("dialog", "dlgMain")
                         .Rect(0, 0, 280, 100)
                         .Text("surface_file", kDicePage)
                         .Text("surface", "srfItemDiceBack");
    // The die ends at y 68, which leaves the gauge at y 75 clear.
    itemMain.Child("flash", "flaDice").Rect(12, 4, kSide, kSide);
    TextLine(itemMain, "stbAutoDiceExplain", 88, 6, 136);
    itemMain.Child("staticbox", "stbResultNum").Rect(88, 22, 130, 48).Text("font_name", "Default");
    itemMain.Child("progressbar", "TimeGauge")
        .Rect(23, 75, 196, 10)
        .Text("surface_file", kDicePage)
        .Text("surface", "srfTimeGauge");
    DiceExit(itemMain, 258, 0);
    return DiceSurfaces().Write(GuiPagePath(folder, kDicePage)) &&
           action.Write(GuiPagePath(folder, "ActionDice.frm")) && item.Write(GuiPagePath(folder, "ItemDice.frm"));
}

bool DiceScriptWriter::WriteDiceMovie(const std::string& folder)
{
    vyr_guiscript::FlashMovieWriter movie(kSide, kSide, 8.0f);
    const int still = movie.AddPicture(DieFace(235, 235, 235));
    const int spinA = movie.AddPicture(DieFace(250, 200, 80));
    const int spinB = movie.AddPicture(DieFace(120, 180, 250));
    const int settled = movie.AddPicture(DieFace(250, 170, 40));
    // A place in this list is a frame number: one still frame, rolling frames 1 to 10 and settled
    // frames 11 to 14. kRollFrame must stay 1 for the two to agree.
    std::vector<int> frames{still};
    for (int f = kRollFrame; f < kSettleFrame; ++f)
        frames.push_back(f % 2 ? spinA : spinB);
    for (int f = kSettleFrame; f <= kLastFrame; ++f)
        frames.push_back(settled);
    // Frame 10 goes back to frame 7, one past the asking frame 6, so the spin repeats frames 7 to
    // 10 without sending "DiceRoll" again.
    movie.Map(frames)
        .Action(0, "stop")
        .Label(kRollFrame, "gotoAndPlay_roll")
        // Asked once per roll; the die spins on until the number comes.
        .Action(kAskFrame, "fscommand DiceRoll")
        .Action(kSettleFrame - 1, "goto " + std::to_string(kAskFrame + 1) + " 1")
        .Label(kSettleFrame, "gotoAndPlay_play")
        .Label(kSettleFrame, "gotoAndPlay_click")
        .Action(kLastFrame, "fscommand MovieEnd")
        .Action(kLastFrame, "stop");
    return movie.Write((std::filesystem::path(folder) / "flash_cuadros" / "dice_play").string());
}

} // namespace vyr_dialogs_tools
