// Settings of the data download: the data server's base address and the game
// server and report addresses written into a default ConfigOptions.local.xml.
#pragma once
#include <string>

namespace vyr {

inline constexpr const char* kDefaultDataUrl = "https://localhost/movil/";

// VYR_DATA_URL when set and not empty, else the preference Descarga/urlDatos,
// else the default.
std::string ServerDataUrl();
// The values of a default configuration file: the settings VYR_SERVER_HOST,
// VYR_SERVER_PORT, VYR_REPORTS_HOST and VYR_REPORTS_PORT of the
// environment, else 127.0.0.1:20200 and 127.0.0.1:9999.
std::string DefaultServerHost();
std::string DefaultServerPort();
std::string DefaultReportHost();
std::string DefaultReportPort();

} // namespace vyr
