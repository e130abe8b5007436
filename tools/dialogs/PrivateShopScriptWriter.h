// Writes the GUI scripts of the private shop window (the owner's and the
// visitor's page, whose six item cells the window makes in code) and of the
// visitor's cart.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class PrivateShopScriptWriter
{
public:
    // "PrivateShop.srf", "PrivateShop.frm" and the cart's "PrivateShopCart.srf" and "PrivateShopCart.frm".
    static bool WritePrivateShop(const std::string& folder);
};

} // namespace vyr_dialogs_tools
