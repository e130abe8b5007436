// The auction house's page: flat colours and the marks' pictures for every
// look the window builds in code, and its one scripted component, "dlgMain",
// 780 by 680.
#include "tools/dialogs/MarketScriptWriter.h"

#include "tools/dialogs/GamePictureSet.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>
#include <utility>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {

constexpr const char* kMarketPage = "Market.srf";

// A button's looks of one size: up, focus, down (both spellings) and disabled.
void MarketButtonLooks(GuiScriptWriter& s, const std::string& stem, long w, long h, int r, int g, int b)
{
    s.ColourSurface(stem + "Up", w, h, r, g, b);
    s.ColourSurface(stem + "Foc", w, h, r + 30, g + 30, b + 30);
    s.ColourSurface(stem + "Focus", w, h, r + 30, g + 30, b + 30);
    s.ColourSurface(stem + "Down", w, h, r / 2, g / 2, b / 2);
    s.ColourSurface(stem + "Dwon", w, h, r / 2, g / 2, b / 2);
    s.ColourSurface(stem + "Dis", w, h, 60, 60, 66);
    s.ColourSurface(stem + "Disable", w, h, 60, 60, 66);
}

// The same looks drawn by the game's pictures: `picture` up, with "Focus" and "Down" after it for those
// looks, and `disabled` disabled.
void MarketPictureLooks(GuiScriptWriter& s, const std::string& stem, const std::string& picture,
                        const std::string& disabled)
{
    for (const auto& [look, state] : {std::pair{"Up", ""}, std::pair{"Foc", "Focus"}, std::pair{"Focus", "Focus"},
                                      std::pair{"Down", "Down"}, std::pair{"Dwon", "Down"}})
        PictureSurface(s, stem + look, "Game.rsr", GamePictureNamed(GamePictures(), picture + state));
    for (const char* look : {"Dis", "Disable"})
        PictureSurface(s, stem + look, "Game.rsr", GamePictureNamed(GamePictures(), disabled));
}

} // namespace

