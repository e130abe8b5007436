// The demo's sky: the dome models the sky entities load, the cloud and
// event-sky textures, and the colours the fields give the gradient.
#pragma once

#include <string>

#include "engine/types/RwRGBA.h"

namespace vyr_demo {

// Top, middle and horizon; the horizon is the fields' fog, so the far ground meets the sky.
inline constexpr RwRGBA kDemoSky[3] = {{40, 90, 190, 255}, {110, 160, 230, 255}, {180, 190, 210, 255}};
// The fields' first cloud layer and its turn, in degrees a frame.
inline constexpr const char* kDemoClouds = "cloud01";
inline constexpr float kDemoCloudTurn = 0.02f;

// The event sky's dome and the tint of its clouds, which a night shows.
inline constexpr unsigned char kSkyEventDemo[3] = {110, 30, 80};
inline constexpr unsigned char kCloudsEventDemo[3] = {255, 170, 120};

// The sun the fields name, with its lens flare: where it sits from the camera, its size and its picture's colour.
inline constexpr float kSolDemo[3] = {45.0f, 70.0f, 400.0f};
inline constexpr float kSizeSunDemo = 40.0f;
inline constexpr const char* kTextureSunDemo = "sun01";
inline constexpr unsigned char kColorSolDemo[3] = {255, 240, 170};

// The lake's two frames, one solid colour, so the water stands still on screen.
inline constexpr unsigned char kDemoLakeColor[3] = {60, 120, 150};

bool WriteSkyDemo(const std::string& folder);

} // namespace vyr_demo
