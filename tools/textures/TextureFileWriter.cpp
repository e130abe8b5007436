// Writer of DDS and KTX 1.1 texture files.
#include "tools/textures/TextureFileWriter.h"
#include <algorithm>

namespace vyr::tools {
namespace {

// Overwrites four bytes in place, low byte first. The buffer must already reach at + 4, as the
// indexing does not check.
void put32(TextureBytes& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = uint8_t(v >> (8 * i));
}
void append32(TextureBytes& out, uint32_t v)
{
    out.resize(out.size() + 4);
    put32(out, out.size() - 4, v);
}
void pad4(TextureBytes& out)
{
    // Counts from the start of the whole file, not of the face. A multiple of four gets no
    // padding.
    while (out.size() % 4)
        out.push_back(0);
}

} // namespace

uint32_t fourCC(const char code[4])
{
    // Going through uint8_t stops a negative char from spreading its sign into the higher bytes.
    // "DXT1" gives 0x31545844, which put32 writes back as the same four letters.
    return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 | uint32_t(uint8_t(code[2])) << 16 |
           uint32_t(uint8_t(code[3])) << 24;
}

TextureBytes writeDds(const DdsDescription& d, const TextureBytes& data)
{
    // Sized once and copied into: g++ -O3 sees a bound past 128 in the insert at the end.
    TextureBytes out(128 + data.size(), 0);
    // Header places that are not set below stay zero from the buffer's construction.
    put32(out, 0, 0x20534444);
    put32(out, 4, 124);
    put32(out, 8, 0x1007 | (d.mipCountValid ? 0x20000 : 0));
    put32(out, 12, d.height);
    put32(out, 16, d.width);
    put32(out, 24, d.depth);
    put32(out, 28, d.mipCount);
    put32(out, 76, 32);
    put32(out, 80, d.pixelFlags);
    put32(out, 84, d.fourCC);
    put32(out, 88, d.bitCount);
    for (int i = 0; i < 4; ++i)
        put32(out, 92 + 4 * i, d.masks[i]);
    // Depends on the mip count alone, not on mipCountValid, so the two can be made to disagree.
    put32(out, 108, 0x1000 | (d.mipCount > 1 ? 0x400008 : 0));
    put32(out, 112, d.caps2);
    std::copy(data.begin(), data.end(), out.begin() + 128);
    return out;
}

TextureBytes writeKtx(const KtxDescription& d, const std::vector<std::vector<TextureBytes>>& levels)
{
    static const uint8_t id[12] = {0xAB, 0x4B, 0x54, 0x58, 0x20, 0x31, 0x31, 0xBB, 0x0D, 0x0A, 0x1A, 0x0A};
    TextureBytes out(id, id + 12);
    // Thirteen words after the 12-byte identifier make the 64-byte header. Level and face counts
    // come from the description, not from `levels`.
    for (uint32_t v : {d.endianness, d.glType, 1u, d.glFormat, d.glInternalFormat, d.glFormat, d.width, d.height,
                       d.depth, d.arrayElements, d.faces, d.mipLevels, uint32_t(d.keyValues.size())})
        append32(out, v);
    out.insert(out.end(), d.keyValues.begin(), d.keyValues.end());
    for (const auto& faces : levels) {
        // Holds the first face's size without padding: a 6-byte face stores 6 and is followed by
        // two zeros.
        append32(out, faces.empty() ? 0 : uint32_t(faces[0].size()));
        for (const auto& face : faces) {
            out.insert(out.end(), face.begin(), face.end());
            pad4(out);
        }
    }
    return out;
}

} // namespace vyr::tools
