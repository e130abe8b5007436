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
    // "QWXJNotifyGui.frm" with its six movies, and the stage clear and
    // failure movies (banners: green, gold for a boss, bright gold for the
    // last stage, red for a failure).
    static bool WriteQWXJNotify(const std::string& folder);
    // "QWXJRewardGui.rsr", ".srf" and ".frm": the reward choice with its five
    // member rows, choice buttons and the final layout's exit button.
    static bool WriteQWXJReward(const std::string& folder);
    // "QWXJStatusGui.rsr", ".srf" and ".frm": the status beside the screen.
    static bool WriteQWXJStatus(const std::string& folder);
    // "DeliberationRank.rsr", ".srf" and ".frm": the hourly rank panel, a
    // 120 x 30 purple plate.
    static bool WriteDeliberationRank(const std::string& folder);
};

} // namespace vyr_dialogs_tools
