// The system log of every layer below the core framework's debug streams.
#pragma once

#include <string>

namespace vyr {

// One line to the system log (standard error here), written whole.
void SystemLog(const std::string& linea);

} // namespace vyr
