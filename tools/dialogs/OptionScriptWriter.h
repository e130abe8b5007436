// Writes the option window's GUI pages, in the form its Create reads, for
// tests and demo data.
#pragma once
#include <string>

namespace vyr_dialogs_tools {

class OptionScriptWriter
{
public:
    // "OptionWnd.srf" (the window's back, buttons, sliders and the key
    // buttons' faces) and "OptionWnd.frm": "dlgMain" with the tab strip, the
    // four page buttons, the nine row slots "dlgOption1" to "dlgOption9"
    // under "scbScroll", the holder "dlgOptionHide" of every row's controls
    // (the labels "stbMiddle1" to "stbMiddle8" among them), the graphics
    // panel "dlgGraphic" with its scrolled "dlgGraphicList", the controls
    // page's list panel and guide, and Reset, OK and Cancel.
    static bool WriteOptionWindow(const std::string& folder);
};

} // namespace vyr_dialogs_tools
