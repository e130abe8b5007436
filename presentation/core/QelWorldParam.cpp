// The world header reader: little-endian fields in file order, the layout
// of "1.1" headers, and the checks that keep later divisions and loops safe.
#include "presentation/core/QelWorldParam.h"

#include <cmath>
#include <cstring>
#include <vector>

sQelWorldParam g_sQelWorldParam;
CQelWorldMouse g_Mouse;

namespace {

class WorldHeaderCursor
{
public:
    WorldHeaderCursor(const std::uint8_t* pData, std::size_t size) : m_pData(pData), m_size(size) {}
    bool Bytes(void* pOut, std::size_t n)
    {
        if (m_size - m_at < n || m_at > m_size)
            return m_ok = false;
        std::memcpy(pOut, m_pData + m_at, n);
        m_at += n;
        return true;
    }
    std::int32_t I32()
    {
        std::uint8_t b[4] = {};
        Bytes(b, 4);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                         static_cast<std::uint32_t>(b[2]) << 16 |
                                         static_cast<std::uint32_t>(b[3]) << 24);
    }
    float F32()
    {
        const std::uint32_t bits = static_cast<std::uint32_t>(I32());
        float f = 0.0f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    void Skip(std::size_t n)
    {
        std::vector<std::uint8_t> ignored(n);
        Bytes(ignored.data(), n);
    }
    bool Ok() const { return m_ok; }
    std::size_t Used() const { return m_at; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_size;
    std::size_t m_at = 0;
    bool m_ok = true;
};

template <std::size_t N>
void worldTerminate(char (&text)[N])
{
    text[N - 1] = '\0';
}

bool worldReadHeader(WorldHeaderCursor& in, sQelWorldParam& p)
{
    in.Bytes(p.WorldVer, sizeof p.WorldVer);
    worldTerminate(p.WorldVer);
    std::memcpy(p.WorldSaveVer, p.WorldVer, sizeof p.WorldSaveVer);
    std::memcpy(p.WorldLoadVer, p.WorldVer, sizeof p.WorldLoadVer);
    p.WorldTotalFieldNum = in.I32();
    p.WorldSectorTileSize = in.I32();
    p.WorldSectorTileNum = in.I32();
    p.WorldSectorVertNum = in.I32();
    p.WorldSectorSize = in.I32();
    p.WorldSectorNum = in.I32();
    in.Skip(4);
    p.WorldSectorPolyNum = in.I32();
    p.WorldFieldSectorNum = in.I32();
    p.WorldFieldSize = in.I32();
    p.WorldFieldNum = in.I32();
    in.Skip(4);
    p.WorldSize = in.I32();
    p.WorldSizeHalf = in.I32();
    p.WorldValueMax = in.I32();
    p.WorldValueMin = in.I32();
    p.WorldTexRepeat = in.I32();
    p.WorldPolyCnt = in.I32();
    in.Skip(4);
    p.WorldFarPlane = in.F32();
    in.Skip(4 + 64 + 4);
    p.WorldSkyType = in.I32();
    p.WorldType = in.I32();
    p.WorldBlockSize = in.I32();
    p.WorldBlockNum = in.I32();
    in.Bytes(p.WorldBSP, sizeof p.WorldBSP);
    worldTerminate(p.WorldBSP);
    if (std::strcmp(p.WorldVer, "1.1") != 0) {
        p.WorldObjectSerialID = static_cast<std::uint32_t>(in.I32());
        p.WorldResourceID = in.I32();
    } else if (p.WorldType == 1) {
        p.WorldObjectSerialID = static_cast<std::uint32_t>(in.I32());
    }
    p.WorldLODEnable = 0;
    p.WorldDNEffect = 0;
    return in.Ok();
}

} // namespace

bool IsWorldParamConsistent(const sQelWorldParam& p)
{
    using I = std::int64_t;
    const I tile = p.WorldSectorTileSize, tiles = p.WorldSectorTileNum, sectors = p.WorldSectorNum;
    const I fieldSectors = p.WorldFieldSectorNum, fields = p.WorldFieldNum;
    if (tile <= 0 || tiles <= 0 || sectors <= 0 || fieldSectors <= 0 || fields <= 0)
        return false;
    if (p.WorldSectorVertNum != tiles + 1 || p.WorldSectorSize != tiles * tile ||
        p.WorldSectorPolyNum != 2 * tiles * tiles)
        return false;
    // A sector's vertices are addressed by 16-bit indices.
    if (static_cast<I>(p.WorldSectorVertNum) * p.WorldSectorVertNum > 65536)
        return false;
    if (fields * fieldSectors != sectors || p.WorldFieldSize != fieldSectors * p.WorldSectorSize ||
        p.WorldTotalFieldNum != fields * fields)
        return false;
    const I size = sectors * p.WorldSectorSize;
    if (p.WorldSize != size || static_cast<I>(p.WorldSizeHalf) * 2 != size)
        return false;
    if (p.WorldValueMin < -p.WorldSizeHalf || p.WorldValueMax > p.WorldSizeHalf || p.WorldValueMin >= p.WorldValueMax)
        return false;
    if (p.WorldType != 0 && p.WorldType != 1)
        return false;
    // An outdoor world is cut into its sectors by halving its side: a side of
    // sectors that is not a power of two never reaches a whole sector.
    if (p.WorldType == 0 && (sectors & (sectors - 1)) != 0)
        return false;
    // The block manager of indoor worlds divides the world by its block size.
    if (p.WorldType == 1 && (p.WorldBlockSize <= 0 || p.WorldBlockNum <= 0))
        return false;
    return std::isfinite(p.WorldFarPlane);
}

// Departure [world-header-checked]: a header cut short, or whose numbers do not
// describe a world that can be built, is refused whole and leaves the record as
// it was, where the design reads whatever is there; every later division and
// loop of the terrain code takes its sizes from this record.
bool LoadWorldStateFromBytes(sQelWorldParam* pParam, const std::uint8_t* pData, std::size_t size, std::size_t* pUsed)
{
    if (pParam == nullptr || (pData == nullptr && size != 0))
        return false;
    sQelWorldParam read = *pParam;
    WorldHeaderCursor in(pData, size);
    if (!worldReadHeader(in, read) || !IsWorldParamConsistent(read))
        return false;
    *pParam = read;
    if (pUsed != nullptr)
        *pUsed = in.Used();
    return true;
}

bool LoadFileWorldState(sQelWorldParam* pParam, FILE* pFile)
{
    if (pParam == nullptr || pFile == nullptr)
        return false;
    const long start = std::ftell(pFile);
    std::uint8_t bytes[kWorldHeaderSize] = {};
    const std::size_t got = std::fread(bytes, 1, sizeof bytes, pFile);
    std::size_t used = 0;
    const bool ok = LoadWorldStateFromBytes(pParam, bytes, got, &used);
    // Leave the file just after the header, as a reader of its fields would.
    if (start >= 0)
        std::fseek(pFile, start + static_cast<long>(ok ? used : got), SEEK_SET);
    return ok;
}

int WorldParam_CellIndex(const sQelWorldParam& param, float x, float z, int cellSize, int cellsPerSide)
{
    if (cellSize <= 0 || cellsPerSide <= 0 || !std::isfinite(x) || !std::isfinite(z))
        return -1;
    const double column = std::trunc((std::floor(x) + param.WorldSizeHalf) / cellSize);
    const double row = std::trunc((std::floor(z) + param.WorldSizeHalf) / cellSize);
    // Departure [cell-index-in-grid]: a column or row past the grid's side is no
    // cell (-1); the design's row x n + column would wrap a position on the far
    // edge into the first cell of the next row.
    if (column < 0 || row < 0 || column >= cellsPerSide || row >= cellsPerSide)
        return -1;
    return static_cast<int>(row) * cellsPerSide + static_cast<int>(column);
}

int WorldParam_SectorIndex(const sQelWorldParam& param, float x, float z)
{
    if (x < param.WorldValueMin || z < param.WorldValueMin || x >= param.WorldValueMax || z >= param.WorldValueMax)
        return -1;
    return WorldParam_CellIndex(param, x, z, param.WorldSectorSize, param.WorldSectorNum);
}

int WorldParam_FieldIndex(const sQelWorldParam& param, float x, float z)
{
    if (x < param.WorldValueMin || z < param.WorldValueMin || x > param.WorldValueMax || z > param.WorldValueMax)
        return -1;
    return WorldParam_CellIndex(param, x, z, param.WorldFieldSize, param.WorldFieldNum);
}
