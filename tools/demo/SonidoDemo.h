// The demo fields' own sounds: their music, their wind and a shared sound,
// under the ids the property files name.
#pragma once

#include <string>

namespace vyr_demo {

inline constexpr int kMusicaCampoDemo = 1;
inline constexpr int kAmbienteCampoDemo = 1;
inline constexpr int kCompartidoCampoDemo = 1;

bool EscribirSonidoDemo(const std::string& carpeta);

} // namespace vyr_demo
