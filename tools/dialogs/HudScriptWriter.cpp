/*
 * Writes the forms, surface pages and short movies of the dialogs that stay around the game view:
 * bars, menus, notices, the minimap and the side icons with their views. Each method fills its
 * writers in memory, then writes the files in one chained return, so the first failure stops the
 * rest and gives false. A form finds its surfaces by page name and surface name, which is why the
 * strings in a method must agree with the file names in its return. Drawn pictures are taken from
 * Game.rsr, which is not written here and has to be supplied alongside. WriteHudSet runs the whole
 * group, including a few sets that belong to other writers.
 */
#include "tools/dialogs/HudScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"
#include "tools/dialogs/ObserverScriptWriter.h"
#include "tools/dialogs/RankScriptWriter.h"
#include "tools/dialogs/CashShopScriptWriter.h"
#include "tools/dialogs/QuestScriptWriter.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiPictureWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/guiscript/FlashMovieWriter.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {
// The side views' three-part back: top, middle and bottom of one dark colour.
void SideViewBack(GuiScriptWriter& surfaces, long width, long height)
{
    // The three names are fixed, so a page can hold only one such back. The caller chooses the
    // size of a piece, not of the whole back, and still has to write the page.
    for (const char* part : {"srfDialogBackUp", "srfDialogBackCenter", "srfDialogBackDown"})
        surfaces.ColourSurface(part, width, height, 18, 22, 34, 230);
}

// A 32 x 32 side icon: its button "btnIcon" drawn with the page's surface.
GuiScriptWriter SideIconForm(const std::string& surfaceFile, const std::string& surface)
{
    // Both names are only stored as text: the caller must write a page under surfaceFile that
    // holds this surface. The button fills the dialog, so the whole icon can be pressed.
    GuiScriptWriter icon;
    icon.Block("dialog", "dlgMain")
        .Rect(0, 0, 32, 32)
        .Child("button", "btnIcon")
        .Rect(0, 0, 32, 32)
        .Text("surface_file", surfaceFile)
        .Text("surface_up", surface)
        .Text("font_name", "Default");
    return icon;
}
} // namespace

// Writes the icon and a bare view of 200 x 40, with an empty resource page for the tutorial beside
// them.
bool HudScriptWriter::WriteTutorialSide(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // The surface is a reference into Game.rsr. GameScriptWriter::WriteCommonPages writes that
    // file, so these pages need its output to show a picture.
    PictureSurface(surfaces, "srfTutorialSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicTutorialSide"));
    const GuiScriptWriter icon = SideIconForm("TutorialSideIcon.srf", "srfTutorialSideIcon");
    GuiScriptWriter view;
    view.Block("dialog", "dlgMain").Rect(0, 0, 200, 40);
    return GuiScriptWriter().Write(GuiPagePath(folder, "Tutorial.rsr")) &&
           surfaces.Write(GuiPagePath(folder, "TutorialSideIcon.srf")) &&
           icon.Write(GuiPagePath(folder, "TutorialSideIcon.frm")) &&
           view.Write(GuiPagePath(folder, "TutorialSideView.frm"));
}

// Unlike the other side dialogs, the icon and the view share one page, DoRepairSide.srf, so their
// surfaces collect in one writer.
bool HudScriptWriter::WriteDoRepairSide(const std::string& folder)
{
    GuiScriptWriter surfaces;
    PictureSurface(surfaces, "srfDoRepairSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicRepairSide"));
    // The form does not name the pulse; the icon starts with its resting look.
    PictureSurface(surfaces, "srfDoRepairSideIconPulse", "Game.rsr",
                   GamePictureNamed(GamePictures(), "PicRepairPulse"));
    // Exactly the size of the view, 240 x 60, as the back is a single piece here and not the three
    // parts of SideViewBack.
    surfaces.ColourSurface("srfDoRepairSideViewBack", 240, 60, 18, 22, 34, 230);
    const GuiScriptWriter icon = SideIconForm("DoRepairSide.srf", "srfDoRepairSideIcon");
    GuiScriptWriter view;
    auto& main = view.Block("dialog", "dlgMain")
                     .Rect(0, 0, 240, 60)
                     .Text("surface_file", "DoRepairSide.srf")
                     .Text("surface", "srfDoRepairSideViewBack");
    // Ends at x 235, five texels from the right edge.
    main.Child("button", "btnClose").Rect(221, 6, 14, 14);
    // "dynamic" marks a text that grows with its content, as in the hint views further down, so 40
    // is only the starting height.
    main.Child("staticbox", "stbInfo").Rect(6, 6, 200, 40).Text("font_name", "Default").Bool("dynamic", true);
    return surfaces.Write(GuiPagePath(folder, "DoRepairSide.srf")) &&
           icon.Write(GuiPagePath(folder, "DoRepairSideIcon.frm")) &&
           view.Write(GuiPagePath(folder, "DoRepairSideView.frm"));
}

// Has its own three background pieces instead of SideViewBack, because the names and the middle
// piece's opacity differ.
bool HudScriptWriter::WriteDojoSide(const std::string& folder)
{
    GuiScriptWriter surfaces;
    PictureSurface(surfaces, "srfDojoSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicDojoSide"));
    // The view is as wide as its top piece: wide enough for the war's longest state on one line.
    surfaces.ColourSurface("srfBackgroundTop", 280, 10, 18, 22, 34, 230);
    // Slightly more see-through than the two ends, 210 against 230. The width has to stay equal in
    // the three pieces and in the dialog below.
    surfaces.ColourSurface("srfBackgroundCenter", 280, 10, 18, 22, 34, 210);
    surfaces.ColourSurface("srfBackgroundBottom", 280, 10, 18, 22, 34, 230);
    const GuiScriptWriter icon = SideIconForm("DojoSideIcon.srf", "srfDojoSideIcon");
    GuiScriptWriter view;
    auto& main = view.Block("dialog", "dlgMain").Rect(0, 0, 280, 60);
    main.Child("button", "btnExit").Rect(261, 6, 14, 14);
    // The message ends at x 254, seven texels before the exit button at 261, so a long line does
    // not run under it.
    main.Child("staticbox", "stbMessage").Rect(8, 8, 246, 30).Text("font_name", "Default");
    // The war's pages name a resource file of their own; the demo's has no resources.
    GuiScriptWriter resources;
    return resources.Write(GuiPagePath(folder, "Dogi.rsr")) &&
           surfaces.Write(GuiPagePath(folder, "DojoSideIcon.srf")) &&
           icon.Write(GuiPagePath(folder, "DojoSideIcon.frm")) && view.Write(GuiPagePath(folder, "DojoSideView.frm"));
}

