// The wish altar's page, written as flat colours where its components are
// expected.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class AltarScriptWriter
{
public:
    // "Altar.srf" and "Altar.frm": the altar's dark round back with its seven
    // slot frames, a golden light over each slot, the keyword row with its
    // label, input and OK button, and the exit button.
    static bool WriteAltar(const std::string& folder);
    // "ZRXDialog.srf" and "ZRXDialog.frm": the wish creature's two speech
    // lines, each a dark band with its text.
    static bool WriteDjinnLines(const std::string& folder);
    // "ZRXReward.srf" and "ZRXReward.frm": the reward choice with its list
    // back, Back button and scroll bar, the reward's view with its icon place,
    // name, question, OK and Back, and the countdown.
    static bool WriteRewardChoice(const std::string& folder);
};

} // namespace vyr_dialogs_tools
