// Writes the GUI scripts of the item service dialogs at an NPC.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class ItemScriptWriter
{
public:
    static bool WriteItemSet(const std::string& folder);
    // "ItemUpgrade.rsr" and "ItemUpgrade.srf" (empty) and "ItemUpgrade.frm":
    // the title, exit and upgrade buttons, the three slot panels, the
    // information box and the result box with its movie and close button.
    static bool WriteItemUpgrade(const std::string& folder);
    // "ItemChangeBattleAtt.rsr" (empty), "ItemChangeBattleAtt.srf" (the five
    // attribute effects and the item effect in each look) and
    // "ItemChangeBattleAtt.frm": the titles, the effect movie, the
    // information box, the exit and change buttons, the result box.
    static bool WriteItemChangeBattleAttribute(const std::string& folder);
    // "CommercialExtend.srf" (the frame's three parts and the currency
    // icons) and "CommercialExtend.frm": the title, the item button and name,
    // the time and currency rows, the warning panel with its output box, the
    // two question lines and the five buttons.
    static bool WriteCommercialExtend(const std::string& folder);
    // "ItemBindSealingGui.rsr" and ".srf" (empty) and "ItemBindSealingGui.frm":
    // the titles and rule notice, the item, coin and sealed slot panels, the
    // two coin counts, the success movie and the exit and seal buttons.
    static bool WriteItemBindSealing(const std::string& folder);
    // "OptionRestructure.rsr" (empty), "OptionRestructure.srf" (the
    // dialog's back, slot and button faces) and "OptionRestructure.frm": the
    // titles, the target and kit slot panels, the option choice, the current
    // and new option rows and the close, buy and start buttons.
    static bool WriteItemOptionRestructure(const std::string& folder);
};

} // namespace vyr_dialogs_tools
