// Writes block property files ("wfp" of an indoor world): one 433-byte
// record per block, the field property sections without the per-tile
// arrays, then the block's attribute bits.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "presentation/core/QelFieldProp.h"

namespace vyr::tools {

struct BlockRecord {
    sQEL_FIELD_PROP prop = sQEL_FIELD_PROP::Defaults(0, false);
    std::uint32_t tileAttr = 0;
};

class BlockPropertyWriter
{
public:
    static std::vector<std::uint8_t> Bytes(const std::vector<BlockRecord>& blocks);
    static bool Write(const std::filesystem::path& path, const std::vector<BlockRecord>& blocks);
    // "<world>/wfp".
    static std::filesystem::path PathOf(const std::filesystem::path& world) { return world / "wfp"; }
};

} // namespace vyr::tools
