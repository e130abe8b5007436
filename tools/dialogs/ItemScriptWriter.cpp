// The item service dialogs' scripts, written through the GUI script writer.
#include "tools/dialogs/ItemScriptWriter.h"

#include "tools/guiscript/GuiScriptWriter.h"

namespace vyr_dialogs_tools {

using vyr_guiscript::GuiPagePath;
using vyr_guiscript::GuiScriptWriter;

bool ItemScriptWriter::WriteItemSet(const std::string& folder)
{
    return WriteItemUpgrade(folder);
}

bool ItemScriptWriter::WriteItemUpgrade(const std::string& folder)
{
    GuiScriptWriter form;
    auto& main = form.Block("dialog", "dlgMain").Rect(312, 134, 400, 500);
    main.Child("staticbox", "stbInfoTitle").Rect(16, 8, 300, 20).Text("font_name", "Default");
    main.Child("button", "btnExit").Rect(376, 8, 16, 16);
    main.Child("panel", "pnlUpgradedItemSlot").Rect(184, 60, 32, 32);
    main.Child("panel", "pnlUpgradedStoneSlot").Rect(120, 140, 32, 32);
    main.Child("panel", "pnlUpgradedGuardStoneSlot").Rect(248, 140, 32, 32);
    main.Child("htmlbox", "htmlUpgradeInfo").Rect(16, 200, 368, 230);
    main.Child("button", "btnSelect").Rect(145, 450, 110, 30);
    auto& result = main.Child("dialog", "dlgResult").Rect(100, 150, 200, 160);
    result.Child("flash", "flsResult").Rect(0, 0, 200, 120);
    result.Child("button", "btnClose").Rect(60, 126, 80, 26);
    const GuiScriptWriter empty;
    return empty.Write(GuiPagePath(folder, "ItemUpgrade.rsr")) && empty.Write(GuiPagePath(folder, "ItemUpgrade.srf")) &&
           form.Write(GuiPagePath(folder, "ItemUpgrade.frm"));
}

} // namespace vyr_dialogs_tools