// Writes three things: the notice across the screen, the side icon and the side view. The icon and
// the view each have a page of their own; the notice is text only and needs none.
bool HudScriptWriter::WriteCaution(const std::string& folder)
{
    GuiScriptWriter notice;
    // Above the world, taking no clicks.
    notice.Block("dialog", "dlgMain")
        .Rect(0, 0, 600, 30)
        .Bool("enabled", false)
        .Child("staticbox", "sttOut")
        .Rect(0, 0, 600, 30)
        .Text("font_name", "Default")
        .Number("font_height", 120)
        .Text("text_style", "center");
    GuiScriptWriter iconSurfaces;
    PictureSurface(iconSurfaces, "srfCautionSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicCautionSide"));
    const GuiScriptWriter icon = SideIconForm("CautionSideIcon.srf", "srfCautionSideIcon");
    GuiScriptWriter viewSurfaces;
    // Pieces 10 high for a view of 160, so a piece covers only a strip of it. The width must be
    // the view's, 250.
    SideViewBack(viewSurfaces, 250, 10);
    GuiScriptWriter view;
    auto& main = view.Block("dialog", "dlgMain").Rect(0, 0, 250, 160);
    // The title ends at x 210, which leaves the corner from 229 to 243 to the close button.
    main.Child("staticbox", "stbTitle").Rect(10, 6, 200, 16).Text("font_name", "Default");
    main.Child("button", "btnClose").Rect(229, 6, 14, 14);
    return notice.Write(GuiPagePath(folder, "CautionNotify.frm")) &&
           iconSurfaces.Write(GuiPagePath(folder, "CautionSideIcon.srf")) &&
           icon.Write(GuiPagePath(folder, "CautionSideIcon.frm")) &&
           viewSurfaces.Write(GuiPagePath(folder, "CautionSideView.srf")) &&
           view.Write(GuiPagePath(folder, "CautionSideView.frm"));
}

// Three lines of 17 make up the dialog's height of 51. Each line is created at y 0, so this form
// gives their size and look but not their rows.
bool HudScriptWriter::WriteActionNotify(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 500, 51).Bool("enabled", false);
    // Outlined in black: the lines stand over the world, often on the bright sky.
    for (const char* line : {"stbText1", "stbText2", "stbText3"})
        main.Child("staticbox", line)
            .Rect(0, 0, 500, 17)
            .Text("font_name", "Default")
            .Text("text_style", "center")
            .Number("text_color_red", 255)
            .Number("text_color_green", 230)
            .Number("text_color_blue", 80)
            .Text("text_effect_mode", "outline");
    return form.Write(GuiPagePath(folder, "ActionNotify.frm"));
}

// The gauge lies two texels inside its back on each side: 2 + 496 + 2 = 500 across and 2 + 6 + 2 =
// 10 down. Change the two surfaces and the two rectangles together.
bool HudScriptWriter::WriteExpBar(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfExpBack", 500, 10, 20, 20, 30, 220);
    surfaces.ColourSurface("srfExpGauge", 496, 6, 250, 200, 60);
    GuiScriptWriter form;
    // Where the dialog manager puts it on a 1024 x 768 screen: left of the
    // main menu button, on the bottom edge.
    auto& main = form.Block("dialog", "dlgExpBar")
                     .Rect(483, 758, 500, 10)
                     .Text("surface_file", "ExpBar.srf")
                     .Text("surface", "srfExpBack");
    main.Child("progressbar", "pgbExp")
        .Rect(2, 2, 496, 6)
        .Text("surface_file", "ExpBar.srf")
        .Text("surface", "srfExpGauge");
    return surfaces.Write(GuiPagePath(folder, "ExpBar.srf")) && form.Write(GuiPagePath(folder, "ExpBar.frm"));
}

// Writes the bar's page and form and also the highlight movie, which the skill tree uses as well.
bool HudScriptWriter::WriteQuickSlot(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfQuickSlotBack", 34, 36, 30, 34, 46, 220);
    PictureSurface(surfaces, "srfSlotButtonPrev", "Game.rsr", GamePictureNamed(GamePictures(), "PicSlotPrev"));
    PictureSurface(surfaces, "srfSlotButtonNext", "Game.rsr", GamePictureNamed(GamePictures(), "PicSlotNext"));
    // 292 + 440 + 292 = 1024 centres the dialog, and its bottom edge at 751 lies seven texels
    // above the experience bar, which starts at 758.
    GuiScriptWriter form;
    // Centred above the experience bar on a 1024 x 768 screen.
    auto& main = form.Block("dialog", "dlgMain").Rect(292, 712, 440, 39);
    main.Child("button", "btnSlotPrev")
        .Rect(421, 2, 14, 12)
        .Text("surface_file", "QuickSlot.srf")
        .Text("surface_up", "srfSlotButtonPrev");
    main.Child("button", "btnSlotNext")
        .Rect(421, 25, 14, 12)
        .Text("surface_file", "QuickSlot.srf")
        .Text("surface_up", "srfSlotButtonNext");
    // The row number stands between the two arrows: they cover y 2 to 14 and 25 to 37, the number
    // 12 to 24.
    main.Child("staticbox", "stbNum")
        .Rect(422, 12, 14, 12)
        .Text("font_name", "Default")
        .Text("text_style", "center")
        .Number("text_color_red", 170)
        .Number("text_color_green", 185)
        .Number("text_color_blue", 215);
    // The slots' highlight ("Skill_action.swf", also the skill tree's): a gold ring around the 32-pixel icon
    // that pulses, bright and dim, for as long as it plays.
    constexpr int kRing = 42;
    // Returns one square picture of the ring, four bytes to a pixel. Only the opacity differs
    // between the two pictures, so the ring keeps its colour and place while it pulses.
    const auto ring = [](std::uint8_t alpha) {
        // Filled with zeros, so each pixel the loop skips stays clear.
        std::vector<std::uint8_t> rgba(kRing * kRing * 4, 0);
        for (int y = 0; y < kRing; ++y)
            for (int x = 0; x < kRing; ++x) {
                // The distance to the nearest side, 0 on the outermost pixels and 20 in the middle
                // of the 42.
                const int edge = std::min(std::min(x, y), std::min(kRing - 1 - x, kRing - 1 - y));
                // Keeps distances 2 to 5, a band four pixels thick. The clear middle is 42 - 2 * 6
                // = 30 pixels wide, so the ring overlaps a centred icon of 32 by one pixel on each
                // side.
                if (edge < 2 || edge > 5)
                    continue;
                std::uint8_t* px = &rgba[static_cast<std::size_t>(y * kRing + x) * 4];
                px[0] = 255, px[1] = 210, px[2] = 60, px[3] = alpha;
            }
        return rgba;
    };
    // Six frames a second, so the four frames mapped below give a pulse of about two thirds of a
    // second.
    vyr_guiscript::FlashMovieWriter highlight(kRing, kRing, 6.0f);
    // The order of these calls sets the numbers that Map uses: 0 is the bright ring, 1 the dim
    // one.
    highlight.AddPicture(ring(230));
    highlight.AddPicture(ring(110));
    // Two frames bright, then two dim. The action sits on the last frame, number 3, and jumps back
    // to frame 0, which keeps the movie running. If the map grows, the action has to move to the
    // new last frame.
    highlight.Map({0, 0, 1, 1}).Action(3, "goto 0 1");
    return surfaces.Write(GuiPagePath(folder, "QuickSlot.srf")) && form.Write(GuiPagePath(folder, "QuickSlot.frm")) &&
           highlight.Write((std::filesystem::path(folder) / "flash_cuadros" / "skill_action").string());
}

