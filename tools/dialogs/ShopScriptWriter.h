// Writes the GUI scripts of the NPC shop: the ordinary shop's and the
// tournament merchant's, whose faces have the same components.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class ShopScriptWriter
{
public:
    static bool WriteShopSet(const std::string& folder);
    // "<page>.rsr" and "<page>.srf" (empty) and "<page>.frm": the tabs, the
    // six item panels, the page, repair, identify and exit buttons.
    static bool WriteNPCShop(const std::string& folder, const char* page);
    // "TradeCart.srf" and ".frm", and the tournament merchant's
    // "OskaruTradeCart" pair: the cart's back, its exit, money, buy and
    // sell buttons, and the surfaces the cart takes itself (column bars,
    // acceptance locks, count arrows, the money button's focus).
    static bool WriteTradeCart(const std::string& folder);
    // "WarehouseBar.srf" and ".frm": the warehouse bar's page buttons, its
    // all and exit buttons; "Warehouse.frm" (on the 16-slot bag's surfaces)
    // and "WarehouseCommon.frm" (on the main bag's, with its money button):
    // the warehouse pages.
    static bool WriteWarehouse(const std::string& folder);
};

} // namespace vyr_dialogs_tools
