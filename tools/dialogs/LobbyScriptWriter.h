// Writes the GUI scripts of the lobby screens (server farms, channels,
// characters) with the components and surfaces their dialogs look up.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class LobbyScriptWriter
{
public:
    // "gui/ServerSelect.frm" and "gui/ServerSelect.srf" under the folder.
    static bool WriteServerSelect(const std::string& folder);
    // "gui/CharChannelSelect.frm" and "gui/CharChannelSelect.srf".
    static bool WriteChannelSelect(const std::string& folder);
    // "gui/ChannelChange.frm" and "gui/ChannelChange.srf": the in-game channel change.
    static bool WriteChannelChange(const std::string& folder);
    // "gui/CharSelect_Account.frm" and "gui/CharSelect_Account.srf".
    static bool WriteAccount(const std::string& folder);
    // "gui/CharSelect.frm" and "gui/CharSelect.srf", plus the account panel and
    // channel list the selection screen owns.
    static bool WriteCharSelect(const std::string& folder);
    // "gui/CharSelect_CharInfo.frm" and "gui/CharSelect_CharInfo.srf".
    static bool WriteCharInfo(const std::string& folder);
    // "gui/CharSelecter.frm", "gui/CharSelecter.srf" and "gui/CharMakePart.srf".
    static bool WriteCharSelecter(const std::string& folder);
    // "gui/CharMakePart.frm" and "gui/CharMakePart.srf".
    static bool WriteCharMakePart(const std::string& folder);
    // "gui/CharCreate.frm" and "gui/CharCreate.srf", plus the part picker.
    static bool WriteCharCreate(const std::string& folder);
    // "gui/CharCreate_Race.frm", "gui/CharCreate_Class.frm" and "gui/CharCreate_Explain.srf".
    static bool WriteCharExplain(const std::string& folder);
};

} // namespace vyr_dialogs_tools
