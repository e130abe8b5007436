// Writes the GUI scripts of the in-game dialog set: the pages every in-game
// dialog shares and the pages of each dialog of its creation table, in the
// forms their Create reads, for tests and demo data.
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class GameScriptWriter
{
public:
    // Everything the set loads, below folder/gui/; false when a file cannot be written.
    static bool WriteGameSet(const std::string& folder);
    // "Game.rsr", "GameCommon.srf" (slot marks), "CommonNumber.srf" (time digits)
    // and the other shared number and particle pages.
    static bool WriteCommonPages(const std::string& folder);
    static bool WriteObjectClick(const std::string& folder);
};

} // namespace vyr_dialogs_tools
