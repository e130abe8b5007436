// One glyph as measured or rendered: advance, bitmap placement and coverage.
#pragma once

#include <cstdint>
#include <vector>

namespace ftfont {
struct SizedFace;

struct GlyphInfo {
    int32_t advance = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t rows = 0;
    bool mono = false;
    std::vector<uint8_t> coverage;
    bool found = false;
    uint32_t index = 0;
    const SizedFace* face = nullptr;
};
} // namespace ftfont
