/*
 * Writes the GUI scripts of the observer's side icon and view, its button bar, a popup list and a
 * player panel, and draws the bar's button pictures. WriteObserverSet runs one file-local writer
 * for each group and stops at the first that fails. The writers share nothing but the target
 * folder; each gathers its pages in memory and writes them at its end. The bar goes further: it
 * writes a PNG for each face, then the resource page naming those files, and last the surfaces and
 * the form. Its button table, colour table and drawing code are tied together by surface name.
 */
#include "tools/dialogs/ObserverScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "tools/guiscript/GuiPictureWriter.h"
#include "tools/dialogs/SizedButtonScript.h"
#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {

// The step from one button to the next: a face of 32 pixels and a gap of 3.
constexpr int kSlot = 35;
// Counts the places on the bar, not the entries of kBarButtons, which has more because several
// buttons share a place.
constexpr int kButtons = 7;

// The surface must also stand in the colour table of WriteQuickSlot, or the form would name a
// surface its page lacks. The slot runs from 0 to kButtons - 1; a higher one would fall off the
// bar's back.
struct SObserverButton {
    const char* name;
    const char* surface;
    int slot;
};
// The main group's buttons share their slots with the tournament group's;
// the portal and the return button stand in both.
constexpr SObserverButton kBarButtons[] = {
    {"btnCharShow", "srfCharShow", 0},     {"btnCharHide", "srfCharHide", 0},
    {"btnOskaru", "srfOskaru", 1},         {"btnPortal", "srfPortal", 2},
    {"btnFreeCamera", "srfFreeCamera", 3}, {"btnNormalCamera", "srfNormalCamera", 3},
    {"btnCameraLoc", "srfCameraLoc", 0},   {"btnCameraMove", "srfCameraMove", 1},
    {"btnPlayerInfo", "srfPlayerInfo", 3}, {"btnMenuShow", "srfMenuShow", 4},
    {"btnMenuHide", "srfMenuHide", 4},     {"btnTournament", "srfTournament", 5},
    {"btnReturn", "srfReturn", 6},
};

// Writes three files: the icon's surface page, the icon's form and the view's form.
bool WriteSide(const std::string& folder)
{
    GuiScriptWriter surfaces;
    PictureSurface(surfaces, "srfGMSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicGMSide"));
    GuiScriptWriter icon;
    // Child returns the new button, so everything chained after it, the second Rect included,
    // belongs to the button and not to the dialog. One surface serves all three looks, so the icon
    // does not change when pressed.
    icon.Block("dialog", "dlgMain")
        .Rect(0, 0, 32, 32)
        .Child("button", "btnIcon")
        .Rect(0, 0, 32, 32)
        .Text("surface_file", "GMSideIcon.srf")
        .Text("surface_up", "srfGMSideIcon")
        .Text("surface_focus", "srfGMSideIcon")
        .Text("surface_down", "srfGMSideIcon");
    GuiScriptWriter view;
    // A bare dialog with no surface and no children; what the view shows is not set by the script.
    view.Block("dialog", "dlgMain").Rect(0, 0, 32, 32);
    return surfaces.Write(GuiPagePath(folder, "GMSideIcon.srf")) && icon.Write(GuiPagePath(folder, "GMSideIcon.frm")) &&
           view.Write(GuiPagePath(folder, "GMSideView.frm"));
}

