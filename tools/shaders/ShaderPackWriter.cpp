// Shader pack writer: the file format the GPU layer reads its fixed-function
// permutations from.
#include "tools/shaders/ShaderPackWriter.h"

#include <cstdio>

namespace vyr::shaders {

namespace shaderpackwriter_detail {

// Serialises shader entries into one byte vector and writes byte vectors to disk. Numbers go
// through put16 and put32, low byte first whatever the host's order, so 0x12345678 is stored as 78
// 56 34 12.
void put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace shaderpackwriter_detail

uint32_t packCrc32(const std::vector<uint8_t>& key, const std::vector<uint8_t>& data)
{
    uint32_t crc = 0xFFFFFFFFu;
    auto feed = [&crc](const std::vector<uint8_t>& bytes) {
        for (uint8_t b : bytes) {
            crc ^= b;
            for (int k = 0; k < 8; ++k)
                crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
    };
    // Key and data run through one CRC state as a single stream, so a changed key alters the sum
    // as well, and swapping the two calls would too.
    feed(key);
    feed(data);
    return crc ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> writeShaderPack(const std::vector<PackEntry>& entries)
{
    using namespace shaderpackwriter_detail;
    std::vector<uint8_t> out = {'R', 'W', 'F', 'P'};
    put32(out, 2);
    put32(out, static_cast<uint32_t>(entries.size()));
    for (const PackEntry& e : entries) {
        // The length field has 16 bits, so a key must stay below 65536 bytes.
        put16(out, static_cast<uint32_t>(e.key.size()));
        out.insert(out.end(), e.key.begin(), e.key.end());
        put32(out, static_cast<uint32_t>(e.data.size()));
        put32(out, packCrc32(e.key, e.data));
        out.insert(out.end(), e.data.begin(), e.data.end());
    }
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close also counts as failure,
    // since buffered bytes may be lost then.
    return std::fclose(f) == 0 && ok;
}

} // namespace vyr::shaders
