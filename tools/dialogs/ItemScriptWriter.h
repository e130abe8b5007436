// Writes the GUI scripts of the item service dialogs at an NPC.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class ItemScriptWriter
{
public:
    static bool WriteItemSet(const std::string& folder);
    // "ItemUpgrade.rsr" and "ItemUpgrade.srf" (empty) and "ItemUpgrade.frm":
    // the title, exit and upgrade buttons, the three slot panels, the
    // information box and the result box with its movie and close button.
    static bool WriteItemUpgrade(const std::string& folder);
};

} // namespace vyr_dialogs_tools
