// Settings of the data download: the data server's base address and the game
// server host written into a default ConfigOptions.local.xml.
#pragma once
#include <string>

namespace vyr {

inline constexpr const char* kUrlDatosPorDefecto = "https://localhost/movil/";

// VYR_DATOS_URL when set and not empty, else the preference Descarga/urlDatos,
// else the default.
std::string UrlDatosServidor();
std::string HostServidorPorDefecto();

} // namespace vyr
