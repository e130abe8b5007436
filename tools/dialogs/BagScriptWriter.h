// Writes the pages of the bag windows, the bag bar and the dropped-item marker:
// "BasicBag.srf/.frm" (the main bag with its money row), "<N>Bag.srf/.frm" for
// the capacity windows of 4 to 32 slots, "BagSlot.frm" and "DropItemInfo.srf/.frm".
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class BagScriptWriter
{
public:
    // Everything below folder/gui/; false when a file cannot be written.
    static bool WriteBagSet(const std::string& folder);
    static bool WriteBagWindows(const std::string& folder);
    static bool WriteBagSlot(const std::string& folder);
    static bool WriteDropItemInfo(const std::string& folder);
};

} // namespace vyr_dialogs_tools
