// The bag pages, written through the GUI script writer. The slot geometry is
// the windows' own (32 x 32 on a 40-pixel pitch, four to a row); the forms
// only give the frame around it.
#include "tools/dialogs/BagScriptWriter.h"

#include "tools/dialogs/GamePictureSet.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <tuple>

namespace vyr_dialogs_tools {

namespace {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

// Builds the bag pages in memory and writes them out as pairs of a surface page and a form.
// BagSurfaces and BagFrame must get the same row count and y0, since both work out the height y0 +
// rows * 40 + 10 for themselves and the back has to fit its dialog. WriteBagSet runs the other
// writers in turn and stops at the first failure, leaving the pages already written on disk.
constexpr int kBagWidth = 190;

// A bag window's frame: its back, title and close button; the slots start at y0.
vyr_guiscript::GuiScriptBlock& BagFrame(GuiScriptWriter& form, const std::string& page, int rows, int y0)
{
    // Ten pixels stay free under the last row: four rows from y 61 give 61 + 160 + 10 = 231, eight
    // rows from y 31 give 361.
    const int height = y0 + rows * 40 + 10;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(600, 200, kBagWidth, height)
                     .Text("surface_file", page)
                     .Text("surface", "srfBagBack");
    // The title runs from x 10 to 156, eight pixels short of the close button at 164.
    main.Child("staticbox", "stbTitle")
        .Rect(10, 5, kBagWidth - 44, 20)
        .Text("font_name", "Default")
        .Number("font_height", 110)
        .Number("text_color_red", 230)
        .Number("text_color_green", 220)
        .Number("text_color_blue", 190);
    main.Child("button", "btnBagExit")
        .Rect(kBagWidth - 26, 5, 18, 18)
        .Text("surface_file", page)
        .Text("surface_up", "srfBagExit")
        .Text("surface_down", "srfBagExit");
    return main;
}

void BagSurfaces(GuiScriptWriter& surfaces, int rows, int y0)
{
    surfaces.ColourSurface("srfBagBack", kBagWidth, y0 + rows * 40 + 10, 24, 28, 40, 235);
    PictureSurface(surfaces, "srfBagExit", "Game.rsr", GamePictureNamed(GamePictures(), "PicBagExit"));
    PictureSurface(surfaces, "srfBagKolda", "Game.rsr", GamePictureNamed(GamePictures(), "PicBagKolda"));
    PictureSurface(surfaces, "srfBagDiscard", "Game.rsr", GamePictureNamed(GamePictures(), "PicBagDiscard"));
    PictureSurface(surfaces, "srfBagMenu", "Game.rsr", GamePictureNamed(GamePictures(), "PicBagMenu"));
}

} // namespace

bool BagScriptWriter::WriteBagWindows(const std::string& folder)
{
    {
        GuiScriptWriter surfaces, form;
        BagSurfaces(surfaces, 4, 61);
        // The common warehouse's money row shows it while money is dragged from the bags.
        surfaces.ColourSurface("srfMoneyBtnWayFocus", 100, 22, 240, 200, 60, 110);
        auto& main = BagFrame(form, "BasicBag.srf", 4, 61);
        main.Child("staticbox", "sttKolda")
            .Rect(19, 32, 96, 20)
            .Text("font_name", "Default")
            .Number("font_height", 100)
            .Text("text_style", "right")
            .Number("text_color_red", 240)
            .Number("text_color_green", 210)
            .Number("text_color_blue", 90);
        // std::tuple turns the literals into plain pointers, so entries with names of different
        // lengths still share one type and can stand in one braced list. The 20-pixel buttons land
        // at x 117, 141 and 165, four pixels apart.
        for (const auto& [name, x, surface] :
             {std::tuple{"btnKolda", 119, "srfBagKolda"}, std::tuple{"btnDiscard", 143, "srfBagDiscard"},
              std::tuple{"btnPopupMenu", 167, "srfBagMenu"}})
            main.Child("button", name)
                .Rect(x - 2, 32, 20, 20)
                .Text("surface_file", "BasicBag.srf")
                .Text("surface_up", surface)
                .Text("surface_down", surface);
        // Spans x 17 to 117, around the sum's text and up to the edge of btnKolda, and is as wide
        // as srfMoneyBtnWayFocus.
        main.Child("panel", "pnlKoldaFocus").Rect(17, 30, 100, 24);
        if (!surfaces.Write(GuiPagePath(folder, "BasicBag.srf")) || !form.Write(GuiPagePath(folder, "BasicBag.frm")))
            return false;
    }
    // One page pair per capacity; with no money row the slots start at 31 instead of 61. For 12
    // slots the name is "12Bag", with 3 rows and a height of 31 + 120 + 10 = 161.
    for (int slots = 4; slots <= 32; slots += 4) {
        const std::string name = std::to_string(slots) + "Bag";
        GuiScriptWriter surfaces, form;
        BagSurfaces(surfaces, slots / 4, 31);
        BagFrame(form, name + ".srf", slots / 4, 31);
        if (!surfaces.Write(GuiPagePath(folder, name + ".srf")) || !form.Write(GuiPagePath(folder, name + ".frm")))
            return false;
    }
    return true;
}

bool BagScriptWriter::WriteBagSlot(const std::string& folder)
{
    GuiScriptWriter form;
    // Placed by the dialog manager beside the main menu button.
    form.Block("dialog", "dlgMain").Rect(760, 690, 178, 40);
    return form.Write(GuiPagePath(folder, "BagSlot.frm"));
}

bool BagScriptWriter::WriteDropItemInfo(const std::string& folder)
{
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(0, 0, 32, 32);
    // A writer with nothing added gives an empty surface page, since the marker's form names no
    // surface.
    return GuiScriptWriter().Write(GuiPagePath(folder, "DropItemInfo.srf")) &&
           form.Write(GuiPagePath(folder, "DropItemInfo.frm"));
}

bool BagScriptWriter::WriteBagSet(const std::string& folder)
{
    return WriteBagWindows(folder) && WriteBagSlot(folder) && WriteDropItemInfo(folder);
}

} // namespace vyr_dialogs_tools
