// The demo's one character model, "adult_model" of the PC table: the
// skinned figure, its four animations, the toon gradient, and the property
// pack whose character set describes it (the item and object sets empty).
#pragma once

#include <string>

#include "tools/engine/FigureModelWriter.h"

namespace vyr_demo {

bool EscribirPersonajeDemo(const std::string& carpeta);

// What a test of the drawn avatar looks for.
inline constexpr const char* kModeloDemo = "adult_model";
// Toon-shaded, its colours as textures.
inline constexpr vyr::tools::FigureLook kAspectoDemo{.toon = true};
// The toon ramp's shaded half, where the light does not reach.
inline constexpr unsigned char kSombraDemo = 160;

} // namespace vyr_demo