// Writes the corner button and the menu it belongs to as two forms over one page, MainBtn.srf.
bool HudScriptWriter::WriteMainMenu(const std::string& folder)
{
    GuiScriptWriter surfaces;
    const auto& pictures = GamePictures();
    PictureSurface(surfaces, "srfMainButton", "Game.rsr", GamePictureNamed(pictures, "PicMainMenu"));
    PictureSurface(surfaces, "srfMainButtonDown", "Game.rsr", GamePictureNamed(pictures, "PicMainMenuDown"));
    PictureSurface(surfaces, "srfMainButtonFocus", "Game.rsr", GamePictureNamed(pictures, "PicMainMenuFocus"));
    // 14 rows of 24 plus a margin of 8 give 344. The menu dialog below repeats this height, and
    // the 14 is the number of names in its button list.
    surfaces.ColourSurface("srfMenuBack", 160, 14 * 24 + 8, 18, 22, 34, 235);
    surfaces.ColourSurface("srfMenuButton", 150, 22, 50, 56, 72);
    GuiScriptWriter button;
    // The bottom right corner of a 1024 x 768 screen.
    button.Block("dialog", "dlgMain")
        .Rect(976, 728, 48, 40)
        .Child("button", "btnMain")
        .Rect(0, 0, 48, 40)
        .Text("surface_file", "MainBtn.srf")
        .Text("surface_up", "srfMainButton")
        .Text("surface_down", "srfMainButtonDown")
        .Text("surface_focus", "srfMainButtonFocus");
    GuiScriptWriter menu;
    auto& main = menu.Block("dialog", "dlgMain")
                     .Rect(0, 0, 160, 14 * 24 + 8)
                     .Text("surface_file", "MainBtn.srf")
                     .Text("surface", "srfMenuBack");
    // Counts up inside the Rect call, once for each button, so the order of the names is the order
    // of the rows.
    int row = 0;
    // Rows start at 4, 28, 52 and so on; the fourteenth covers 316 to 338 of the 344. A fifteenth
    // would start at 340 and run past the bottom, so a new entry also needs the 14 raised in the
    // surface and in the dialog.
    for (const char* name :
         {"btnStatus", "btnInven", "btnSkill", "btnQuest", "btnFriendList", "btnCommunity", "btnPartySearch",
          "btnRankBoard", "btnMascot", "btnHelp", "btnSystem", "btnChannelChange", "btnLogin", "btnExit"})
        main.Child("button", name)
            .Rect(5, 4 + 24 * row++, 150, 22)
            .Text("surface_file", "MainBtn.srf")
            .Text("surface_up", "srfMenuButton")
            .Text("font_name", "Default");
    return surfaces.Write(GuiPagePath(folder, "MainBtn.srf")) &&
           button.Write(GuiPagePath(folder, "MainMenuButton.frm")) && menu.Write(GuiPagePath(folder, "MainMenu.frm"));
}

// The page is empty because the buttons name no surface.
bool HudScriptWriter::WriteEscMenu(const std::string& folder)
{
    const GuiScriptWriter surfaces;
    GuiScriptWriter form;
    // The layout's own buttons; the touch panel built in code stands over them.
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 480, 532);
    // A step of 84 leaves 12 texels between buttons 72 high. The fifth covers 424 to 496 of the
    // 532, and 32 + 416 + 32 = 480 centres them.
    int row = 0;
    for (const char* name : {"btnHelp", "btnSystem", "btnChannelChange", "btnLogin", "btnExit"})
        main.Child("button", name).Rect(32, 88 + 84 * row++, 416, 72).Text("font_name", "Default");
    return surfaces.Write(GuiPagePath(folder, "ESCMenu.srf")) && form.Write(GuiPagePath(folder, "ESCMenu.frm"));
}

// Shows a track that fills up and a mouse picture under it, on one back of 160 x 90.
bool HudScriptWriter::WriteInterfaceShake(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfShakeBack", 160, 90, 20, 24, 40, 220);
    surfaces.ColourSurface("srfTrackBack", 140, 12, 40, 40, 50);
    surfaces.ColourSurface("srfTrack", 140, 12, 240, 170, 40);
    surfaces.ColourSurface("srfMouse", 20, 20, 230, 230, 230);
    GuiScriptWriter form;
    // Centred across a 1024 wide screen: 432 + 160 + 432.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(432, 480, 160, 90)
                     .Text("surface_file", "InterfaceShakeGui.srf")
                     .Text("surface", "srfShakeBack");
    main.Child("panel", "pnlTrackBack")
        .Rect(10, 10, 140, 12)
        .Text("surface_file", "InterfaceShakeGui.srf")
        .Text("surface", "srfTrackBack");
    // The value runs from 0 to 20 over 140 texels, so one step is worth 7. The bar lies exactly on
    // its back panel, which is added before it.
    main.Child("progressbar", "pgbTrack")
        .Rect(10, 10, 140, 12)
        .Number("min", 0)
        .Number("max", 20)
        .Text("surface_file", "InterfaceShakeGui.srf")
        .Text("surface", "srfTrack");
    main.Child("flash", "flaMouseBack").Rect(40, 30, 80, 50);
    // A static box used as a picture: it carries a surface and no font. Like the movie added
    // before it, it is centred in the 160: 70 + 20 + 70.
    main.Child("staticbox", "stbMouse")
        .Rect(70, 48, 20, 20)
        .Text("surface_file", "InterfaceShakeGui.srf")
        .Text("surface", "srfMouse");
    return surfaces.Write(GuiPagePath(folder, "InterfaceShakeGui.srf")) &&
           form.Write(GuiPagePath(folder, "InterfaceShakeGui.frm"));
}

