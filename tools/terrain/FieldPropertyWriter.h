// Writes field property files ("wfpf<N>") section by section from a field
// property record, sharing no code with the client's reader.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "presentation/core/QelFieldProp.h"

namespace vyr::tools {

class FieldPropertyWriter
{
public:
    static std::vector<std::uint8_t> Bytes(const sQEL_FIELD_PROP& prop, int tiles);
    static bool Write(const std::filesystem::path& path, const sQEL_FIELD_PROP& prop, int tiles);
    // "<world>/fields/wfif<N>/wfpf<N>" in the folder layout of a world.
    static std::filesystem::path PathOf(const std::filesystem::path& world, int field);
};

} // namespace vyr::tools
