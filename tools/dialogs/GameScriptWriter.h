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
    // The tutorial's four overlays: focus, example picture, guide text and confirm.
    static bool WriteTutorial(const std::string& folder);
    static bool WriteGameSet(const std::string& folder);
    // "Game.rsr", "GameCommon.srf" (slot marks), "CommonNumber.srf" (time digits,
    // the experience gain's label and digits) and the other shared number and
    // particle pages.
    static bool WriteCommonPages(const std::string& folder);
    static bool WriteObjectClick(const std::string& folder);
    // The information window and its two comparison windows.
    static bool WriteInfoWindow(const std::string& folder);
    // The public notice (600 x 40, "stbPublic") and the territory notice
    // (600 x 90, "mdbText" with a zone font and a sector font).
    static bool WritePublicNotify(const std::string& folder);
    static bool WriteTerritoryNotify(const std::string& folder);
    // The cinematic dialog's 1024 x 768 design: black backdrop and bars, the
    // image frame with the balloon and the name bar, the player's line with
    // four choices and their marker, and the name-bar skins.
    static bool WriteCinematic(const std::string& folder);
    // The sub gauges: "RPCGauge.srf" (cast and guard surfaces), "RPCGauge.frm"
    // (the full-screen "dlgPcStatus" with the RP bar, its back and the guard
    // mark) and "StatusBar.srf" (one RP surface per stock, 0 to 7).
    static bool WriteSubGauge(const std::string& folder);
    // The countdown's root; its digits and colons are in "CommonNumber.srf".
    static bool WriteTimeNotify(const std::string& folder);
    // The side dialogs' tab strip (nine tabs of 40 and two arrows) and its mini form.
    static bool WriteSideDialogControl(const std::string& folder);
    // The result panel (800 x 188): its movie "flaDirection" and message "hbxMessage".
    static bool WriteResultNarration(const std::string& folder);
};

} // namespace vyr_dialogs_tools
