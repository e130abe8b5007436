// The demo player's stored options, as the option window would have saved them: the loading's end
// applies them, and the roads' screens are those of these settings.
#pragma once

#include <string>

namespace vyr_demo {

// The demo account's game file (window placement, camera, chat) and each demo character's file
// (quick-slot rows) under the data folder's user folder.
bool EscribirOpcionesDemo(const std::string& carpeta);

} // namespace vyr_demo
