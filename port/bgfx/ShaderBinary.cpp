// Reading and writing the layer's shader binaries:
// "VSHG"/"FSHG", u16 uniform count, {u8 name length, name, u8 type, u16 count}*,
// u32 text length, text. Little-endian.
#include "port/bgfx/ShaderBinary.h"

#include <string_view>

namespace bgfx {

namespace shaderbinary_detail {

// Writes the low byte first and drops bits above 16, so 0x1234 becomes 34 12.
void putU16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void putU32(std::vector<uint8_t>& out, uint32_t v)
{
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

// A bounds-checked cursor over a buffer it does not own. A failed read leaves both the position
// and the output unchanged, and the pointers it hands out are valid only as long as that buffer.
class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool take(size_t n, const uint8_t*& p)
    {
        // The position never passes the size, so the subtraction cannot wrap. Comparing m_pos + n
        // instead could overflow for a huge length taken from the input.
        if (m_size - m_pos < n)
            return false;
        p = m_data + m_pos;
        m_pos += n;
        return true;
    }
    bool u8(uint32_t& v)
    {
        const uint8_t* p;
        if (!take(1, p))
            return false;
        v = p[0];
        return true;
    }
    bool u16(uint32_t& v)
    {
        const uint8_t* p;
        if (!take(2, p))
            return false;
        v = p[0] | (p[1] << 8);
        return true;
    }
    bool u32(uint32_t& v)
    {
        const uint8_t* p;
        if (!take(4, p))
            return false;
        // The top byte is widened to unsigned first, since shifting a value of 0x80 or more by 24
        // would overflow a signed int.
        v = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
        return true;
    }
    bool atEnd() const { return m_pos == m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace shaderbinary_detail

std::vector<uint8_t> writeShaderBinary(const ShaderBinary& shader)
{
    using namespace shaderbinary_detail;
    std::vector<uint8_t> out;
    // The fixed parts take 10 bytes; uniform records may still make the vector grow.
    out.reserve(16 + shader.source.size());
    // The view ends before the string's closing zero, so exactly four bytes are written.
    for (char c : std::string_view(shader.fragment ? "FSHG" : "VSHG"))
        out.push_back(static_cast<uint8_t>(c));
    putU16(out, static_cast<uint32_t>(shader.uniforms.size()));
    // A Vec4 uniform named "u_a" with count 1 takes seven bytes: 03, the three letters, 02, then
    // 01 00.
    for (const ShaderUniformDecl& u : shader.uniforms) {
        out.push_back(static_cast<uint8_t>(u.name.size()));
        out.insert(out.end(), u.name.begin(), u.name.end());
        out.push_back(static_cast<uint8_t>(u.type));
        putU16(out, u.num);
    }
    putU32(out, static_cast<uint32_t>(shader.source.size()));
    out.insert(out.end(), shader.source.begin(), shader.source.end());
    return out;
}

bool parseShaderBinary(const uint8_t* data, size_t size, ShaderBinary& out)
{
    using namespace shaderbinary_detail;
    if (!data || size < 4)
        return false;
    Reader r(data, size);
    const uint8_t* magic;
    // The result needs no check because the size was already found to be at least 4.
    r.take(4, magic);
    if (magic[0] != 'V' && magic[0] != 'F')
        return false;
    if (magic[1] != 'S' || magic[2] != 'H' || magic[3] != 'G')
        return false;
    // Input with a wrong tag leaves the caller's object untouched. Later failures can leave it
    // partly filled, so it should be used only when the result is true.
    out = ShaderBinary{};
    out.fragment = magic[0] == 'F';
    uint32_t count;
    if (!r.u16(count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t len, type, num;
        const uint8_t* name;
        // The checks run in the order the fields are stored, and the first failure stops the rest,
        // so no value is used before it has been read.
        if (!r.u8(len) || len == 0 || !r.take(len, name) || !r.u8(type) || !r.u16(num))
            return false;
        // End sits between Sampler and Vec4 in the enum but is no real uniform type, so a range
        // check alone would let it through.
        if (type >= UniformType::Count || type == UniformType::End || num == 0)
            return false;
        out.uniforms.push_back({std::string(reinterpret_cast<const char*>(name), len),
                                static_cast<UniformType::Enum>(type), static_cast<uint16_t>(num)});
    }
    uint32_t textSize;
    const uint8_t* text;
    // The text must end exactly where the buffer does; a single trailing byte makes the parse
    // fail. An empty text is accepted.
    if (!r.u32(textSize) || !r.take(textSize, text) || !r.atEnd())
        return false;
    out.source.assign(reinterpret_cast<const char*>(text), textSize);
    return true;
}

} // namespace bgfx
