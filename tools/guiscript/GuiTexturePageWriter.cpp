// A PNG of the texture page: signature, IHDR, one zlib IDAT of unfiltered
// rows, IEND, each chunk with its CRC.
#include "tools/guiscript/GuiTexturePageWriter.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace vyr_guiscript {

namespace {

// Holds a page as one buffer of RGBA bytes, row by row from the top, and encodes it as PNG on
// demand. Filling changes only the buffer and encoding only reads it, so a page can be filled
// further and encoded again. PNG stores its numbers big-endian, so lengths, dimensions and
// checksums all pass through one helper that pushes the highest byte first: 258 gives 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    PutU32(out, uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, so the start is taken after
    // the length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

} // namespace

// Sizes below 1 become 1. The buffer is sized from the clamped members, so they must stay declared
// before it; its zeros are transparent black.
GuiTexturePageWriter::GuiTexturePageWriter(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_rgba(size_t(m_width) * size_t(m_height) * 4, 0)
{}

void GuiTexturePageWriter::Fill(int left, int top, int right, int bottom, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    // The rectangle is clipped to the page; an empty or reversed one writes nothing.
    for (int y = std::max(top, 0); y < std::min(bottom, m_height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, m_width); ++x) {
            uint8_t* p = &m_rgba[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
        }
}

std::vector<uint8_t> GuiTexturePageWriter::Png() const
{
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, uint32_t(m_width));
    PutU32(header, uint32_t(m_height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8-bit RGBA, no interlace
    PutChunk(out, "IHDR", header);
    std::vector<uint8_t> raw;
    raw.reserve(m_rgba.size() + size_t(m_height));
    for (int y = 0; y < m_height; ++y) {
        // Each row starts with its filter byte, 0 for none: a 2 by 2 page gives 2 * (1 + 8) = 18
        // raw bytes.
        raw.push_back(0);
        const auto row = m_rgba.begin() + std::ptrdiff_t(size_t(y) * size_t(m_width) * 4);
        raw.insert(raw.end(), row, row + std::ptrdiff_t(m_width) * 4);
    }
    // size goes in as the room available and comes back as the length used, hence the resize.
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(size);
    compress2(packed.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool GuiTexturePageWriter::Write(const std::string& path) const
{
    const std::vector<uint8_t> bytes = Png();
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing here lets a failed write show in the result.
    return bool(file.flush());
}

} // namespace vyr_guiscript
