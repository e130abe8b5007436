// The demo's trigger archives: the quest, player and object archives under
// "ts", each holding a trigger for every type of the game's catalogue.
#pragma once

#include <string>

namespace vyr_demo {

bool EscribirDisparadoresDemo(const std::string& carpeta);

} // namespace vyr_demo
