// The crafting windows' pages: flat colours (its arrow drawn), laid out where the recipe list
// and the crafting window expect their components.
#include "tools/dialogs/CraftScriptWriter.h"

#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

#include <string>
#include <utility>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptBlock;
using vyr_guiscript::GuiScriptWriter;

namespace {

// Both forms name this page in their surface_file entries and WriteCraftSurfaces writes it under
// the same name, so the name is changed here and nowhere else.
constexpr const char* kCraftPage = "QuiboMix.srf";

void CraftTabs(GuiScriptBlock& main)
{
    auto& tabs = main.Child("tabbutton", "tabQuiboMix")
                     .Rect(16, 22, 200, 18)
                     .Text("font_name", "Default")
                     .Number("font_height", 90);
    TabFaces(tabs, kCraftPage, 80);
}

// Returns the new panel's block so that a caller can add to it, as pnlNotify does with its visible
// flag. The surface has to be one that WriteCraftSurfaces puts on the page.
GuiScriptBlock& Panel(GuiScriptBlock& parent, const std::string& name, long x, long y, long w, long h,
                      const char* surface)
{
    return parent.Child("panel", name).Rect(x, y, w, h).Text("surface_file", kCraftPage).Text("surface", surface);
}

} // namespace

// The surfaces are written with the default row size. A failure stops the chain: later pages are
// not written, and those already written stay on disk.
bool CraftScriptWriter::WriteCraftSet(const std::string& folder)
{
    return WriteCraftSurfaces(folder) && WriteRecipeList(folder) && WriteCraft(folder);
}

// The row size reaches only the two srfRecipeSlot surfaces. The other sizes are fixed because they
// repeat rectangles in the two forms, such as 330 x 440 for both dlgMain blocks or 253 x 10 for
// pgbConcent.
bool CraftScriptWriter::WriteCraftSurfaces(const std::string& folder, long rowWidth, long rowHeight)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 330, 440, 24, 30, 40, 240);
    surfaces.ColourSurface("srfListBack", 310, 330, 14, 18, 26, 240);
    surfaces.ColourSurface("srfRecipeSlot", rowWidth, rowHeight, 40, 48, 70, 240);
    surfaces.ColourSurface("srfRecipeSlotFocus", rowWidth, rowHeight, 70, 96, 150, 240);
    surfaces.ColourSurface("srfSlotBack", 36, 36, 60, 66, 90);
    surfaces.ColourSurface("srfResultBack", 36, 36, 90, 80, 40);
    surfaces.ColourSurface("srfLogBack", 298, 96, 12, 14, 22);
    surfaces.ColourSurface("srfBar", 253, 10, 90, 200, 120);
    surfaces.ColourSurface("srfNotify", 298, 20, 30, 36, 56, 200);
    PictureSurface(surfaces, "srfArrow", "Game.rsr", GamePictureNamed(GamePictures(), "PicCraftArrow"));
    surfaces.ColourSurface("srfHitLine", 36, 4, 200, 200, 200);
    TabSurfaces(surfaces);
    // These are the sizes the two forms pass to SizedButton: 16 x 16 for btnClose, 70 x 20 for the
    // filters, 40 x 20 for btnMax and btnCalc, 100 x 24 for btnCreate and btnStop. Keep the list
    // in step with those calls.
    for (const auto& [w, h] : {std::pair{16L, 16L}, std::pair{70L, 20L}, std::pair{40L, 20L}, std::pair{100L, 24L}})
        SizedButtonSurfaces(surfaces, w, h);
    return surfaces.Write(GuiPagePath(folder, kCraftPage));
}

