// Writes the GPU layer's shader pack files ("RWFP", version 2): entries of
// key bytes, data size, CRC-32 of key and data, and the data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr::shaders {

struct PackEntry {
    std::vector<uint8_t> key;
    std::vector<uint8_t> data;
};

uint32_t packCrc32(const std::vector<uint8_t>& key, const std::vector<uint8_t>& data);
std::vector<uint8_t> writeShaderPack(const std::vector<PackEntry>& entries);
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace vyr::shaders