// Writes only an empty root, centred across the screen: 212 + 600 + 212 = 1024.
bool HudScriptWriter::WriteGroupNotify(const std::string& folder)
{
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(212, 537, 600, 30);
    return form.Write(GuiPagePath(folder, "GroupNotify.frm"));
}

namespace {

// The level up's words, "¡NIVEL!", in gold letters of 7 rows with a soft orange glow round them, on a
// clear ground: `light` of 1 is the brightest.
std::vector<uint8_t> LevelUpPicture(int width, int height, float light)
{
    // One entry for each letter, seven rows from top to bottom, '#' for ink. The rows of a letter
    // must be equally long, since the drawing loop takes the width from the first row and reads
    // the others up to it. Letters may differ in width: here 1, 5, 3, 5, 5, 5 and 1 columns.
    static const std::vector<std::vector<const char*>> kLetters = {
        {"#", ".", "#", "#", "#", "#", "#"},
        {"#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"},
        {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"},
        {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."},
        {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
        {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},
        {"#", "#", "#", "#", "#", ".", "#"},
    };
    // A mark of the table becomes a square of 8 x 8 pixels, so the letters are 56 pixels high. The
    // glow reaches 4 pixels beyond them.
    constexpr int kCell = 8, kRows = 7, kGlow = 4;
    // The letters are first marked in a mask of the picture's size. The glow needs to know the ink
    // on all sides of a pixel, including rows not yet coloured, so colouring has to wait for a
    // second pass.
    std::vector<bool> ink(size_t(width) * size_t(height), false);
    // Starts at -1 because the loop counts a gap after each letter, and there is none after the
    // last. The seven letters give 25 columns of ink and 6 gaps, 31 in all.
    int columns = -1;
    for (const auto& letter : kLetters)
        columns += int(std::string_view(letter[0]).size()) + 1;
    // Centres the words: for 400 x 80, left is (400 - 31 * 8) / 2 = 76 and top is (80 - 56) / 2 =
    // 12. Both turn negative in a picture too small for the words.
    const int left = (width - columns * kCell) / 2, top = (height - kRows * kCell) / 2;
    int column = 0;
    for (const auto& letter : kLetters) {
        const int wide = int(std::string_view(letter[0]).size());
        for (int row = 0; row < kRows; ++row)
            for (int c = 0; c < wide; ++c)
                if (letter[size_t(row)][c] == '#')
                    for (int y = 0; y < kCell; ++y)
                        for (int x = 0; x < kCell; ++x) {
                            // Column to pixel: the second letter starts at column 2, so its left
                            // edge is 76 + 2 * 8 = 92. The check below drops pixels outside the
                            // picture, so a small picture crops the words and nothing is written
                            // past the mask.
                            const int px = left + (column + c) * kCell + x, py = top + row * kCell + y;
                            if (px >= 0 && px < width && py >= 0 && py < height)
                                ink[size_t(py) * size_t(width) + size_t(px)] = true;
                        }
        // One empty column separates the letters, the same gap that the count above allowed for.
        column += wide + 1;
    }
    // Zeros make each pixel clear until it is coloured, so whatever is neither ink nor glow needs
    // no further step.
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            if (ink[size_t(y) * size_t(width) + size_t(x)]) {
                // Paler at the letters' tops, deeper gold at their feet.
                const float down = float(y - top) / float(kRows * kCell);
                // The light scales the colour and not the opacity: at 0.6 the red falls to about
                // 153 while the letter stays solid. The clamp keeps a light above 1 from wrapping
                // round in the byte.
                p[0] = uint8_t(std::clamp(255.0f * light, 0.0f, 255.0f));
                // Green goes from 236 in the top row to about 167 in the bottom one at full light,
                // and blue from 150 to about 32.
                p[1] = uint8_t(std::clamp((236.0f - 70.0f * down) * light, 0.0f, 255.0f));
                p[2] = uint8_t(std::clamp((150.0f - 120.0f * down) * light, 0.0f, 255.0f));
                p[3] = 255;
                continue;
            }
            // One more than the glow's reach, which stands for "no ink near".
            int nearest = kGlow + 1;
            // Searches the 9 x 9 square round the pixel. The distance is the larger of the two
            // offsets, so the glow has square corners that follow the blocky letters. The work
            // grows with the square of kGlow, for each pixel without ink.
            for (int dy = -kGlow; dy <= kGlow; ++dy)
                for (int dx = -kGlow; dx <= kGlow; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx >= 0 && qx < width && qy >= 0 && qy < height && ink[size_t(qy) * size_t(width) + size_t(qx)])
                        nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
                }
            // The glow's colour is fixed and its opacity carries both the fading and the light,
            // the reverse of the letters above.
            if (nearest <= kGlow) {
                p[0] = 255;
                p[1] = 140;
                p[2] = 20;
                // Falls in even steps: 4/5 right beside a letter, 1/5 at four pixels. At full
                // light the opacity is therefore 120, 90, 60 and 30.
                const float glow = float(kGlow + 1 - nearest) / float(kGlow + 1);
                p[3] = uint8_t(std::clamp(150.0f * light * glow, 0.0f, 255.0f));
            }
        }
    return rgba;
}

} // namespace

// Writes one form, a full-screen root with a movie control, and the movies to be played in it. The
// movies go to "flash_cuadros" below the folder, not to the place GuiPagePath gives for the form.
bool HudScriptWriter::WriteFlashNotify(const std::string& folder)
{
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768).Child("flash", "flaBackground").Rect(0, 0, 1024, 768);
    // The level up's movie: its words brighten for a second and a half.
    vyr_guiscript::FlashMovieWriter levelUp(400, 80, 8.0f);
    // Pictures 0, 1 and 2, from dim to bright; the map below refers to them by these numbers.
    levelUp.AddPicture(LevelUpPicture(400, 80, 0.6f));
    levelUp.AddPicture(LevelUpPicture(400, 80, 0.85f));
    levelUp.AddPicture(LevelUpPicture(400, 80, 1.0f));
    // Twelve frames at 8 a second make 1.5 seconds: up in two steps, four frames at full light,
    // back down, then the dim picture to the end. "MovieEnd" is sent on frame 11, the last; if the
    // map changes in length, this number must follow, or the end comes early or not at all.
    levelUp.Map({0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0}).Action(11, "fscommand MovieEnd");
    // The other notices the fights and the time machine raise: their words in white over a dark band,
    // a second long.
    const auto notice = [&](const char* name, const char* words) {
        vyr_guiscript::GuiPictureWriter picture(400, 80, {20, 24, 40, 200});
        // The dark copy lies two pixels to the right and below the white one and is drawn first,
        // so it shows as a shadow behind the words.
        picture.Caption(words, 202.0f, 42.0f, 40.0f, {0, 0, 0, 200});
        picture.Caption(words, 200.0f, 40.0f, 40.0f, {255, 255, 255, 255});
        vyr_guiscript::FlashMovieWriter movie(400, 80, 8.0f);
        movie.AddPicture(picture.Rgba());
        // One picture held for eight frames at 8 a second, which gives the one second. Frame 7 is
        // the last and reports the end, as in the level up's movie.
        movie.Map(std::vector<int>(8, 0)).Action(7, "fscommand MovieEnd");
        return movie.Write((std::filesystem::path(folder) / "flash_cuadros" / name).string());
    };
    // The form is written first, then the five movies; a failure skips the ones after it.
    return form.Write(GuiPagePath(folder, "FlashNotify.frm")) &&
           levelUp.Write((std::filesystem::path(folder) / "flash_cuadros" / "level_up").string()) &&
           notice("freebattle_start", "¡Duelo!") && notice("rankbattle_round_1", "Asalto 1") &&
           notice("rankbattle_fight", "¡A luchar!") && notice("vur_result_limit_time", "Tiempo agotado");
}