bool CraftScriptWriter::WriteRecipeList(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(90, 110, 330, 440)
                     .Text("surface_file", kCraftPage)
                     .Text("surface", "srfBack");
    auto& recipe = main.Child("dialog", "dlgRecipe").Rect(10, 70, 310, 340);
    // The clip is 296 wide and the scroll bar starts at 296 with a width of 14, which together
    // fill the 310 of dlgRecipe.
    auto& clip = recipe.Child("dialog", "dlgRecipeClip")
                     .Rect(0, 0, 296, 330)
                     .Text("surface_file", kCraftPage)
                     .Text("surface", "srfListBack");
    clip.Child("dialog", "dlgRecipeList").Rect(0, 0, 296, 330);
    ListScrollBar(recipe, "scbScroll", 296, 0, 14, 330);
    auto& empty = main.Child("dialog", "dlgEmptyRecipe").Rect(10, 200, 296, 40);
    TextLine(empty, "stbEmptyRecipe", 0, 12, 296).Bool("visible", false);
    TextLine(main, "stbTitle", 30, 3, 240);
    SizedButton(main, kCraftPage, "btnClose", 308, 4, 16, 16);
    CraftTabs(main);
    // The names count from 1. The buttons stand at x 12, 88, 164 and 240, six pixels apart, and
    // the last ends at 310 inside the 330 wide frame.
    for (int i = 0; i < 4; ++i)
        SizedButton(main, kCraftPage, "btnFilter" + std::to_string(i + 1), 12 + 76L * i, 44, 70, 20, true);
    return form.Write(GuiPagePath(folder, "QuiboMixRecipe.frm"));
}

// The recipe list covers x 90 to 420, so a left edge of 425 puts this window beside it with a gap
// of five pixels.
bool CraftScriptWriter::WriteCraft(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(425, 110, 330, 440)
                     .Text("surface_file", kCraftPage)
                     .Text("surface", "srfBack");
    TextLine(main, "stbTitle", 30, 3, 240);
    CraftTabs(main);
    auto& create = main.Child("dialog", "dlgCreate").Rect(10, 44, 310, 390);
    TextLine(create, "stbTitleCreate", 62, 20, 240);
    TextLine(create, "stbSettingCategory", 10, 56, 200);
    for (int i = 0; i < 5; ++i)
        Panel(create, "pnlStuffSlot" + std::to_string(i), 10 + 58L * i, 76, 36, 36, "srfSlotBack");
    TextLine(create, "stbPreviewCategory", 10, 122, 200);
    // Each column is a result slot, an arrow and a line below the slot. For i = 1 the slot covers
    // x 68 to 104 and the arrow 106 to 126, where the next slot begins.
    for (int i = 0; i < 3; ++i) {
        Panel(create, "pnlPreviewSlot" + std::to_string(i), 10 + 58L * i, 142, 36, 36, "srfResultBack");
        Panel(create, "pnlArrow" + std::to_string(i), 48 + 58L * i, 154, 20, 12, "srfArrow");
        Panel(create, "pnlHitLine" + std::to_string(i), 10 + 58L * i, 180, 36, 4, "srfHitLine");
    }
    TextLine(create, "stbSetKolda", 10, 194, 60);
    // The window gives these two only their tips: the most the materials make, and a number of one's own.
    SizedButton(create, kCraftPage, "btnMax", 80, 192, 40, 20).Text("text", "M\xC3\xA1x");
    SizedButton(create, kCraftPage, "btnCalc", 126, 192, 40, 20).Text("text", "Cant.");
    SizedButton(create, kCraftPage, "btnCreate", 10, 220, 100, 24);
    SizedButton(create, kCraftPage, "btnStop", 120, 220, 100, 24);
    TextLine(create, "stbControlCategory", 10, 250, 200);
    create.Child("progressbar", "pgbConcent")
        .Rect(10, 268, 253, 10)
        .Text("surface_file", kCraftPage)
        .Text("surface", "srfBar");
    TextLine(create, "stbConcentText", 10, 280, 200);
    // The notice starts hidden because it lies over stbConcentText and the foot of the cast bar.
    // It ends at y 296, where the log begins.
    Panel(create, "pnlNotify", 6, 276, 298, 20, "srfNotify").Bool("visible", false);
    create.Child("outputbox", "opbLog").Rect(6, 296, 298, 90).Text("font_name", "Default").Number("font_height", 90);
    for (const char* movie : {"flaFail", "flaSuccess", "flaSuccess2"})
        main.Child("flash", movie).Rect(10, 120, 300, 120);
    return form.Write(GuiPagePath(folder, "QuiboMixCraft.frm"));
}

} // namespace vyr_dialogs_tools
