// Writes the GUI scripts of the character status panels (the target panel,
// and what the play loop shows beside it) in the forms their Create reads,
// for tests and demo data.
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class StatusScriptWriter
{
public:
    // Each writes below folder/gui/; false when a file cannot be written.
    // The target panel: its own surface page and its form.
    static bool WriteTargetStatus(const std::string& folder);
    static bool WriteStatusSet(const std::string& folder);
};

} // namespace vyr_dialogs_tools
