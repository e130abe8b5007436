// Writes the GUI scripts of the cash shop's dialogs in the forms their Create
// reads, for tests and demo data.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class CashShopScriptWriter
{
public:
    // Each writes below folder/gui/; false when a file cannot be written.
    static bool WriteCashShopSet(const std::string& folder);
    // "QMX.rsr" (empty), "QMX.srf" and "QMX.frm": the shop's 570 x 530 frame
    // with its title, search, balances, refresh and page row; the category
    // buttons and product cells are made in code.
    static bool WriteShop(const std::string& folder);
    // "QMXSideIcon.frm" (32 x 32 "btnQMXSideIcon"), "QMXSideView.srf" and
    // "QMXSideView.frm" (200 wide; the title is made in code).
    static bool WriteSide(const std::string& folder);
    // "QMXConfirm.srf" and the four purchase pages: "dlgMain" with the item's
    // "pnlBlackSlot"; their touch panels are made in code.
    static bool WritePurchase(const std::string& folder);
    // "VelmorWarehouse.srf" and "VelmorWarehouse.frm": the warehouse's "dlgMain"; its touch panel is made in code.
    static bool WriteWarehouse(const std::string& folder);
};

} // namespace vyr_dialogs_tools