// The surfaces shared by the HP panel and the RP gauge at the character. WriteHpPanel and
// GameScriptWriter::WriteSubGauge both call this and so write the same file with the same content;
// a surface for either belongs here, not in a page written separately under this name.
bool HudScriptWriter::WriteStatusBar(const std::string& folder)
{
    GuiScriptWriter bar;
    bar.ColourSurface("srfHpBack", 300, 104, 18, 22, 34, 200);
    bar.ColourSurface("srfLPGauge", 180, 14, 220, 50, 40);
    bar.ColourSurface("srfEPGauge", 180, 10, 60, 120, 230);
    bar.ColourSurface("srfGaugeBack", 180, 14, 40, 40, 48, 220);
    // One bar for each stock from 0 to 7, turning from orange to yellow as green rises from 120 to
    // 225. The formula passes 255 at a stock of 10, so more stocks would need a smaller step.
    for (int stock = 0; stock <= 7; ++stock)
        bar.ColourSurface("srfNewRPGauge" + std::to_string(stock), 100, 8, 255, 120 + 15 * stock, 40);
    // One back for each possible number of balls, 14 texels to a ball. It starts at 1, as a back
    // for no balls would have no width. The widest, 7 * 14 = 98, is the width of "srfRPBall"
    // below.
    for (int balls = 1; balls <= 7; ++balls)
        bar.ColourSurface("srfRPBallBack" + std::to_string(balls), 14 * balls, 12, 70, 60, 30, 220);
    bar.ColourSurface("srfRPBall", 98, 12, 255, 200, 60);
    // Slightly larger than the avatar's button of 81 x 81 in the HP panel, so its rim shows round
    // it.
    bar.ColourSurface("srfEmergencyEffect", 86, 86, 255, 40, 40, 160);
    bar.ColourSurface("srfEffectNewMail", 30, 20, 255, 255, 120);
    bar.ColourSurface("srfEffectMailFull", 30, 20, 255, 80, 80);
    PictureSurface(bar, "srfPostButton", "Game.rsr", GamePictureNamed(GamePictures(), "PicPostButton"));
    PictureSurface(bar, "srfBattleCombating", "Game.rsr", GamePictureNamed(GamePictures(), "PicFighting"));
    // 26 against the 20 of the panel that shows the fighting mark.
    bar.ColourSurface("srfBattleCombatingFlicker", 26, 26, 255, 120, 60);
    bar.ColourSurface("srfAirPoint", 120, 16, 40, 90, 140, 200);
    return bar.Write(GuiPagePath(folder, "StatusBar.srf"));
}

// Builds the panel from stacked controls: back, gauge and text share nearly the same rectangle and
// are added in that order. Nearly all of its surfaces come from StatusBar.srf, so it writes that
// page itself before its form.
bool HudScriptWriter::WriteHpPanel(const std::string& folder)
{
    const GuiScriptWriter empty;
    GuiScriptWriter form;
    // Takes and returns the block by reference, so it can wrap a Child call and the chain can go
    // on behind it. The explicit return type matters: without it the lambda would return a copy.
    auto surfaced = [](vyr_guiscript::GuiScriptBlock& block, const char* surface) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("surface_file", "StatusBar.srf").Text("surface", surface);
    };
    auto text = [](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("font_name", "Default").Number("font_height", 90);
    };
    // Where the dialog manager puts it, so that the first frame shows it there too.
    auto& main = surfaced(form.Block("dialog", "dlgPcStatus").Rect(5, 0, 300, 104), "srfHpBack");
    main.Child("button", "btnAvatarSelect").Rect(10, 7, 81, 81);
    text(main.Child("staticbox", "sttNickName").Rect(100, 6, 140, 16));
    text(main.Child("staticbox", "sttLevel").Rect(244, 6, 40, 16));
    // Back, gauge and number lie exactly on top of each other.
    surfaced(main.Child("panel", "pnlLPBack").Rect(100, 26, 180, 14), "srfGaugeBack");
    surfaced(main.Child("progressbar", "pgbLP").Rect(100, 26, 180, 14), "srfLPGauge");
    text(main.Child("staticbox", "sttLP").Rect(100, 26, 180, 14)).Text("text_style", "center");
    surfaced(main.Child("progressbar", "pgbEP").Rect(100, 44, 180, 10), "srfEPGauge");
    // Four texels taller than the EP gauge and two higher up, so both are centred on y 49.
    text(main.Child("staticbox", "sttEP").Rect(100, 42, 180, 14)).Text("text_style", "center");
    main.Child("panel", "pnlRPBack").Rect(100, 58, 180, 8);
    // The gauge starts with the surface of stock 0 and is 100 wide like the whole series, while
    // the panel behind it spans 180.
    surfaced(main.Child("progressbar", "pgbRP").Rect(100, 58, 100, 8), "srfNewRPGauge0");
    // Starts with the back for seven balls, whose 98 texels match both this panel and the ball
    // gauge on it.
    surfaced(main.Child("panel", "pnlRPBall").Rect(100, 70, 98, 12), "srfRPBallBack7");
    surfaced(main.Child("progressbar", "pgbRPBall").Rect(100, 70, 98, 12), "srfRPBall");
    main.Child("panel", "pnlAggro").Rect(10, 90, 20, 10);
    text(main.Child("staticbox", "sttTargetAggroPoint").Rect(32, 88, 40, 14));
    // The mail button shows its face in each state; the new-mail and full-box flickers play over it.
    main.Child("button", "btnPostButton")
        .Rect(250, 70, 30, 20)
        .Text("surface_file", "StatusBar.srf")
        .Text("surface_up", "srfPostButton")
        .Text("surface_focus", "srfPostButton")
        .Text("surface_down", "srfPostButton");
    surfaced(main.Child("panel", "pnlBattleCombating").Rect(76, 70, 20, 20), "srfBattleCombating");
    // A second panel on the same spot as the fighting mark; it carries no surface.
    main.Child("panel", "pnlBattleCombatingToolTip").Rect(76, 70, 20, 20);
    surfaced(main.Child("panel", "pnlAirPoint").Rect(100, 86, 120, 16), "srfAirPoint");
    // The two texts divide the 120 texels of the air panel: 40 for the height, 80 for the points.
    text(main.Child("staticbox", "sttAirHeight").Rect(100, 86, 40, 16));
    text(main.Child("staticbox", "sttAirPoint").Rect(140, 86, 80, 16));
    main.Child("panel", "Pn_HpGaugelBg").Rect(284, 70, 14, 20);
    GuiScriptWriter device;
    // Adds the button to the form and its surfaces to `device`. The page name given here must
    // therefore be the one `device` is written under below.
    PictureButton(device, main, "HpGaugel.srf", "Btn_HpGaugelOption", 284, 70, "PicGaugeDevice");
    // Aggro.srf and AirPoint.srf are written empty: the air panel's surface is on StatusBar.srf
    // and the aggro panel names none.
    return WriteStatusBar(folder) && empty.Write(GuiPagePath(folder, "Aggro.srf")) &&
           empty.Write(GuiPagePath(folder, "AirPoint.srf")) && device.Write(GuiPagePath(folder, "HpGaugel.srf")) &&
           form.Write(GuiPagePath(folder, "HP.frm"));
}

