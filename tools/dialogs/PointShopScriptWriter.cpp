// The point shop's page: its root alone, where the touch layout goes.
#include "tools/dialogs/PointShopScriptWriter.h"

#include "tools/guiscript/GuiScriptWriter.h"

#include <string>

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

bool PointShopScriptWriter::WritePointShop(const std::string& folder)
{
    GuiScriptWriter surfaces;
    surfaces.ColourSurface("srfBack", 780, 600, 20, 24, 40, 240);
    GuiScriptWriter form;
    form.Block("dialog", "dlgMain")
        .Rect(228, 12, 780, 744)
        .Text("surface_file", "ZinTorShopGui.srf")
        .Text("surface", "srfBack");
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
           cartForm.Write(GuiPagePath(folder, "ZinTorShopCartGui.frm")) && WriteExchange(folder);
}

bool PointShopScriptWriter::WriteExchange(const std::string& folder)
{
    GuiScriptWriter shopSurfaces;
    shopSurfaces.ColourSurface("srfBack", 340, 476, 20, 24, 40, 240);
    GuiScriptWriter shopForm;
    auto& shop = shopForm.Block("dialog", "dlgMain")
                     .Rect(150, 110, 340, 476)
                     .Text("surface_file", "ItemSwap.srf")
                     .Text("surface", "srfBack");
    // The goods' slots, by name, so that a click can find them.
    for (int k = 0; k < 6; ++k)
        shop.Child("panel", "GoodsSlot" + std::to_string(k)).Rect(22, 67 + 54 * k, 40, 40);
    GuiScriptWriter cartSurfaces;
    cartSurfaces.ColourSurface("srfBack", 200, 476, 20, 24, 40, 240);
    GuiScriptWriter cartForm;
    cartForm.Block("dialog", "dlgMain")
        .Rect(495, 110, 200, 476)
        .Text("surface_file", "ItemSwapCart.srf")
        .Text("surface", "srfBack");
    const GuiScriptWriter empty;
    return shopSurfaces.Write(GuiPagePath(folder, "ItemSwap.srf")) &&
           shopForm.Write(GuiPagePath(folder, "ItemSwap.frm")) &&
           empty.Write(GuiPagePath(folder, "ItemSwapCart.rsr")) &&
           cartSurfaces.Write(GuiPagePath(folder, "ItemSwapCart.srf")) &&
           cartForm.Write(GuiPagePath(folder, "ItemSwapCart.frm"));
}

} // namespace vyr_dialogs_tools
