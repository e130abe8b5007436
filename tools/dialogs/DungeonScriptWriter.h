// The battle-dungeon dialogs' pages, written as flat colours where their
// components are expected.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class DungeonScriptWriter
{
public:
    static bool WriteDungeonSet(const std::string& folder);
    // "QWXJBoardGui.rsr", ".srf" and ".frm": the entry board with its title,
    // explanation, coupon slot on its back picture, stage line and the
    // matching, enter and cancel buttons.
    static bool WriteQWXJBoard(const std::string& folder);
};

} // namespace vyr_dialogs_tools
