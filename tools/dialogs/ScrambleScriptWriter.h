// The dojo scramble's pages of the demo data: flat colours laid out where the
// scramble's windows look for their components.
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class ScrambleScriptWriter
{
public:
    static bool WriteScrambleSet(const std::string& folder);
    // "ScrambleStatus.srf" and ".frm": the status side dialog's title,
    // minimise and join buttons, timer, both teams' texts, panels and gauges,
    // the five seal panels, and the backgrounds, gauge backs, empty emblem and
    // seal-owner surfaces the dialog draws itself.
    static bool WriteScrambleStatus(const std::string& folder);
    // "ScrambleNotify.frm": the notice movies, the start widget with the
    // guilds and rules, the result widget with its reward boxes; and the
    // notices' movies under flash_cuadros.
    static bool WriteScrambleNotify(const std::string& folder);
};

} // namespace vyr_dialogs_tools
