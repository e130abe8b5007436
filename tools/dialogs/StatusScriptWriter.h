// Writes the GUI scripts of the character status panels and dialogs (the
// target panel and the pets' bars, the status window with its four tabs, the
// player title dialog and another player's equipment) in the forms their
// Create reads, for tests and demo data.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class StatusScriptWriter
{
public:
    // Each writes below folder/gui/; false when a file cannot be written.
    static bool WriteStatusSet(const std::string& folder);
    // The target panel: its own surface page and its form.
    static bool WriteTargetStatus(const std::string& folder);
    // "StatusWnd.srf" and "StatusWnd.frm": the frame, the tab bar and the
    // avatar, honor, technic and stats tabs, one root each.
    static bool WriteStatusWindow(const std::string& folder);
    // "playertitle.srf" and "playertitle.frm": the title list's frame, its
    // scroll bar, the apply button and the effect lines.
    static bool WritePlayerTitle(const std::string& folder);
    // "GaugelPCInfoViewer.srf" and "GaugelPCInfoViewer.frm": another
    // player's equipment under its five headings.
    static bool WriteGaugelPCInfoViewer(const std::string& folder);
    // "PartyMember.srf" and "PartyMember.frm": a party member's gauge with
    // its bars, class icon, marks and warning.
    static bool WritePartyMember(const std::string& folder);
    // "PartyMenu.srf" and "PartyMenu.frm": the party bar's strip, its
    // buttons and the party name.
    static bool WritePartyMenu(const std::string& folder);
    // "Vehicle.rsr", "Vehicle.srf" and "Vehicle.frm": the ride's panel with
    // its get-off button and the fuel gauge.
    static bool WriteVehicle(const std::string& folder);
    // "GaugelMeasureDlg.srf" and "GaugelMeasureDlg.frm": the power reading's
    // scan movies, rate labels and offence/defence box.
    static bool WriteGaugelMeasure(const std::string& folder);
};

} // namespace vyr_dialogs_tools
