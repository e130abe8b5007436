// Writes the GUI scripts of the quest dialogs, in the forms their Create
// reads, for tests and demo data.
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class QuestScriptWriter
{
public:
    // Every quest page below folder/gui/; false when a file cannot be written.
    static bool WriteQuestSet(const std::string& folder);
    // "QuestWnd.srf" and "QuestProposal.frm": the desktop form of the quest
    // offer, its title block, the eight reward texts, the conversation and aim
    // boxes and the accept, refuse, help and close buttons.
    static bool WriteProposal(const std::string& folder);
    // "QuestWnd.srf" and "QuestReward.frm": the hand-in form with its
    // description box and the reward and cancel buttons.
    static bool WriteReward(const std::string& folder);
    // "QuestList.srf" and "QuestList.frm": the list's title, counter, no-quest
    // note, inventory title and the help and close buttons.
    static bool WriteList(const std::string& folder);
    // "QuestList.srf" alone: the list's back, the state icons and the fold
    // buttons of its region lines, which the help window's category lines and
    // the chat options' folds share.
    static bool WriteListSurfaces(const std::string& folder);
    // "QuestIndicator.srf" (the entries' backs and buttons; the state icons are
    // in "QuestList.srf") and "QuestIndicator.frm": the title bar and its
    // buttons, the entry list, its clipping area and scroll bar.
    static bool WriteIndicator(const std::string& folder);
    // "QuestMessage.srf" and "QuestMessage.frm": the paged text, its title,
    // page counter and the next, previous and close buttons.
    static bool WriteMessage(const std::string& folder);
    // "QuestWnd.srf" and "QuestProgress.frm": the held quest's window with
    // its two pages, goal rows, time row, tabs and buttons.
    static bool WriteProgress(const std::string& folder);
    // "MultiDialog.srf" (the menu's icons, as flat colours) and
    // "MultiDialog.frm" ("dlgMain" with the hidden "stbMsg").
    static bool WriteMultiDialog(const std::string& folder);
    // "VURBoard.rsr", "VURBoard.srf" and "VURBoard.frm": the time-machine
    // quest board with its title, scenario box, level, time and point rows,
    // difficulty combo and the matching, enter and close buttons.
    static bool WriteTMQBoard(const std::string& folder);
    // "UltimateDungeon.rsr", ".srf" and ".frm": the special dungeon board, the
    // same page with the dungeon's name and information boxes.
    static bool WriteUltimateDungeon(const std::string& folder);
};

} // namespace vyr_dialogs_tools
