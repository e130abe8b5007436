// Writes the GUI scripts of the auction house in the forms its Create reads,
// for tests and demo data.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class MarketScriptWriter
{
public:
    // "Market.srf" and "Market.frm" below folder/gui/: the window's "dlgMain"
    // and every surface its code asks for; false when a file cannot be written.
    static bool WriteMarket(const std::string& folder);
};

} // namespace vyr_dialogs_tools
