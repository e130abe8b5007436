// Little-endian byte building shared by the terrain file writers.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vyr::tools {

// Every write appends to one vector, so the order of calls is the order of bytes, and Size() is
// the offset of whatever is written next.
class TerrainBytes
{
public:
    void U8(std::uint8_t v) { m_out.push_back(v); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void U32(std::uint32_t v)
    {
        // Low byte first whatever the host's byte order: 0x12345678 becomes 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            m_out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U16(std::uint16_t v)
    {
        m_out.push_back(static_cast<std::uint8_t>(v));
        m_out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void F32(float f)
    {
        std::uint32_t bits = 0;
        // Copies the bit pattern rather than converting the value: 1.0f is 0x3F800000, written as
        // 00 00 80 3F.
        std::memcpy(&bits, &f, 4);
        U32(bits);
    }
    // `text` in a field of `width` bytes, zero-filled (cut to width - 1 characters).
    void Text(const std::string& text, std::size_t width)
    {
        // `width` must be at least 1. A text exactly as long as the field is cut too, so a closing
        // zero remains: ten characters in width 10 keep nine.
        const std::size_t n = text.size() < width ? text.size() : width - 1;
        m_out.insert(m_out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
        m_out.insert(m_out.end(), width - n, 0);
    }
    void Raw(const std::vector<std::uint8_t>& bytes) { m_out.insert(m_out.end(), bytes.begin(), bytes.end()); }
    void Zeros(std::size_t n) { m_out.insert(m_out.end(), n, 0); }
    std::size_t Size() const { return m_out.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return m_out; }

private:
    std::vector<std::uint8_t> m_out;
};

} // namespace vyr::tools
