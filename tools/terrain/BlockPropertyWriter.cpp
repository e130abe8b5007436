// BlockPropertyWriter: each record is a field property file of no tiles
// followed by four bytes of attribute bits.
#include "tools/terrain/BlockPropertyWriter.h"

#include <fstream>

#include "tools/terrain/FieldPropertyWriter.h"
#include "tools/terrain/TerrainBytes.h"

namespace vyr::tools {

std::vector<std::uint8_t> BlockPropertyWriter::Bytes(const std::vector<BlockRecord>& blocks)
{
    TerrainBytes out;
    for (const BlockRecord& block : blocks) {
        out.Raw(FieldPropertyWriter::Bytes(block.prop, 0));
        out.U32(block.tileAttr);
    }
    return out.Bytes();
}

bool BlockPropertyWriter::Write(const std::filesystem::path& path, const std::vector<BlockRecord>& blocks)
{
    const std::vector<std::uint8_t> bytes = Bytes(blocks);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace vyr::tools
