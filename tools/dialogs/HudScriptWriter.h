// Writes the GUI scripts of the heads-up display's dialogs, in the forms
// their Create reads, for tests and demo data.
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class HudScriptWriter
{
public:
    // Every HUD page below folder/gui/; false when a file cannot be written.
    static bool WriteHudSet(const std::string& folder);
    // "DoRepairSide.srf" (icon, pulse and view back), "DoRepairSideIcon.frm"
    // (32 x 32 "btnIcon") and "DoRepairSideView.frm" ("btnClose" and the
    // self-sizing "stbInfo").
    static bool WriteDoRepairSide(const std::string& folder);
    // "CautionNotify.frm" (600 x 30, "sttOut"), the caution icon's pages
    // ("btnIcon" with its count) and the caution view's (250 x 160, "stbTitle",
    // "btnClose", the three back surfaces).
    static bool WriteCaution(const std::string& folder);
    // "ActionNotify.frm": 500 x 51 with three centred lines "stbText1" to "stbText3".
    static bool WriteActionNotify(const std::string& folder);
    // "ExpBar.srf" and "ExpBar.frm": "dlgExpBar" (500 x 10 at the bottom) with
    // the gauge "pgbExp"; the gain's label and digits are in "CommonNumber.srf".
    static bool WriteExpBar(const std::string& folder);
    // "QuickSlot.srf" and "QuickSlot.frm": "dlgMain" (one row of 12 slots,
    // 440 x 39) with "btnSlotPrev", "btnSlotNext" and the bar number "stbNum".
    static bool WriteQuickSlot(const std::string& folder);
    // "MainBtn.srf", "MainMenuButton.frm" (48 x 40 "btnMain") and "MainMenu.frm"
    // (its fourteen buttons in a column).
    static bool WriteMainMenu(const std::string& folder);
    // "ESCMenu.srf" (empty) and "ESCMenu.frm": 480 x 532 with its five layout buttons.
    static bool WriteEscMenu(const std::string& folder);
    // "InterfaceShakeGui.srf" and ".frm": the gauge "pgbTrack" (range 0 to 20) on
    // "pnlTrackBack", the movie "flaMouseBack" and the cursor mark "stbMouse".
    static bool WriteInterfaceShake(const std::string& folder);
    // "GroupNotify.frm": "dlgMain", 600 x 30; the text box is made in code.
    static bool WriteGroupNotify(const std::string& folder);
    // "FlashNotify.frm": the screen-sized "dlgMain" with the movie "flaBackground".
    static bool WriteFlashNotify(const std::string& folder);
    // "Dogi.rsr" (empty), "DojoSideIcon.srf", "DojoSideIcon.frm" and "DojoSideView.frm"
    // (240 x 60: "btnExit" and "stbMessage").
    static bool WriteDojoSide(const std::string& folder);
    // "StatusBar.srf": the HP panel's gauges, marks and flickers, the RP ball
    // backs 1 to 7 and the RP gauge colours per ball count 0 to 7 (the sub
    // gauge reads those too).
    static bool WriteStatusBar(const std::string& folder);
    // "StatusBar.srf", the empty "Aggro.srf", "AirPoint.srf" and "HpGaugel.srf",
    // and "HP.frm": "dlgPcStatus" (300 x 104) with every component the panel
    // looks up, the portrait button over its 81 x 81 square at (10, 7).
    static bool WriteHpPanel(const std::string& folder);
    // "Minimap.srf" (back, title bar, the avatar, quest, check-point, hidden
    // object, shared-target, seal and scramble marks) and "Minimap.frm":
    // "dlgMain" (192 x 183) with "stbTitle" and its five buttons. The monster,
    // NPC-quest, stone, party and bus marks are in "GameCommon.srf".
    static bool WriteMinimap(const std::string& folder);
    // "TolvarSideIcon.srf"/".frm" (32 x 32 "btnIcon", its pulse) and
    // "TolvarSideView.srf"/".frm" (281 wide: "stbTitle", "stbText", "btnClose").
    static bool WriteTolvarSide(const std::string& folder);
    // "HintSideIcon.srf" (icon and pulse) and "HintSideIcon.frm": 32 x 32 "btnIcon" with its count;
    // the help and string hint views' pages.
    static bool WriteHintSide(const std::string& folder);
    // "HelpWindow.srf" (the topic buttons' surfaces), "HelpWindow.frm" ("dlgMain"
    // with "dlgList", "dlgContent" and its "htmlContent", the titles and buttons)
    // and "QuestList.srf" (the category lines' expand and reduce buttons).
    static bool WriteHelpWindow(const std::string& folder);
    // "ZRXSideIcon.srf"/".frm" (32 x 32 "dlgMain" with its three faces) and
    // "ZRXSideView.srf"/".frm" (290 wide: "btnClose" and the three-part back).
    static bool WriteZRXSide(const std::string& folder);
    // "VURStatus.srf" (the coupon slot, the gauge's back and fill, the buttons' pulse) and
    // "VURStatus.frm": the time-machine quest's status, 200 x 150 "dlgMain" with its captions,
    // the tracked quest's five lines, the point gauge "VURGauge" (0 to 1000) and four buttons.
    static bool WriteTMQStatus(const std::string& folder);
    // The tutorial's side icon and its empty view.
    static bool WriteTutorialSide(const std::string& folder);
    // The time-machine quest's result screen: its confirm button's size and two movie frames.
    static bool WriteTMQReward(const std::string& folder);
};

} // namespace vyr_dialogs_tools
