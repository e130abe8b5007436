#include "tools/dialogs/ObserverScriptWriter.h"
#include "tools/dialogs/GamePictureSet.h"

#include <array>
#include <utility>

#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

namespace {

constexpr int kSlot = 35;
constexpr int kButtons = 7;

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

bool WriteSide(const std::string& folder)
{
    GuiScriptWriter surfaces;
    PictureSurface(surfaces, "srfGMSideIcon", "Game.rsr", GamePictureNamed(GamePictures(), "PicGMSide"));
    GuiScriptWriter icon;
    icon.Block("dialog", "dlgMain")
        .Rect(0, 0, 32, 32)
        .Child("button", "btnIcon")
        .Rect(0, 0, 32, 32)
        .Text("surface_file", "GMSideIcon.srf")
        .Text("surface_up", "srfGMSideIcon")
        .Text("surface_focus", "srfGMSideIcon")
        .Text("surface_down", "srfGMSideIcon");
    GuiScriptWriter view;
    view.Block("dialog", "dlgMain").Rect(0, 0, 32, 32);
    return surfaces.Write(GuiPagePath(folder, "GMSideIcon.srf")) && icon.Write(GuiPagePath(folder, "GMSideIcon.frm")) &&
           view.Write(GuiPagePath(folder, "GMSideView.frm"));
}

bool WriteQuickSlot(const std::string& folder)
{
    GuiScriptWriter surfaces;
    const int width = kSlot * kButtons + 3;
    surfaces.ColourSurface("srfGMQuickSlotBack", width, 36, 34, 20, 52, 230);
    const std::pair<const char*, std::array<int, 3>> colours[] = {
        {"srfCharShow", {90, 200, 120}},  {"srfCharHide", {40, 120, 70}},     {"srfOskaru", {230, 150, 40}},
        {"srfPortal", {60, 140, 240}},    {"srfFreeCamera", {220, 220, 60}},  {"srfNormalCamera", {150, 150, 40}},
        {"srfCameraLoc", {240, 90, 90}},  {"srfCameraMove", {240, 130, 170}}, {"srfPlayerInfo", {110, 220, 230}},
        {"srfMenuShow", {200, 200, 200}}, {"srfMenuHide", {120, 120, 120}},   {"srfTournament", {250, 200, 90}},
        {"srfReturn", {170, 110, 240}},
    };
    for (const auto& [name, rgb] : colours)
        surfaces.ColourSurface(name, 32, 32, rgb[0], rgb[1], rgb[2]);
    GuiScriptWriter form;
    // Bottom centre of a 1024 x 768 screen, where the dialog manager puts it.
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect((1024 - width) / 2, 768 - 36, width, 36)
                     .Text("surface_file", "GMQuickSlot.srf")
                     .Text("surface", "srfGMQuickSlotBack");
    for (const SObserverButton& b : kBarButtons)
        main.Child("button", b.name)
            .Rect(2 + kSlot * b.slot, 2, 32, 32)
            .Text("surface_file", "GMQuickSlot.srf")
            .Text("surface_up", b.surface)
            .Text("surface_focus", b.surface)
            .Text("surface_down", b.surface);
    return surfaces.Write(GuiPagePath(folder, "GMQuickSlot.srf")) && form.Write(GuiPagePath(folder, "GMQuickSlot.frm"));
}

bool WritePopup(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfGMPopupBack", 160, 146, 24, 16, 40, 235);
    surfaces.ColourSurface("srfBtnButtonUp", 131, 23, 70, 50, 120);
    surfaces.ColourSurface("srfBtnButtonDown", 131, 23, 110, 80, 170);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(0, 0, 160, 146)
                     .Text("surface_file", "GMPopup.srf")
                     .Text("surface", "srfGMPopupBack");
    main.Child("scrollbar", "scbScroll").Rect(142, 16, 12, 118);
    return surfaces.Write(GuiPagePath(folder, "GMPopup.srf")) && form.Write(GuiPagePath(folder, "GMPopup.frm"));
}

bool WritePlayerInfo(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfGMPlayerInfoBack", 240, 190, 20, 24, 44, 235);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain")
                     .Rect(392, 200, 240, 190)
                     .Text("surface_file", "GMPlayerInfo.srf")
                     .Text("surface", "srfGMPlayerInfoBack");
    main.Child("staticbox", "stbPlayerName").Rect(10, 6, 200, 18).Text("font_name", "Default");
    main.Child("button", "btnExit").Rect(218, 6, 16, 16);
    int y = 34;
    for (const char* row : {"stbLevel", "stbRace", "stbClass", "stbRecord", "stbGuild", "stbTeam"}) {
        main.Child("staticbox", row).Rect(10, y, 80, 18).Text("font_name", "Default");
        main.Child("staticbox", std::string(row) + "_content").Rect(94, y, 140, 18).Text("font_name", "Default");
        y += 24;
    }
    return surfaces.Write(GuiPagePath(folder, "GMPlayerInfo.srf")) &&
           form.Write(GuiPagePath(folder, "GMPlayerInfo.frm"));
}

} // namespace

bool ObserverScriptWriter::WriteObserverSet(const std::string& folder)
{
    return GuiScriptWriter().Write(GuiPagePath(folder, "Observer.rsr")) && WriteSide(folder) &&
           WriteQuickSlot(folder) && WritePopup(folder) && WritePlayerInfo(folder);
}

} // namespace vyr_dialogs_tools