// Puts the frame, the marks and the buttons' surfaces on one page. The PictureButton calls add to
// that page while they add to the form, so it can be written only after the last of them.
bool HudScriptWriter::WriteMinimap(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // The frame painted over the map's round edge.
    PictureSurface(surfaces, "srfMiniMapBack", "Game.rsr", GamePictureNamed(GamePictures(), "PicMinimapFrame"));
    surfaces.ColourSurface("srfMiniMapTitleBar", 192, 24, 30, 36, 52, 230);
    surfaces.ColourSurface("srfMarkAvatarMinimap", 12, 12, 255, 255, 255);
    surfaces.ColourSurface("srfNextQuest", 10, 10, 255, 230, 0);
    surfaces.ColourSurface("srfNextQuest_Position", 10, 10, 255, 200, 0);
    surfaces.ColourSurface("srsNextQuestCheck", 10, 10, 120, 255, 120);
    PictureSurface(surfaces, "srfNextQuestArrow", "Game.rsr", GamePictureNamed(GamePictures(), "PicQuestPointer"));
    surfaces.ColourSurface("srfHiddenObject", 10, 10, 200, 120, 255);
    // Five numbered names with one look, so the number alone tells the targets apart.
    for (int n = 1; n <= 5; ++n)
        surfaces.ColourSurface("srfCommonTargetMark_" + std::to_string(n), 10, 10, 255, 60, 200);
    // The three teams' seals look the same here, and so do the three camps below; only the names
    // differ.
    for (const char* seal : {"srfSealMyTeamTeam", "srfSealEnemyTeam", "srfSealNoTeam"})
        surfaces.ColourSurface(seal, 12, 12, 90, 160, 255);
    for (const char* camp : {"srfScrambleCampPartyTeam", "srfScrambleCampMyTeam", "srfScrambleCampEnemyTeam"})
        surfaces.ColourSurface(camp, 8, 8, 120, 200, 255);
    // The x of 1024 - 192 - 10 is 822, which leaves ten texels to the right edge of the screen.
    GuiScriptWriter form;
    // The top right corner of a 1024 x 768 screen, where the dialog manager puts it.
    auto& main = form.Block("dialog", "dlgMain").Rect(1024 - 192 - 10, 0, 192, 183);
    main.Child("staticbox", "stbTitle").Rect(8, 4, 120, 18).Text("font_name", "Default");
    // The map opens unfolded: its unfold button waits hidden until it is folded.
    PictureButton(surfaces, main, "Minimap.srf", "btnMapShow", 150, 4, "PicMinimapUnfold").Bool("visible", false);
    // On the same spot as the unfold button, so the two must take turns: whoever shows one has to
    // hide the other.
    PictureButton(surfaces, main, "Minimap.srf", "btnMapHide", 150, 4, "PicMinimapFold");
    PictureButton(surfaces, main, "Minimap.srf", "btnWorldMap", 170, 4, "PicMinimapWorld");
    PictureButton(surfaces, main, "Minimap.srf", "btnZoomIn", 170, 40, "PicMinimapZoomIn");
    PictureButton(surfaces, main, "Minimap.srf", "btnZoomOut", 170, 60, "PicMinimapZoomOut");
    return surfaces.Write(GuiPagePath(folder, "Minimap.srf")) && form.Write(GuiPagePath(folder, "Minimap.frm"));
}

// An icon and a view, each with its own page. The view's page collects from two places, the
// three-part back and the close button, and is written after both.
bool HudScriptWriter::WriteTolvarSide(const std::string& folder)
{
    GuiScriptWriter iconSurfaces;
    PictureSurface(iconSurfaces, "srfTolvarSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicTolvarSide"));
    PictureSurface(iconSurfaces, "srfTolvarPulse", "Game.rsr", GamePictureNamed(GamePictures(), "PicTolvarPulse"));
    const GuiScriptWriter icon = SideIconForm("TolvarSideIcon.srf", "srfTolvarSideIcon");
    GuiScriptWriter viewSurfaces;
    // 281 is the view's width; the two must stay equal for the back to cover it.
    SideViewBack(viewSurfaces, 281, 20);
    GuiScriptWriter view;
    auto& main = view.Block("dialog", "dlgMain").Rect(0, 0, 281, 120);
    main.Child("staticbox", "stbTitle").Rect(10, 6, 200, 16).Text("font_name", "Default");
    main.Child("staticbox", "stbText").Rect(10, 26, 260, 16).Text("font_name", "Default");
    // The close button wears the drawn cross the market's close button wears.
    PictureButton(viewSurfaces, main, "TolvarSideView.srf", "btnClose", 262, 6, "PicMarketClose");
    return iconSurfaces.Write(GuiPagePath(folder, "TolvarSideIcon.srf")) &&
           icon.Write(GuiPagePath(folder, "TolvarSideIcon.frm")) &&
           viewSurfaces.Write(GuiPagePath(folder, "TolvarSideView.srf")) &&
           view.Write(GuiPagePath(folder, "TolvarSideView.frm"));
}

