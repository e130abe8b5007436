// The point shop's page: its root alone, where the touch layout goes.
#include "tools/dialogs/PointShopScriptWriter.h"

#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

bool PointShopScriptWriter::WritePointShop(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 780, 600, 20, 24, 40, 240);
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain").Rect(228, 12, 780, 744).Text("surface_file", "ZinTorShopGui.srf").Text("surface", "srfBack");
    GuiScriptWriter cartSurfaces;
    cartSurfaces.ColourSurface("srfBack", 200, 744, 20, 24, 40, 240);
    GuiScriptWriter cartForm;
    cartForm.Block("dialog", "dlgMain")
        .Rect(23, 12, 200, 744)
        .Text("surface_file", "ZinTorShopCartGui.srf")
        .Text("surface", "srfBack");
    return surfaces.Write(GuiPagePath(folder, "ZinTorShopGui.srf")) &&
           form.Write(GuiPagePath(folder, "ZinTorShopGui.frm")) &&
           cartSurfaces.Write(GuiPagePath(folder, "ZinTorShopCartGui.srf")) &&
           cartForm.Write(GuiPagePath(folder, "ZinTorShopCartGui.frm"));
}

} // namespace vyr_dialogs_tools
