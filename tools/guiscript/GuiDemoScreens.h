// The demo data's GUI screen: a dialog with an outline and two buttons, its
// resource, surface and component scripts and its texture page.
#pragma once

#include <string>

namespace vyr_guiscript {

// Writes gui/Demo.rsr, gui/Demo.srf, gui/Demo.frm and texture/gui/demo.png
// under the data folder; false when a file cannot be written.
bool WriteGuiDemoScreens(const std::string& dataFolder);

} // namespace vyr_guiscript
