// Writes world header files ("#######.gwp") from a world parameter record,
// and makes the record of an outdoor world of N x N fields in one call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "presentation/core/QelWorldParam.h"

namespace vyr::tools {

class WorldHeaderWriter
{
public:
    // An outdoor "1.4" world: fieldsPerSide fields of 2 x 2 sectors of tilesPerSector tiles of tileSize.
    static sQelWorldParam Outdoor(int fieldsPerSide, int tilesPerSector = 16, int tileSize = 4);
    // An indoor world of the same grid on the BSP world "<bsp>.bsp", cut into blocks of `blockSize`.
    static sQelWorldParam Indoor(int fieldsPerSide, int blockSize, const char* bsp, int tilesPerSector = 16,
                                 int tileSize = 4);
    // The header bytes in the record's version layout; unused places are zero.
    static std::vector<std::uint8_t> Bytes(const sQelWorldParam& param);
    static bool Write(const std::filesystem::path& path, const sQelWorldParam& param);
};

} // namespace vyr::tools
