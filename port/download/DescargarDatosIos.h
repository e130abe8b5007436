// The boot's download driver: the progress screen, the engine on a thread of
// its own, the costly-network question and the retry loop.
#pragma once
#include <string>

namespace vyr {

// True once the data folder is usable; false only off the main thread.
bool DescargarDatosIos(const std::string& carpeta);

// Whether the current network path is metered (VYR_RED_LIMITADA=1 here).
bool RedCara();

} // namespace vyr
