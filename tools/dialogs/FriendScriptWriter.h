// Writes the GUI scripts of the community target window in the form its
// Create reads, for tests and demo data.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class FriendScriptWriter
{
public:
    // Each writes below folder/gui/; false when a file cannot be written.
    static bool WriteFriendSet(const std::string& folder);
    // "CommuTarget.srf" and "CommuTarget.frm": a small plate with the picked
    // member's name and the list it came from.
    static bool WriteCommuTarget(const std::string& folder);
};

} // namespace vyr_dialogs_tools