// A bar button's face: its colour and, in white, the symbol of what it does.
vyr_guiscript::GuiPictureWriter BarFace(const std::string& surface, vyr_guiscript::PictureColour ground)
{
    // Starts as a plain square of the ground colour. The helpers below hold p by reference and
    // draw when called, so the order of the calls is the order of painting.
    vyr_guiscript::GuiPictureWriter p(32, 32, ground);
    constexpr vyr_guiscript::PictureColour ink{255, 255, 255, 255};
    // A standing person. The y axis points down: the head is at 9 and the feet are at 27.
    const auto figure = [&p, &ink] {
        p.Disc(16.0f, 9.0f, 4.0f, ink);
        p.Line(16.0f, 14.0f, 16.0f, 21.0f, 3.0f, ink);
        p.Line(10.0f, 17.0f, 22.0f, 17.0f, 2.0f, ink);
        p.Line(16.0f, 21.0f, 12.0f, 27.0f, 2.0f, ink);
        p.Line(16.0f, 21.0f, 20.0f, 27.0f, 2.0f, ink);
    };
    // A camera: the body's frame, a finder that overlaps its top edge, and the lens centred in the
    // body at (11 + 25) / 2 = 18.
    const auto camera = [&p, &ink] {
        p.Frame(6.0f, 11.0f, 26.0f, 25.0f, 2.0f, 2.0f, ink);
        p.RoundRect(11.0f, 8.0f, 17.0f, 12.0f, 1.0f, ink);
        p.Ring(16.0f, 18.0f, 4.0f, 2.0f, ink);
    };
    const auto bars = [&p, &ink] {
        for (const float y : {10.0f, 16.0f, 22.0f})
            p.Line(9.0f, y, 23.0f, y, 2.5f, ink);
    };
    // Runs from bottom left to top right. Drawn over a symbol, it turns "show" into "hide".
    const auto slash = [&p, &ink] { p.Line(6.0f, 26.0f, 26.0f, 6.0f, 2.5f, ink); };
    // The symbol is picked by the surface's name. A name that matches no branch gives no error and
    // returns the plain ground, so a new button needs a branch here as well as its entries in both
    // tables.
    if (surface == "srfCharShow") {
        figure();
    } else if (surface == "srfCharHide") {
        figure();
        slash();
    } else if (surface == "srfOskaru") {
        // The tournament group: a cup on its foot.
        p.Shape([](float x,
                   float y) { return y >= 8.0f && y <= 17.0f && std::abs(x - 16.0f) <= 7.0f - (y - 8.0f) * 0.45f; },
                ink);
        // The cup narrows from a half width of 7 at y 8 to 7 - 9 * 0.45 = 2.95 at y 17, where this
        // stem takes over.
        p.Line(16.0f, 17.0f, 16.0f, 23.0f, 2.5f, ink);
        p.Line(11.0f, 24.5f, 21.0f, 24.5f, 2.5f, ink);
    } else if (surface == "srfPortal") {
        p.Ring(16.0f, 16.0f, 10.0f, 2.0f, ink);
        p.Ring(16.0f, 16.0f, 5.0f, 2.0f, ink);
    } else if (surface == "srfFreeCamera") {
        camera();
        // A short stroke in each corner, from its outer end towards the camera: the first goes
        // from 3, 3 to 6, 6, the last from 29, 29 to 26, 26. They tell this face from the normal
        // camera's, which is the body alone.
        for (const auto& [x, y, dx, dy] :
             {std::array{3.0f, 3.0f, 1.0f, 1.0f}, std::array{29.0f, 3.0f, -1.0f, 1.0f},
              std::array{3.0f, 29.0f, 1.0f, -1.0f}, std::array{29.0f, 29.0f, -1.0f, -1.0f}})
            p.Line(x, y, x + 3.0f * dx, y + 3.0f * dy, 1.5f, ink);
    } else if (surface == "srfNormalCamera") {
        camera();
    } else if (surface == "srfCameraLoc") {
        // Where the camera stands: a map pin.
        p.Ring(16.0f, 12.0f, 5.5f, 2.0f, ink);
        p.Line(16.0f, 18.0f, 16.0f, 27.0f, 2.0f, ink);
    } else if (surface == "srfCameraMove") {
        p.Line(6.0f, 16.0f, 26.0f, 16.0f, 2.0f, ink);
        p.Line(16.0f, 6.0f, 16.0f, 26.0f, 2.0f, ink);
        // Each row is an arrow's tip and the ends of its two barbs: the left one goes from 6, 16
        // to 10, 12 and to 10, 20.
        for (const auto& [x, y, ax, ay, bx, by] :
             {std::array{6.0f, 16.0f, 10.0f, 12.0f, 10.0f, 20.0f}, std::array{26.0f, 16.0f, 22.0f, 12.0f, 22.0f, 20.0f},
              std::array{16.0f, 6.0f, 12.0f, 10.0f, 20.0f, 10.0f},
              std::array{16.0f, 26.0f, 12.0f, 22.0f, 20.0f, 22.0f}}) {
            p.Line(x, y, ax, ay, 2.0f, ink);
            p.Line(x, y, bx, by, 2.0f, ink);
        }
    } else if (surface == "srfPlayerInfo") {
        // The dot and the stroke below make a letter i.
        p.Disc(16.0f, 8.5f, 2.5f, ink);
        p.Line(16.0f, 14.0f, 16.0f, 25.0f, 3.5f, ink);
    } else if (surface == "srfMenuShow") {
        bars();
    } else if (surface == "srfMenuHide") {
        bars();
        slash();
    } else if (surface == "srfTournament") {
        p.Star(16.0f, 16.5f, 11.0f, 4.5f, ink);
    } else if (surface == "srfReturn") {
        // An arrow to the left; both barbs start at the shaft's end, 8, 16.
        p.Line(24.0f, 16.0f, 8.0f, 16.0f, 2.5f, ink);
        p.Line(8.0f, 16.0f, 14.0f, 10.0f, 2.5f, ink);
        p.Line(8.0f, 16.0f, 14.0f, 22.0f, 2.5f, ink);
    }
    return p;
}

