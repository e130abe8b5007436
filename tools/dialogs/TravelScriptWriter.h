// Writes the GUI scripts of the travel dialogs: the world map's page and form.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class TravelScriptWriter
{
public:
    static bool WriteTravelSet(const std::string& folder);
    // "WorldMap.srf" (the full-screen back) and "WorldMap.frm": the root over
    // the whole 1024 x 768 screen, the exit button, the title and level lines,
    // and the transparency slider with its label.
    static bool WriteWorldMap(const std::string& folder);
    // "Portal.rsr" (empty), "Portal.srf" (the two lands' maps and the six
    // icons) and "Portal.frm": a 512 x 512 map with its exit, the legend and
    // the land's combo box.
    static bool WritePortal(const std::string& folder);
    // "QuickTeleport.rsr" (empty), "QuickTeleport.srf" (the back, panels and buttons) and
    // "QuickTeleport.frm": the title, the ten slot rows inside a scrolled
    // list, its scroll bar and the four buttons.
    static bool WriteQuickTeleport(const std::string& folder);
};

} // namespace vyr_dialogs_tools
