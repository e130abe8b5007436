// Vertex layouts of the bgfx-shaped layer: attribute encodings and offsets.
#include <cstring>

#include "port/bgfx/bgfx.h"

namespace bgfx {

namespace vertexlayout_detail {

// Encoding of one attribute in m_attributes: bits 0-2 count-1, bits 3-4 type,
// bit 5 normalised, bit 6 as integer; UINT16_MAX when absent.
constexpr uint8_t kTypeSize[AttribType::Count] = {1, 2, 4};

} // namespace vertexlayout_detail

// Starts an empty layout; the renderer type is ignored. Filling with 0xFF bytes makes each
// attribute 0xFFFF, the value has() takes as absent.
VertexLayout& VertexLayout::begin(RendererType::Enum)
{
    m_hash = 0;
    m_stride = 0;
    std::memset(m_offset, 0, sizeof(m_offset));
    std::memset(m_attributes, 0xFF, sizeof(m_attributes));
    return *this;
}

// Places the attribute at the current stride, then grows the stride by its size. Position as 3
// floats is stored as 0x12 at offset 0 and makes the stride 12; Color0 as 4 normalised bytes is
// then 0x23 at offset 12, giving 16. Invalid arguments change nothing.
VertexLayout& VertexLayout::add(Attrib::Enum attrib, uint8_t num, AttribType::Enum type, bool normalized, bool asInt)
{
    if (attrib >= Attrib::Count || num < 1 || num > 4 || type >= AttribType::Count)
        return *this;
    m_attributes[attrib] =
        static_cast<uint16_t>((num - 1) | (type << 3) | (normalized ? 0x20 : 0) | (asInt ? 0x40 : 0));
    m_offset[attrib] = m_stride;
    m_stride = static_cast<uint16_t>(m_stride + num * vertexlayout_detail::kTypeSize[type]);
    return *this;
}

VertexLayout& VertexLayout::skip(uint8_t num)
{
    m_stride = static_cast<uint16_t>(m_stride + num);
    return *this;
}

// Hashes the attributes, offsets and stride in FNV-1a style, a whole value at a time. Call it
// after the last add() or skip(), as those do not update the hash.
void VertexLayout::end()
{
    uint32_t h = 2166136261u;
    auto mix = [&h](uint32_t v) { h = (h ^ v) * 16777619u; };
    for (int i = 0; i < Attrib::Count; ++i) {
        mix(m_attributes[i]);
        mix(m_offset[i]);
    }
    mix(m_stride);
    m_hash = h;
}

// Undoes the packing in add(). Check has() first: an absent attribute's 0xFFFF would decode as 8
// components.
void VertexLayout::decode(Attrib::Enum attrib, uint8_t& num, AttribType::Enum& type, bool& normalized,
                          bool& asInt) const
{
    uint16_t v = m_attributes[attrib];
    num = static_cast<uint8_t>((v & 7) + 1);
    type = static_cast<AttribType::Enum>((v >> 3) & 3);
    normalized = (v & 0x20) != 0;
    asInt = (v & 0x40) != 0;
}

} // namespace bgfx
