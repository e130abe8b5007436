// The travel dialogs' scripts, written through the GUI script writer.
#include "tools/dialogs/TravelScriptWriter.h"

#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

bool TravelScriptWriter::WriteTravelSet(const std::string& folder)
{
    return WriteWorldMap(folder) && WritePortal(folder);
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
