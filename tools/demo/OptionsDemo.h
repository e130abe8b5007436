// The demo player's stored options, as the option window would have saved them: the loading's end
// applies them, and the roads' screens are those of these settings; the first login screen applies the
// display mode.
#pragma once

#include <string>

namespace vyr_demo {

// The demo account's game file (window placement, camera, chat), each demo character's file (quick-slot
// rows) and the system file's display mode under the data folder's user folder: a window of `ancho` x
// `alto`, as the run starts it, and no frame counter. The system file keeps what else it holds.
bool WriteOptionsDemo(const std::string& carpeta, int ancho = 1024, int alto = 768);

// Only the system file's display mode, for a run started at another size than the data was written for.
bool WriteScreenDemo(const std::string& carpeta, int ancho, int alto);

} // namespace vyr_demo
