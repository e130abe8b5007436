#include "tools/dialogs/HudScriptWriter.h"

#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

bool HudScriptWriter::WriteDoRepairSide(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfDoRepairSideIcon", 32, 32, 200, 60, 40);
    surfaces.ColourSurface("srfDoRepairSideIconPulse", 32, 32, 255, 220, 120);
    surfaces.ColourSurface("srfDoRepairSideViewBack", 8, 8, 18, 22, 34, 230);
    GuiScriptWriter icon;
    icon.Block("dialog", "dlgMain")
        .Rect(0, 0, 32, 32)
        .Child("button", "btnIcon")
        .Rect(0, 0, 32, 32)
        .Text("surface_file", "DoRepairSide.srf")
        .Text("surface", "srfDoRepairSideIcon");
    GuiScriptWriter view;
    auto& main = view.Block("dialog", "dlgMain")
                     .Rect(0, 0, 240, 60)
                     .Text("surface_file", "DoRepairSide.srf")
                     .Text("surface", "srfDoRepairSideViewBack");
    main.Child("button", "btnClose").Rect(221, 6, 14, 14);
    main.Child("staticbox", "stbInfo").Rect(6, 6, 200, 40).Text("font_name", "Default").Bool("dynamic", true);
    return surfaces.Write(GuiPagePath(folder, "DoRepairSide.srf")) &&
           icon.Write(GuiPagePath(folder, "DoRepairSideIcon.frm")) &&
           view.Write(GuiPagePath(folder, "DoRepairSideView.frm"));
}

bool HudScriptWriter::WriteHudSet(const std::string& folder)
{
    return WriteDoRepairSide(folder);
}

} // namespace vyr_dialogs_tools
