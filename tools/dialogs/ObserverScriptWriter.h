// Writes the GUI scripts of the game master's observer tools.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class ObserverScriptWriter
{
public:
    // "Observer.rsr" (the bar buttons' faces); "GMSideIcon.srf"/".frm" (the 32 x 32 violet
    // "btnIcon") and "GMSideView.frm" (an empty root); "GMQuickSlot.srf"/".frm"
    // (the bar's back and its thirteen 32 x 32 buttons, one slot of 35 each, each face its colour and a white
    // symbol of what it does);
    // "GMPopup.srf"/".frm" (the popup's back, its button faces and
    // "scbScroll"); "GMPlayerInfo.srf"/".frm" (the name, six label and
    // content rows and "btnExit").
    static bool WriteObserverSet(const std::string& folder);
};

} // namespace vyr_dialogs_tools
