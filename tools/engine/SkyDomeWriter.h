// Sky dome models for fixtures and the demo: rings of vertices from the
// horizon up, each ring at its height and radius with its prelit colour,
// faces wound towards the inside where the camera looks from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/engine/EngineStreamWriter.h"

namespace vyr::tools {

struct SkyRing {
    float height = 0;
    float radius = 0; // 0: the apex
    std::array<uint8_t, 4> colour{255, 255, 255, 255};
};

struct SkyDome {
    std::vector<SkyRing> rings; // from the lowest up
    int segments = 24;
    // Empty: an untextured dome; else the material's texture, repeated every `uvSpan` units across.
    std::string texture;
    float uvSpan = 400;
};

class SkyDomeWriter
{
public:
    static Bytes Clump(const SkyDome& dome);
    // The heights the sky's gradient colours by, from below the horizon to the top.
    static SkyDome Gradient(float radius);
};

} // namespace vyr::tools
