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
};

} // namespace vyr_dialogs_tools
