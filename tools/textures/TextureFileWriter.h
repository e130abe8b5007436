// A writer of texture container files: DDS (the 128-byte header with its
// pixel-format block) and KTX 1.1 (the 64-byte header, image sizes and
// padding). Written from the formats' layout alone; tests use it to build
// files field by field, then change single fields to exercise the readers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr::tools {

using TextureBytes = std::vector<uint8_t>;

struct DdsDescription {
    uint32_t width = 1;
    uint32_t height = 1;
    uint32_t mipCount = 1;      // written at offset 28
    bool mipCountValid = false; // header flag 0x20000
    uint32_t depth = 0;
    uint32_t pixelFlags = 4; // 4 four-character code, 0x40 RGB, 0x20000 luminance, 1/2 alpha
    uint32_t fourCC = 0;
    uint32_t bitCount = 0;
    uint32_t masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    uint32_t caps2 = 0;
};

struct KtxDescription {
    uint32_t endianness = 0x04030201;
    uint32_t glType = 0;
    uint32_t glFormat = 0;
    uint32_t glInternalFormat = 0;
    uint32_t width = 1;
    uint32_t height = 1;
    uint32_t depth = 0;
    uint32_t arrayElements = 0;
    uint32_t faces = 1;
    uint32_t mipLevels = 1;
    TextureBytes keyValues;
};

uint32_t fourCC(const char code[4]);
// Header followed by `data` as it stands.
TextureBytes writeDds(const DdsDescription& d, const TextureBytes& data);
// `levels[m][f]`: the bytes of face f of level m; each gets its size word
// (one face's size) and the padding to four bytes.
TextureBytes writeKtx(const KtxDescription& d, const std::vector<std::vector<TextureBytes>>& levels);

} // namespace vyr::tools