// Writes one icon and three views. The back's surfaces are built once and written three times,
// because each view has a page under its own name; a change to the back reaches all three.
bool HudScriptWriter::WriteHintSide(const std::string& folder)
{
    GuiScriptWriter surfaces;
    PictureSurface(surfaces, "srfHintSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicHintSide"));
    PictureSurface(surfaces, "srfHintPulse", "Game.rsr", GamePictureNamed(GamePictures(), "PicHintPulse"));
    const GuiScriptWriter icon = SideIconForm("HintSideIcon.srf", "srfHintSideIcon");
    // The help and string hint views: a title, a text that grows, and their buttons.
    GuiScriptWriter viewSurfaces;
    SideViewBack(viewSurfaces, 250, 20);
    GuiScriptWriter help;
    auto& helpMain = help.Block("dialog", "dlgMain").Rect(0, 0, 250, 100);
    helpMain.Child("staticbox", "stbTitle").Rect(10, 6, 200, 16).Text("font_name", "Default");
    helpMain.Child("staticbox", "stbText").Rect(10, 26, 230, 30).Text("font_name", "Default").Bool("dynamic", true);
    // Only the help view has this button. The string view below is otherwise the same form.
    helpMain.Child("button", "btnOpen").Rect(10, 60, 120, 20).Text("font_name", "Default");
    helpMain.Child("button", "btnClose").Rect(229, 6, 14, 14);
    GuiScriptWriter text;
    auto& textMain = text.Block("dialog", "dlgMain").Rect(0, 0, 250, 100);
    textMain.Child("staticbox", "stbTitle").Rect(10, 6, 200, 16).Text("font_name", "Default");
    textMain.Child("staticbox", "stbText").Rect(10, 26, 230, 30).Text("font_name", "Default").Bool("dynamic", true);
    textMain.Child("button", "btnClose").Rect(229, 6, 14, 14);
    // The guide view: its record sizes it, a page or a movie fills it.
    GuiScriptWriter guide;
    auto& guideMain = guide.Block("dialog", "dlgMain").Rect(0, 0, 300, 200);
    // The page and the movie overlap, and the movie covers the whole view, so only one of them is
    // meant to fill it at a time.
    guideMain.Child("htmlbox", "hbxHtml").Rect(5, 5, 290, 175);
    guideMain.Child("flash", "flaFlash").Rect(0, 0, 300, 200);
    guideMain.Child("button", "btnClose").Rect(278, 178, 14, 14);
    return surfaces.Write(GuiPagePath(folder, "HintSideIcon.srf")) &&
           icon.Write(GuiPagePath(folder, "HintSideIcon.frm")) &&
           viewSurfaces.Write(GuiPagePath(folder, "GuideHintSideView.srf")) &&
           guide.Write(GuiPagePath(folder, "GuideHintSideView.frm")) &&
           viewSurfaces.Write(GuiPagePath(folder, "HelpHintSideView.srf")) &&
           help.Write(GuiPagePath(folder, "HelpHintSideView.frm")) &&
           viewSurfaces.Write(GuiPagePath(folder, "StringHintSideView.srf")) &&
           text.Write(GuiPagePath(folder, "StringHintSideView.frm"));
}

// Holds two screens in one window: the list and the content are child dialogs of the same size at
// the same place. What belongs to both, the title, the close button and the petition button, hangs
// on the main dialog.
bool HudScriptWriter::WriteHelpWindow(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // Three looks of one list row, equal in size so that a row does not jump when its state
    // changes.
    surfaces.ColourSurface("srfBgHelpContentItemUp", 244, 20, 40, 46, 66);
    surfaces.ColourSurface("srfBgHelpContentItemDown", 244, 20, 30, 36, 52);
    surfaces.ColourSurface("srfBgHelpContentItemFocus", 244, 20, 60, 70, 96);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 348, 460);
    main.Child("staticbox", "stbTitle").Rect(30, 2, 200, 18).Text("font_name", "Default");
    main.Child("button", "btnClose").Rect(326, 4, 16, 16);
    auto& list = main.Child("dialog", "dlgList").Rect(0, 0, 348, 460);
    list.Child("staticbox", "stbListTopTitle").Rect(20, 40, 300, 18).Text("font_name", "Default");
    list.Child("staticbox", "stbHelpContents").Rect(20, 100, 300, 18).Text("font_name", "Default");
    // Lies exactly over the list, so the two are to be shown in turn.
    auto& content = main.Child("dialog", "dlgContent").Rect(0, 0, 348, 460);
    content.Child("staticbox", "stbContentTopTitleParent").Rect(20, 40, 300, 18).Text("font_name", "Default");
    content.Child("staticbox", "stbContentTopTitleChild").Rect(20, 60, 300, 18).Text("font_name", "Default");
    content.Child("htmlbox", "htmlContent").Rect(20, 90, 308, 320);
    // The button has no text of its own; the static box on the same rectangle carries its label.
    content.Child("button", "btnGoList").Rect(20, 420, 100, 20);
    content.Child("staticbox", "stbGoList").Rect(20, 420, 100, 20).Text("font_name", "Default");
    main.Child("button", "btnRequestPetition").Rect(220, 420, 110, 20).Text("font_name", "Default");
    // The quest writer supplies the list's surfaces, so the help window depends on its output as
    // well as on its own page.
    return surfaces.Write(GuiPagePath(folder, "HelpWindow.srf")) && QuestScriptWriter::WriteListSurfaces(folder) &&
           form.Write(GuiPagePath(folder, "HelpWindow.frm"));
}