bool WriteQuickSlot(const std::string& folder)
{
    GuiScriptWriter surfaces;
    // 35 * 7 + 3 = 248, which puts the bar at x (1024 - 248) / 2 = 388. The last button spans 212
    // to 244 and so stays on the back.
    const int width = kSlot * kButtons + 3;
    surfaces.ColourSurface("srfGMQuickSlotBack", width, 36, 34, 20, 52, 230);
    // The colours are ints cast to bytes further down, so each must lie in 0 to 255; 256 would
    // silently become 0.
    const std::pair<const char*, std::array<int, 3>> colours[] = {
        {"srfCharShow", {90, 200, 120}},  {"srfCharHide", {40, 120, 70}},     {"srfOskaru", {230, 150, 40}},
        {"srfPortal", {60, 140, 240}},    {"srfFreeCamera", {220, 220, 60}},  {"srfNormalCamera", {150, 150, 40}},
        {"srfCameraLoc", {240, 90, 90}},  {"srfCameraMove", {240, 130, 170}}, {"srfPlayerInfo", {110, 220, 230}},
        {"srfMenuShow", {200, 200, 200}}, {"srfMenuHide", {120, 120, 120}},   {"srfTournament", {250, 200, 90}},
        {"srfReturn", {170, 110, 240}},
    };
    // Each face keeps its colour and shows a white symbol of what it does.
    bool pictures = true;
    // The pictures go below texture/gui, apart from the script pages. An empty folder stands for
    // the current directory.
    const std::filesystem::path root =
        std::filesystem::path(folder.empty() ? std::string(".") : folder) / "texture" / "gui";
    GuiScriptWriter resources;
    for (const auto& [name, rgb] : colours) {
        // substr(3) cuts the "srf": srfCharShow gives the resource CharShow and the file
        // observer_CharShow.png. Each name in the table therefore needs a prefix of three letters.
        const std::string surface = name, file = "observer_" + surface.substr(3) + ".png";
        resources.Resource(surface.substr(3), file);
        surfaces.Surface(surface, "Observer.rsr", surface.substr(3), 0, 0, 32, 32, {0, 0, 32, 32});
        // Once a picture fails, the && skips drawing and writing the rest, though the loop still
        // adds their entries to both pages.
        pictures = pictures && BarFace(surface, {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                                 static_cast<std::uint8_t>(rgb[2]), 255})
                                   .Write((root / file).string());
    }
    // A failed picture or resource page ends the work here, before the surface page and the form
    // that depend on them are written.
    if (!pictures || !resources.Write(GuiPagePath(folder, "Observer.rsr")))
        return false;
    GuiScriptWriter form;
    // Bottom centre of a 1024 x 768 screen, where the dialog manager puts it.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect((1024 - width) / 2, 768 - 36, width, 36)
                     .Text("surface_file", "GMQuickSlot.srf")
                     .Text("surface", "srfGMQuickSlotBack");
    // Slot 3 gives x = 2 + 35 * 3 = 107 for the free camera, the normal camera and the player info
    // alike. The form hides none of the buttons that share a place, so the code behind the bar has
    // to show one at a time.
    for (const SObserverButton& b : kBarButtons)
        main.Child("button", b.name)
            .Rect(2 + kSlot * b.slot, 2, 32, 32)
            .Text("surface_file", "GMQuickSlot.srf")
            .Text("surface_up", b.surface)
            .Text("surface_focus", b.surface)
            .Text("surface_down", b.surface);
    return surfaces.Write(GuiPagePath(folder, "GMQuickSlot.srf")) && form.Write(GuiPagePath(folder, "GMQuickSlot.frm"));
}

