// Writes the GUI scripts of the mail window and its rows in the forms their
// Create reads, for tests and demo data.
#pragma once

#include <string>

namespace vyr_dialogs_tools {

class MailScriptWriter
{
public:
    // Each writes below folder/gui/; false when a file cannot be written.
    static bool WriteMailSet(const std::string& folder);
    // "MailSystem.srf" and "MailSystem.frm": the frame, the tab strip, the
    // mail box page with its paging and the send page with its attachment.
    static bool WriteMailSystem(const std::string& folder);
    // "MailSystemSlot.srf" and "MailSystemSlot.frm": one row of the mail box.
    static bool WriteMailSlot(const std::string& folder);
    // "MailSystemRead.srf" and "MailSystemRead.frm": the read window, its text and attachment.
    static bool WriteMailRead(const std::string& folder);
};

} // namespace vyr_dialogs_tools
