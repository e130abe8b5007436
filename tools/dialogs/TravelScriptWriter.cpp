// The travel dialogs' scripts, written through the GUI script writer.
#include "tools/dialogs/TravelScriptWriter.h"

#include "tools/guiscript/GuiScriptWriter.h"

#include <string>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

bool TravelScriptWriter::WriteTravelSet(const std::string& folder)
{
    return WriteWorldMap(folder) && WritePortal(folder) && WriteQuickTeleport(folder);
}

bool TravelScriptWriter::WriteQuickTeleport(const std::string& folder)
{
    GuiScriptWriter form;
    auto text = [](vyr_guiscript::GuiScriptBlock& block) -> vyr_guiscript::GuiScriptBlock& {
        return block.Text("font_name", "Default");
    };
    auto& main = form.Block("dialog", "dlgMain").Rect(312, 134, 400, 500);
    text(main.Child("staticbox", "stbTitle").Rect(16, 8, 300, 20));
    main.Child("button", "btnClose").Rect(376, 8, 16, 16);
    auto& clip = main.Child("dialog", "dlgClippingRect").Rect(16, 36, 350, 400);
    auto& list = clip.Child("dialog", "dlgContentsScrolled").Rect(0, 0, 350, 770);
    for (int i = 1; i <= 10; ++i) {
        const int top = (i - 1) * 77;
        const std::string n = std::to_string(i);
        list.Child("button", "btnPanel" + n).Rect(0, top, 350, 72);
        list.Child("panel", "pnlSlotIcon" + n).Rect(8, top + 12, 48, 48);
        text(list.Child("staticbox", "stbPosition" + n).Rect(64, top + 10, 280, 18));
        text(list.Child("staticbox", "stbDate" + n).Rect(64, top + 34, 280, 18));
        text(list.Child("staticbox", "stbEmpty" + n).Rect(64, top + 22, 280, 18));
    }
    text(list.Child("staticbox", "stbDeadPosition").Rect(64, 52, 280, 16));
    text(list.Child("staticbox", "stbDeadDate").Rect(64, 52, 280, 16));
    main.Child("scrollbar", "scbScroll").Rect(372, 36, 14, 400);
    main.Child("button", "btnSave").Rect(16, 450, 110, 30);
    main.Child("button", "btnMove").Rect(142, 450, 110, 30);
    main.Child("button", "btnDelete").Rect(268, 450, 110, 30);
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "QuickTeleport.rsr")) &&
           empty.Write(GuiPagePath(folder, "QuickTeleport.srf")) &&
           form.Write(GuiPagePath(folder, "QuickTeleport.frm"));
}

bool TravelScriptWriter::WritePortal(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfPortalMap", 64, 64, 70, 110, 70, 255);
    surfaces.ColourSurface("srfFearLandPortalMap", 64, 64, 90, 50, 60, 255);
    surfaces.ColourSurface("srfIconStartPoint", 16, 16, 255, 220, 60);
    surfaces.ColourSurface("srfIconStartPointFoc", 16, 16, 255, 250, 160);
    surfaces.ColourSurface("srfIconCampPoint", 16, 16, 80, 200, 255);
    surfaces.ColourSurface("srfIconCampPointFoc", 16, 16, 170, 230, 255);
    surfaces.ColourSurface("srfIconTownPoint", 16, 16, 255, 120, 60);
    surfaces.ColourSurface("srfIconTownPointFoc", 16, 16, 255, 190, 150);
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(256, 128, 512, 512);
    main.Child("button", "btnExit").Rect(488, 8, 16, 16);
    main.Child("staticbox", "sttStartPoint").Rect(36, 480, 100, 16).Text("font_name", "Default");
    main.Child("staticbox", "sttEnablePoint").Rect(176, 480, 140, 16).Text("font_name", "Default");
    main.Child("panel", "pnlStartPoint").Rect(16, 480, 16, 16).Text("surface_file", "Portal.srf").Text("surface", "srfIconStartPoint");
    main.Child("panel", "pnlTownPoint").Rect(140, 480, 16, 16).Text("surface_file", "Portal.srf").Text("surface", "srfIconTownPoint");
    main.Child("panel", "pnlCampPoint").Rect(158, 480, 16, 16).Text("surface_file", "Portal.srf").Text("surface", "srfIconCampPoint");
    main.Child("combobox", "cbbSearchWorld").Rect(16, 8, 160, 20);
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "Portal.rsr")) && surfaces.Write(GuiPagePath(folder, "Portal.srf")) &&
           form.Write(GuiPagePath(folder, "Portal.frm"));
}

bool TravelScriptWriter::WriteWorldMap(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 64, 64, 12, 16, 26, 255);
    // The landmark icon shapes by icon size; each landmark's picture is drawn in its shape.
    const long lados[] = {16, 24, 32, 48};
    for (int i = 0; i < 4; ++i)
        surfaces.ColourSurface("LandMarkSurface_" + std::to_string(i + 1), lados[i], lados[i], 255, 255, 255, 255);
    // The overview's regions that lead into a zone: a pale veil over the region the pointer is on.
    GuiScriptWriter focus;
    for (const char* region : {"srfKelbriWest", "srfKelbriEast", "srfHorlen", "srfOrvaqarocks", "srfGlimGlim",
                               "srfMushNorth", "srfWestland", "srfMushSouth", "srfOrvaqarocksSouth", "srfLuLuMa"})
        focus.ColourSurface(region, 120, 90, 255, 250, 200, 90);
    if (!GuiScriptWriter().Write(GuiPagePath(folder, "WorldMapFocus.rsr")) ||
        !focus.Write(GuiPagePath(folder, "WorldMapFocus.srf")))
        return false;
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(0, 0, 1024, 768);
    main.Child("button", "ExitButton").Rect(0, 0, 16, 16);
    main.Child("staticbox", "stbRegionName").Rect(0, 0, 300, 20).Text("font_name", "Default").Number("font_height", 120);
    main.Child("staticbox", "stbRecommendedLevel").Rect(0, 0, 300, 16).Text("font_name", "Default");
    main.Child("staticbox", "stbTransparency").Rect(0, 0, 140, 16).Text("font_name", "Default");
    main.Child("scrollbar", "scbAlphaScroll").Rect(0, 0, 140, 14);
    return surfaces.Write(GuiPagePath(folder, "WorldMap.srf")) && form.Write(GuiPagePath(folder, "WorldMap.frm"));
}

} // namespace vyr_dialogs_tools
