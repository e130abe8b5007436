// Writes the GUI scripts of the character status dialogs: the status window
// with its four tabs and the player title dialog.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class StatusScriptWriter
{
public:
    static bool WriteStatusSet(const std::string& folder);
    // "StatusWnd.srf" and "StatusWnd.frm": the frame, the tab bar and the
    // avatar, honor, technic and stats tabs, one root each.
    static bool WriteStatusWindow(const std::string& folder);
    // "playertitle.srf" and "playertitle.frm": the title list's frame, its
    // scroll bar, the apply button and the effect lines.
    static bool WritePlayerTitle(const std::string& folder);
    // "GaugelPCInfoViewer.srf" and "GaugelPCInfoViewer.frm": another
    // player's equipment under its five headings.
    static bool WriteGaugelPCInfoViewer(const std::string& folder);
};

} // namespace vyr_dialogs_tools
