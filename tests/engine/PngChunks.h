// PNG chunks by hand, for damaged variants of real files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

namespace pngtest {

// PNG chunks by hand: the damaged variants of a real file keep every CRC
// right but the one they mean to break.
struct Chunk {
    size_t at; // of its length field
    uint32_t length;
    std::string type;
};

inline uint32_t be32(const std::string& b, size_t at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint8_t(b[at + 3]);
}

inline void putBe32(std::string& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = char(v >> (24 - 8 * i));
}

inline std::vector<Chunk> chunksOf(const std::string& b)
{
    std::vector<Chunk> out;
    for (size_t at = 8; at + 12 <= b.size();) {
        const uint32_t length = be32(b, at);
        out.push_back({at, length, b.substr(at + 4, 4)});
        at += 12 + length;
    }
    return out;
}

inline void fixCrc(std::string& b, const Chunk& c)
{
    const auto* p = reinterpret_cast<const Bytef*>(b.data() + c.at + 4);
    putBe32(b, c.at + 8 + c.length, uint32_t(crc32(crc32(0, Z_NULL, 0), p, c.length + 4)));
}

inline std::string chunkBytes(const std::string& type, const std::string& body)
{
    std::string b(4, '\0');
    putBe32(b, 0, uint32_t(body.size()));
    b += type + body + std::string(4, '\0');
    fixCrc(b, {0, uint32_t(body.size()), type});
    return b;
}

// The bytes without their first chunk of the type.
inline std::string withoutChunk(std::string b, const char* type)
{
    for (const Chunk& c : chunksOf(b))
        if (c.type == type)
            return b.erase(c.at, 12 + c.length);
    return b;
}

} // namespace pngtest
