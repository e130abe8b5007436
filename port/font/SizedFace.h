// A face opened at one pixel size, with its exact hinted widths when the font has them.
#pragma once

#include <cstdint>
#include <vector>

struct FT_FaceRec_;

namespace ftfont {
struct SizedFace {
    SizedFace() = default;
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    FT_FaceRec_* face = nullptr;
    std::vector<uint8_t> hdmx;
    int32_t pixelSize = 0;
    int32_t horizontalScale = 0;
    int32_t unitsPerEm = 1;
    bool hasHintingProgram = false;
};
} // namespace ftfont