bool MarketScriptWriter::WriteMarket(const std::string& folder)
{
    GuiScriptWriter s;
    s.ColourSurface("srfBack", 780, 680, 20, 24, 38, 245);
    MarketButtonLooks(s, "srfButtonColorBig", 99, 29, 60, 110, 170);
    MarketButtonLooks(s, "srfButtonMid", 88, 24, 46, 56, 84);
    MarketButtonLooks(s, "srfButtonShot", 61, 24, 46, 56, 84);
    // The page arrows and the combo boxes' buttons show their marks (the close button is the common page's).
    MarketPictureLooks(s, "srfButtonColorMid", "PicMarketColorButton", "PicMarketColorButtonDisable");
    for (const auto& [stem, picture] :
         {std::pair{"srfArrowNextLeft", "PicMarketFirst"}, std::pair{"srfArrowLeft", "PicMarketPrev"},
          std::pair{"srfArrowRight", "PicMarketNext"}, std::pair{"srfArrowNextRight", "PicMarketLast"},
          std::pair{"srfcbbButton", "PicMarketDropDown"}})
        MarketPictureLooks(s, stem, picture, std::string(picture) + "Disable");
    for (const char* part : {"Left", "Mid", "Right"}) {
        const long w = std::string(part) == "Mid" ? 74 : 4;
        s.ColourSurface(std::string("srfCategory") + part + "Up", w, 26, 40, 48, 72);
        s.ColourSurface(std::string("srfCategory") + part + "Down", w, 26, 80, 100, 150);
        s.ColourSurface(std::string("srfCategory") + part + "Foc", w, 26, 56, 68, 100);
    }
    s.ColourSurface("srfCategoryLine", 752, 2, 80, 100, 150);
    s.ColourSurface("srfline", 687, 38, 30, 36, 54);
    s.ColourSurface("srfItemIcon", 36, 36, 44, 50, 70);
    PictureSurface(s, "srfKolda", "Game.rsr", GamePictureNamed(GamePictures(), "PicMarketKolda"));
    s.ColourSurface("srfLastline", 750, 3, 80, 90, 120);
    s.ColourSurface("SelectFocBtn", 687, 40, 255, 255, 255, 40);
    s.ColourSurface("SelectDwonBtn", 687, 40, 90, 160, 255, 90);
    s.ColourSurface("srfStaticMidMidStd", 97, 23, 14, 16, 26);
    s.ColourSurface("srfStaticMidMid", 97, 19, 70, 90, 140);
    s.ColourSurface("srfComboBoxShort", 97, 116, 14, 16, 26);
    s.ColourSurface("srfComboBoxShortEmpty", 97, 70, 14, 16, 26);
    s.ColourSurface("srfComboBoxlong", 97, 439, 14, 16, 26);
    s.ColourSurface("srfComboBoxBig", 197, 60, 14, 16, 26);
    // The page combo's own text box and list mask.
    s.ColourSurface("srfStaticBig", 197, 23, 24, 30, 50);
    s.ColourSurface("srfStaticColorBig", 197, 30, 90, 130, 200);
    s.ColourSurface("srfStaticShot", 38, 22, 14, 16, 26);
    s.ColourSurface("srfStaticKolda", 115, 20, 14, 16, 26);
    s.ColourSurface("srfStaticKoldaDis", 115, 20, 40, 40, 44);
    s.ColourSurface("BuyNotButton", 109, 25, 50, 50, 56);
    // The window's frame: a title band, the body and a foot, each with its edges.
    for (const auto& [row, h] : {std::pair<const char*, long>{"T", 60}, {"M", 570}, {"B", 50}}) {
        const bool body = std::string(row) == "M";
        s.ColourSurface(std::string("srfDialog") + row + "L", 10, h, 70, 84, 120);
        s.ColourSurface(std::string("srfDialog") + row + "M", 760, h, body ? 20 : 30, body ? 24 : 36, body ? 38 : 58);
        s.ColourSurface(std::string("srfDialog") + row + "R", 10, h, 70, 84, 120);
    }
    // The buy page's list panel (it has no top middle piece) and the name field's frame.
    for (const char* edge : {"LT", "RT", "LB", "RB"})
        s.ColourSurface(std::string("srfBackground") + edge, 10, edge[1] == 'T' ? 12 : 10, 70, 84, 120);
    s.ColourSurface("srfBackgroundLM", 10, 449, 70, 84, 120);
    s.ColourSurface("srfBackgroundMM", 747, 449, 26, 31, 48);
    s.ColourSurface("srfBackgroundRM", 10, 449, 70, 84, 120);
    s.ColourSurface("srfBackgroundMB", 747, 10, 70, 84, 120);
    s.ColourSurface("srfStaticBigName", 225, 26, 14, 16, 26);
    // The sell page's panel and the line under its labels.
    s.ColourSurface("srfSellBackgroundLT", 9, 12, 70, 84, 120);
    s.ColourSurface("srfSellBackgroundMT", 745, 12, 70, 84, 120);
    s.ColourSurface("srfSellBackgroundRT", 12, 12, 70, 84, 120);
    s.ColourSurface("srfSellBackgroundLM", 9, 70, 70, 84, 120);
    s.ColourSurface("srfSellBackgroundMM", 754, 70, 26, 31, 48);
    s.ColourSurface("srfSellBackgroundRM", 12, 70, 70, 84, 120);
    s.ColourSurface("srfSellBackgroundLB", 9, 12, 70, 84, 120);
    s.ColourSurface("srfSellBackgroundMB", 745, 12, 70, 84, 120);
    s.ColourSurface("srfSellBackgroundRB", 12, 12, 70, 84, 120);
    s.ColourSurface("srfSellline", 690, 2, 80, 100, 150);

    GuiScriptWriter form;
    form.Block("dialog", "dlgMain")
        .Rect(122, 44, 780, 680)
        .Text("surface_file", kMarketPage)
        .Text("surface", "srfBack");
    return GuiScriptWriter().Write(GuiPagePath(folder, "Market.rsr")) && s.Write(GuiPagePath(folder, kMarketPage)) &&
           form.Write(GuiPagePath(folder, "Market.frm"));
}

} // namespace vyr_dialogs_tools
