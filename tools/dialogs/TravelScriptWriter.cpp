// The travel dialogs' scripts, written through the GUI script writer.
#include "tools/dialogs/TravelScriptWriter.h"

#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

bool TravelScriptWriter::WriteTravelSet(const std::string& folder)
{
    return WriteWorldMap(folder);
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