// The form holds just the back and the scroll bar. The two row looks are in the page for rows that
// the script itself does not lay out.
bool WritePopup(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfGMPopupBack", 160, 146, 24, 16, 40, 235);
    PictureSurface(surfaces, "srfBtnButtonUp", "Game.rsr", GamePictureNamed(GamePictures(), "PicPopupRow"));
    PictureSurface(surfaces, "srfBtnButtonDown", "Game.rsr", GamePictureNamed(GamePictures(), "PicPopupRowDown"));
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 160, 146)
                     .Text("surface_file", "GMPopup.srf")
                     .Text("surface", "srfGMPopupBack");
    // The bar ends at 142 + 12 = 154 and 16 + 118 = 134, inside the 160 by 146 back; a change of
    // the panel's size has to be carried over here.
    ListScrollBar(main, "scbScroll", 142, 16, 12, 118);
    return surfaces.Write(GuiPagePath(folder, "GMPopup.srf")) && form.Write(GuiPagePath(folder, "GMPopup.frm"));
}

bool WritePlayerInfo(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfGMPlayerInfoBack", 240, 190, 20, 24, 44, 235);
    GuiScriptWriter form;
    // Centred across a 1024 wide screen: (1024 - 240) / 2 = 392.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(392, 200, 240, 190)
                     .Text("surface_file", "GMPlayerInfo.srf")
                     .Text("surface", "srfGMPlayerInfoBack");
    main.Child("staticbox", "stbPlayerName").Rect(10, 6, 200, 18).Text("font_name", "Default");
    main.Child("button", "btnExit").Rect(218, 6, 16, 16);
    // Six rows 24 apart start at 34 and end at 154 + 18 = 172. A seventh would end at 196, below
    // the panel's 190, so the panel and its surface would have to grow first.
    int y = 34;
    for (const char* row : {"stbLevel", "stbRace", "stbClass", "stbRecord", "stbGuild", "stbTeam"}) {
        main.Child("staticbox", row).Rect(10, y, 80, 18).Text("font_name", "Default");
        // The value's name is the label's with "_content" added, as in stbLevel and
        // stbLevel_content, so renaming a label renames its value too. Labels span 10 to 90,
        // values 94 to 234.
        main.Child("staticbox", std::string(row) + "_content").Rect(94, y, 140, 18).Text("font_name", "Default");
        y += 24;
    }
    return surfaces.Write(GuiPagePath(folder, "GMPlayerInfo.srf")) &&
           form.Write(GuiPagePath(folder, "GMPlayerInfo.frm"));
}

} // namespace

// False means that some file could not be written; those finished before it stay on disk, and the
// later groups are not tried.
bool ObserverScriptWriter::WriteObserverSet(const std::string& folder)
{
    return WriteSide(folder) && WriteQuickSlot(folder) && WritePopup(folder) && WritePlayerInfo(folder);
}

} // namespace vyr_dialogs_tools
