// Back-buffer pixels (B, G, R, A) written as an opaque RGBA PNG for a person to look at.
#pragma once

#include <cstdint>
#include <vector>

#include <stb_image_write.h>

inline bool writeBgraPng(const char* path, const std::vector<std::uint8_t>& bgra, int width, int height)
{
    std::vector<std::uint8_t> rgba(bgra.size());
    for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) {
        rgba[i] = bgra[i + 2];
        rgba[i + 1] = bgra[i + 1];
        rgba[i + 2] = bgra[i];
        rgba[i + 3] = 255;
    }
    return stbi_write_png(path, width, height, 4, rgba.data(), width * 4) != 0;
}
