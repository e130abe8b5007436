// Writes the GUI scripts of the framework's own dialogs (message box, backboard,
// name notice, petition forms) in the forms their Create reads, for tests and demo data.
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class DialogScriptWriter
{
public:
    // Each writes below folder/gui/; false when a file cannot be written.
    static bool WriteMsgBox(const std::string& folder);
    static bool WriteBackboard(const std::string& folder);
    static bool WriteNameNotify(const std::string& folder);
    static bool WritePetition(const std::string& folder);
    static bool WritePetitionSatisfaction(const std::string& folder);
    // The GM chat window: its three-part back and input back, title, output, IME state and input line.
    static bool WriteGMChat(const std::string& folder);
    // The chat dialog's form (its input line and the desktop controls the touch bar hides) and its output window.
    static bool WriteChat(const std::string& folder);
    static bool WriteChatDisplay(const std::string& folder);
    static bool WriteChatOption(const std::string& folder);
    static bool WriteDeveloperPreview(const std::string& folder);
    // The broadcast window: its back, the speaker's name, the text and the six balloon movies.
    static bool WriteBroadCast(const std::string& folder);
    // The pet status bar and the pets' skill bar: their pages and root dialogs.
    static bool WritePetBars(const std::string& folder);
    // The icon popup menu (187 wide) with its two button surfaces, and the amount
    // popup (120 x 160) with its twelve buttons and its amount box.
    static bool WriteIconPopup(const std::string& folder);
    static bool WriteCalcPopup(const std::string& folder);
    // The balloon layer's page: one full-screen "dlgMain".
    static bool WriteBalloon(const std::string& folder);
    // A page of one "dlgMain" dialog of the given size.
    static bool WritePlainDialog(const std::string& file, int width, int height);
};

} // namespace vyr_dialogs_tools
