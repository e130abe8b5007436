// The dojo's dialogs' pages, written as flat colours where their components
// are expected.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class DojoScriptWriter
{
public:
    static bool WriteDojoSet(const std::string& folder);
    // "DojoAccount.rsr", "DojoInfo.srf" and "DojoInfo.frm": the dojo
    // information window with its two tabs, the information page's captions,
    // values, buttons and notice, and the battle page's duel and challenge
    // sections with their five defender rows.
    static bool WriteDojoInfo(const std::string& folder);
    // "DojoUpgrade.srf" and ".frm": the upgrade window with its name, the
    // level pictures (four shades of gold), the needed and owned amounts on
    // their panels, the rock's slot and the upgrade button.
    static bool WriteDojoUpgrade(const std::string& folder);
    // "Dogi.rsr" (empty), "Dogi.srf" and "Dogi.frm": the uniform window with
    // its preview and palette backgrounds, the row cover, the arrows, OK and cancel.
    static bool WriteDogi(const std::string& folder);
};

} // namespace vyr_dialogs_tools
