// Writes the GUI scripts of the community target window and the friend
// list in the forms their Create reads, for tests and demo data.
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
    // "FriendList.srf" and "FriendList.frm": the friend and black list
    // window's frame, tabs, column headers, scroll bar and action buttons,
    // and the surfaces of its rows.
    static bool WriteFriendList(const std::string& folder);
};

} // namespace vyr_dialogs_tools
