// The demo's sky: the dome models the sky entities load, the cloud and
// event-sky textures, and the colours the fields give the gradient.
#pragma once

#include <string>

#include "engine/types/RwRGBA.h"

namespace vyr_demo {

// Top, middle and horizon; the horizon is the fields' fog, so the far ground meets the sky.
inline constexpr RwRGBA kCieloDemo[3] = {{40, 90, 190, 255}, {110, 160, 230, 255}, {180, 190, 210, 255}};
// The fields' first cloud layer and its turn, in degrees a frame.
inline constexpr const char* kNubesDemo = "cloud01";
inline constexpr float kGiroNubesDemo = 0.02f;

// The event sky's dome and the tint of its clouds, which a night shows.
inline constexpr unsigned char kCieloEventoDemo[3] = {110, 30, 80};
inline constexpr unsigned char kNubesEventoDemo[3] = {255, 170, 120};

bool EscribirCieloDemo(const std::string& carpeta);

} // namespace vyr_demo
