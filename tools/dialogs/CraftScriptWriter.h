// Writes the GUI scripts of the crafting windows in the forms their Create
// reads, for tests and demo data.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class CraftScriptWriter
{
public:
    // Each writes below folder/gui/; false when a file cannot be written.
    static bool WriteCraftSet(const std::string& folder);
    // "QuiboMix.srf": the surfaces both windows share, with the recipe rows' at the size given.
    static bool WriteCraftSurfaces(const std::string& folder, long rowWidth = 278, long rowHeight = 67);
    // "QuiboMixRecipe.frm": the frame, its filters and the scrolled recipe list.
    static bool WriteRecipeList(const std::string& folder);
    // "QuiboMixCraft.frm": the recipe's slots, the amount, the cast bar and the log.
    static bool WriteCraft(const std::string& folder);
};

} // namespace vyr_dialogs_tools
