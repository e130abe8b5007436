// An 8-bit coverage canvas that text is drawn into before it reaches a texture.
#pragma once

#include <cstdint>
#include <vector>

namespace ftfont {
class Bitmap
{
public:
    void Reset(int width, int height);

    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;
};
} // namespace ftfont
