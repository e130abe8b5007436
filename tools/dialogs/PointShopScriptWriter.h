// Writes the GUI scripts of the point shop, whose touch layout is made in code
// over the script's root.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class PointShopScriptWriter
{
public:
    // "ZinTorShopGui.srf" and "ZinTorShopGui.frm": the shop's "dlgMain"; the
    // same pair of "ZinTorShopCartGui" for its cart (its exit and buy buttons), at the shop's left.
    // Also writes the exchange shop's pages.
    static bool WritePointShop(const std::string& folder);
    // "ItemSwap" and "ItemSwapCart": the exchange shop's face (its tabs, six panels, page and repair
    // buttons) and its cart's (its exit and sell buttons).
    static bool WriteExchange(const std::string& folder);
};

} // namespace vyr_dialogs_tools
