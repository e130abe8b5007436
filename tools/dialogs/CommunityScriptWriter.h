// Writes the GUI scripts of the community window and its guild page in the
// forms their Create reads, for tests and demo data.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class CommunityScriptWriter
{
public:
    // Each writes below folder/gui/; false when a file cannot be written.
    static bool WriteCommunitySet(const std::string& folder);
    // "Community.srf" and "Community.frm": the frame, its tab, the guild
    // page's buttons, column headers, notice box and scroll bar, and the
    // surfaces the page and its rows paint; "GuildNotice.srf/.frm", the
    // notice window the page opens.
    static bool WriteCommunity(const std::string& folder);
    // "GuildEmblemMaker.rsr" (empty), ".srf" and ".frm": the emblem maker's
    // two rows of part slots with their arrows, the three colour buttons,
    // the preview's place and the 32 palette swatches.
    static bool WriteEmblemMaker(const std::string& folder);
    // "GuildWarehouseBar.srf/.frm", "GuildWarehouse.frm" (on the 32-slot bag's
    // surfaces) and "GuildWarehouseAddon.srf/.frm": the guild warehouse's bar
    // and its pages, the first with its kolda row.
    static bool WriteGuildWarehouse(const std::string& folder);
};

} // namespace vyr_dialogs_tools
