// WorldHeaderWriter: the header's fields in file order.
#include "tools/terrain/WorldHeaderWriter.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/terrain/TerrainBytes.h"

namespace vyr::tools {

// Derives the dependent sizes from three numbers so they agree. Two fields per side with the
// defaults give sectors of 64, fields of 128, 4 sectors per side and a world of 256 that runs from
// -128 to 128.
sQelWorldParam WorldHeaderWriter::Outdoor(int fieldsPerSide, int tilesPerSector, int tileSize)
{
    sQelWorldParam p;
    std::strcpy(p.WorldVer, "1.4");
    std::strcpy(p.WorldSaveVer, "1.4");
    std::strcpy(p.WorldLoadVer, "1.4");
    p.WorldResourceID = 1;
    p.WorldSectorTileSize = tileSize;
    p.WorldSectorTileNum = tilesPerSector;
    p.WorldSectorVertNum = tilesPerSector + 1;
    p.WorldSectorSize = tilesPerSector * tileSize;
    p.WorldFieldSectorNum = 2;
    p.WorldFieldNum = fieldsPerSide;
    p.WorldTotalFieldNum = fieldsPerSide * fieldsPerSide;
    p.WorldSectorNum = fieldsPerSide * 2;
    // Two triangles per tile, 512 for 16 tiles a side.
    p.WorldSectorPolyNum = 2 * tilesPerSector * tilesPerSector;
    p.WorldFieldSize = 2 * p.WorldSectorSize;
    // Needs the sector count and sector size set above, and the half size and value limits below
    // build on it in turn.
    p.WorldSize = p.WorldSectorNum * p.WorldSectorSize;
    p.WorldSizeHalf = p.WorldSize / 2;
    p.WorldValueMax = p.WorldSizeHalf;
    p.WorldValueMin = -p.WorldSizeHalf;
    p.WorldTexRepeat = 4;
    p.WorldFarPlane = 512.0f;
    p.WorldObjectSerialID = 1;
    return p;
}

sQelWorldParam WorldHeaderWriter::Indoor(int fieldsPerSide, int blockSize, const char* bsp, int tilesPerSector,
                                         int tileSize)
{
    sQelWorldParam p = Outdoor(fieldsPerSide, tilesPerSector, tileSize);
    p.WorldType = 1;
    p.WorldBlockSize = blockSize;
    // A block size of zero or less gives no blocks instead of a division by zero. The division
    // rounds down: a world of 256 in blocks of 100 counts 2.
    p.WorldBlockNum = blockSize > 0 ? p.WorldSize / blockSize : 0;
    // Cuts a long name to the array and still ends it with a zero.
    std::snprintf(p.WorldBSP, sizeof p.WorldBSP, "%s", bsp);
    return p;
}

std::vector<std::uint8_t> WorldHeaderWriter::Bytes(const sQelWorldParam& p)
{
    TerrainBytes out;
    out.Text(p.WorldVer, 10);
    // The fields are written one by one, not as a struct copy, so no alignment padding gets in:
    // the first integer starts at byte 10. The literal zeros hold unused places and must stay for
    // later fields to keep their offsets.
    for (std::int32_t v :
         {p.WorldTotalFieldNum, p.WorldSectorTileSize, p.WorldSectorTileNum, p.WorldSectorVertNum, p.WorldSectorSize,
          p.WorldSectorNum, 0, p.WorldSectorPolyNum, p.WorldFieldSectorNum, p.WorldFieldSize, p.WorldFieldNum, 0,
          p.WorldSize, p.WorldSizeHalf, p.WorldValueMax, p.WorldValueMin, p.WorldTexRepeat, p.WorldPolyCnt, 0})
        out.I32(v);
    out.F32(p.WorldFarPlane);
    out.I32(0);
    out.Zeros(64);
    out.I32(0);
    for (std::int32_t v : {p.WorldSkyType, p.WorldType, p.WorldBlockSize, p.WorldBlockNum})
        out.I32(v);
    out.Text(p.WorldBSP, 64);
    const bool old = std::string(p.WorldVer) == "1.1";
    // The version sets the length: "1.1" ends after 242 bytes outdoors and 246 indoors, other
    // versions after 250.
    if (!old || p.WorldType == 1)
        out.U32(p.WorldObjectSerialID);
    if (!old)
        out.I32(p.WorldResourceID);
    return out.Bytes();
}

bool WorldHeaderWriter::Write(const std::filesystem::path& path, const sQelWorldParam& param)
{
    const std::vector<std::uint8_t> bytes = Bytes(param);
    std::filesystem::create_directories(path.parent_path());
    // Replaces an existing file. If opening fails, the write does nothing and the result is false,
    // whereas a failure to create the directories throws.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace vyr::tools
