// Writes the GUI scripts of the private shop window: the owner's and the
// visitor's page, whose six item cells the window makes in code.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class PrivateShopScriptWriter
{
public:
    // "PrivateShop.srf" and "PrivateShop.frm".
    static bool WritePrivateShop(const std::string& folder);
};

} // namespace vyr_dialogs_tools