// Builds its icon by hand, since SideIconForm makes a single button and this one has three.
bool HudScriptWriter::WriteZRXSide(const std::string& folder)
{
    GuiScriptWriter surfaces;
    PictureSurface(surfaces, "srfZRXNoSeason", "Game.rsr", GamePictureNamed(GamePictures(), "PicCollectionNoSeason"));
    PictureSurface(surfaces, "srfZRXSeason", "Game.rsr", GamePictureNamed(GamePictures(), "PicCollectionSeason"));
    PictureSurface(surfaces, "srfZRXCollect", "Game.rsr", GamePictureNamed(GamePictures(), "PicCollectionDone"));
    GuiScriptWriter icon;
    auto& main = icon.Block("dialog", "dlgMain").Rect(0, 0, 32, 32);
    // The three faces fill the same 32 x 32, one for each state, and none is hidden here; the
    // choice between them is not part of the form.
    for (const auto& [face, surface] :
         {std::pair{"btnZRXSideIconNoSeason", "srfZRXNoSeason"}, std::pair{"btnZRXSideIconSeason", "srfZRXSeason"},
          std::pair{"btnZRXSideIconCollect", "srfZRXCollect"}})
        main.Child("button", face)
            .Rect(0, 0, 32, 32)
            .Text("surface_file", "ZRXSideIcon.srf")
            .Text("surface_up", surface);
    GuiScriptWriter viewSurfaces;
    SideViewBack(viewSurfaces, 290, 20);
    GuiScriptWriter view;
    auto& viewMain = view.Block("dialog", "dlgMain").Rect(0, 0, 290, 100);
    // Adds the cross to the same writer as the back, so both end up in ZRXSideView.srf, the name
    // given here and in the return.
    PictureButton(viewSurfaces, viewMain, "ZRXSideView.srf", "btnClose", 269, 6, "PicMarketClose");
    return surfaces.Write(GuiPagePath(folder, "ZRXSideIcon.srf")) &&
           icon.Write(GuiPagePath(folder, "ZRXSideIcon.frm")) &&
           viewSurfaces.Write(GuiPagePath(folder, "ZRXSideView.srf")) &&
           view.Write(GuiPagePath(folder, "ZRXSideView.frm"));
}

// Stops at the first writer that fails. StatusBar.srf has no entry of its own because WriteHpPanel
// writes it. The pictures and Game.rsr are not part of this set; GameScriptWriter::WriteGameSet
// writes them before it calls this.
bool HudScriptWriter::WriteHudSet(const std::string& folder)
{
    return WriteDoRepairSide(folder) && WriteTutorialSide(folder) && WriteCaution(folder) &&
           WriteActionNotify(folder) && WriteExpBar(folder) && WriteQuickSlot(folder) && WriteMainMenu(folder) &&
           WriteEscMenu(folder) && WriteInterfaceShake(folder) && WriteGroupNotify(folder) &&
           WriteFlashNotify(folder) && WriteDojoSide(folder) && WriteHpPanel(folder) && WriteMinimap(folder) &&
           WriteTolvarSide(folder) && WriteHintSide(folder) && WriteHelpWindow(folder) && WriteZRXSide(folder) &&
           WriteTMQStatus(folder) && WriteTMQReward(folder) && ObserverScriptWriter::WriteObserverSet(folder) &&
           RankScriptWriter::WriteRankBattleSide(folder) && CashShopScriptWriter::WriteCashShopSet(folder);
}

// Lays out the status window from top to bottom: name, quest with its goals, information row,
// points and gauge. Its surfaces come from three sources, plain colours, the sized button and the
// picture buttons, and they gather in one page that is written last.
bool HudScriptWriter::WriteTMQStatus(const std::string& folder)
{
    // Used for each control and for the file itself, so the name in the form cannot drift from the
    // name on disk.
    constexpr const char* kPage = "VURStatus.srf";
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 200, 150, 18, 22, 34, 220);
    surfaces.ColourSurface("srfCouponSlot", 36, 36, 60, 60, 70);
    surfaces.ColourSurface("srfGaugeBack", 184, 10, 20, 20, 30, 220);
    surfaces.ColourSurface("srfGaugeFill", 180, 6, 90, 200, 250);
    surfaces.ColourSurface("srfButtonEffect", 24, 24, 255, 240, 160);
    // The size must be that of the minimize button below, 14 x 14, whose surfaces these are.
    SizedButtonSurfaces(surfaces, 14, 14);
    GuiScriptWriter form;
    auto& main =
        form.Block("dialog", "dlgMain").Rect(0, 0, 200, 150).Text("surface_file", kPage).Text("surface", "srfBack");
    main.Child("staticbox", "stbDialogName").Rect(8, 6, 150, 18).Text("font_name", "Default");
    SizedButton(main, kPage, "btnMinimize", 180, 6, 14, 14);
    main.Child("staticbox", "stbQuest").Rect(8, 32, 120, 14).Text("font_name", "Default");
    PictureButton(surfaces, main, kPage, "btnNextQuest", 176, 32, "PicTMQNextQuest");
    // The title beside its caption, so that a goal and the time left stand above the information's row.
    main.Child("staticbox", "stbQuestTitle").Rect(52, 32, 122, 14).Text("font_name", "Default");
    // Goals stand 14 apart at y 46, 60, 74 and 88. The first two end at 74, just above the
    // information's row at 76.
    for (int i = 1; i <= 4; ++i)
        main.Child("staticbox", "stbQuestAim_" + std::to_string(i))
            .Rect(12, 32 + 14 * i, 182, 14)
            .Text("font_name", "Default");
    main.Child("staticbox", "stbInfo").Rect(8, 76, 110, 14).Text("font_name", "Default");
    PictureButton(surfaces, main, kPage, "btnSenario", 120, 68, "PicTMQScenario");
    PictureButton(surfaces, main, kPage, "btnStageInfo", 150, 68, "PicTMQStageInfo");
    main.Child("staticbox", "stbPoint").Rect(8, 100, 100, 14).Text("font_name", "Default");
    main.Child("staticbox", "stbCurPoint").Rect(160, 100, 34, 14).Text("font_name", "Default");
    // The range of 1000 lies over 180 texels, so one texel stands for between 5 and 6 units and
    // smaller changes may not show.
    main.Child("progressbar", "VURGauge")
        .Rect(10, 118, 180, 6)
        .Number("min", 0)
        .Number("max", 1000)
        .Text("surface_file", kPage)
        .Text("surface", "srfGaugeFill");
    return surfaces.Write(GuiPagePath(folder, kPage)) && form.Write(GuiPagePath(folder, "VURStatus.frm"));
}

// Writes only a form: a full-screen root with two movies and a button, which name no surfaces. The
// three controls start at the corner, so this form gives their sizes and not their final places.
bool HudScriptWriter::WriteTMQReward(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    main.Child("button", "btnConfirm").Rect(0, 0, 120, 40);
    main.Child("flash", "flaBackground").Rect(0, 0, 1024, 300);
    main.Child("flash", "flaResult").Rect(0, 0, 600, 300);
    return form.Write(GuiPagePath(folder, "VURReward.frm"));
}

} // namespace vyr_dialogs_tools
