// The files the client reads while it starts, beside the data tables: the UI
// configuration, the display texts and alarms, the GUI font table with real
// fonts, the GUI library's start-up files and the login screen's pages.
#pragma once
#include <string>

namespace vyr_demo {

// Writes them under the data folder; false when one cannot be written.
bool WriteBootDemo(const std::string& folder);
// Only the display texts and alarms, under <folder>/language.
bool WriteLanguageDemo(const std::string& folder);

} // namespace vyr_demo
