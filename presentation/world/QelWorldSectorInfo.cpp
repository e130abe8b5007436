// CQelWorldSectorInfo skippers: every length, count and size read from a
// record is checked against the bytes the file still holds before it moves
// the position, so a corrupt record fails instead of running off.
#include "presentation/world/QelWorldSectorInfo.h"

#include <cstdint>
#include <cstring>

#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelWorldParam.h"

// Walks through a sector record without building anything from it, so that a caller learns where
// each block ends. Each skipper starts at the file's current position and leaves it at the start
// of the next block, so the skippers have to run in the order in which the record stores its
// blocks. The two whole-record walkers at the end chain them and stop at the first negative
// result. Block layouts depend on the version string and grid sizes in g_sQelWorldParam, which
// must describe the file before any skipper runs.
CQelWorldSectorInfo* CQelWorldSectorInfo::s_pInstance = nullptr;
int CQelWorldSectorInfo::s_bTrueFlag = 1;
int CQelWorldSectorInfo::s_bFalseFlag = 0;

namespace {

// Any version string other than exactly "1.4" selects the older layout, so an unknown version is
// read as an old one.
bool sectorIsCurrent()
{
    return std::strcmp(g_sQelWorldParam.WorldLoadVer, "1.4") == 0;
}

using SectorSkip = CQelRecordReader;

// Vertices in the square height grid, or -1 when the side is outside 1 to 257. A side of 33 gives
// 1089.
std::int64_t sectorVerts()
{
    const std::int64_t v = g_sQelWorldParam.WorldSectorVertNum;
    return v > 0 && v <= 257 ? v * v : -1;
}

std::int64_t sectorTiles()
{
    const std::int64_t t = g_sQelWorldParam.WorldSectorTileNum;
    return t > 0 && t <= 256 ? t * t : -1;
}

// Whatever the world type number, only the indoor one (1) reads an indoor record.
EActiveWorldType sectorWorldType(int iWorldType)
{
    return iWorldType == AW_RWWORLD ? AW_RWWORLD : AW_HEIGHTFIELD;
}

// Reads the side of a square map, then passes over its texels: a side of 64 at 3 bytes a texel
// moves 12288 bytes.
void sectorSkipSquare(SectorSkip& in, std::int64_t perTexel)
{
    const std::int64_t s = in.Square();
    in.Skip(s * s * perTexel);
}

} // namespace

CQelWorldSectorInfo* CQelWorldSectorInfo::CreateInstance()
{
    // Repeated calls hand back the same object until DestroyInstance runs.
    if (s_pInstance == nullptr)
        s_pInstance = new CQelWorldSectorInfo;
    return s_pInstance;
}

CQelWorldSectorInfo* CQelWorldSectorInfo::GetInstance()
{
    return s_pInstance;
}

void CQelWorldSectorInfo::DestroyInstance()
{
    delete s_pInstance;
    // Clearing the pointer lets a later CreateInstance build a new object and makes a second
    // DestroyInstance harmless.
    s_pInstance = nullptr;
}

long CQelWorldSectorInfo::SectorMaterialSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    // An older record holds no material block, so the position stays put and the current offset
    // counts as success.
    if (!sectorIsCurrent())
        return in.Result();
    const std::int64_t alpha = sectorTiles();
    if (alpha < 0)
        return -1;
    in.SkipName(kMaxName);
    in.Skip(133);
    for (int layer = 0; layer < 5 && in.Ok(); ++layer) {
        // An absent layer consists of its flag alone. A present one has a name, a second flag for
        // the optional alpha map of one byte a tile, and 133 more bytes whether or not the map is
        // there.
        if (!in.Flag())
            continue;
        in.SkipName(kMaxName);
        if (in.Flag())
            in.Skip(alpha);
        in.Skip(133);
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorMeshSkipToFile(FILE* pFile)
{
    const std::int64_t verts = sectorVerts();
    // The material block comes first in the mesh block, so callers must not skip it separately.
    // The grid is tested before the file is touched.
    if (verts < 0 || SectorMaterialSkipToFile(pFile) < 0)
        return -1;
    SectorSkip in(pFile);
    // Departure [mesh-skip-old-positions]: a "1.1" record's heights are whole
    // positions (12 bytes a vertex), which the design does not skip; the
    // objects then start where the mesh loader stops.
    in.Skip(sectorIsCurrent() ? 12 + verts * 4 : verts * 12);
    // Four more bytes a vertex follow in both versions. With 33 vertices a side, a "1.4" record
    // moves 12 + 4356 + 4356 = 8724 bytes after the material.
    in.Skip(verts * 4);
    return in.Result();
}

long CQelWorldSectorInfo::SectorObjectSkipToFile(FILE* pFile, int iWorldType)
{
    const bool bCurrent = sectorIsCurrent();
    SectorSkip count(pFile);
    const std::uint32_t n = count.Count(bCurrent ? 68 : 64);
    long at = count.Result();
    for (std::uint32_t i = 0; i < n && at >= 0; ++i) {
        // Each object gets a reader of its own, because CQelPLObject::SkipToFile is handed the
        // file itself in between and works out the length of the rest from the type just read.
        SectorSkip in(pFile);
        if (bCurrent)
            in.SkipName(kMaxName);
        in.Skip(36);
        const std::uint32_t type = in.U32();
        at = in.Result();
        if (at >= 0)
            at = CQelPLObject::SkipToFile(pFile, sectorWorldType(iWorldType), type);
    }
    return at;
}

long CQelWorldSectorInfo::SectorWaterSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    if (in.Flag()) {
        in.Skip(24);
        // Read as signed so that a damaged size shows up as negative. The limit of 65536 keeps the
        // square at 4294967296 at most, which needs the 64-bit type.
        const std::int64_t d = static_cast<std::int32_t>(in.U32());
        in.Skip(12);
        if (d < 0 || d > 65536)
            return -1;
        if (in.Flag())
            in.Skip(d * d);
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorShadowSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    if (in.Flag()) {
        in.Skip(4 + 68);
        // Departure [shadow-skip-old-texels]: a "1.1" record's texels (4 bytes
        // each) are skipped too, where the design skips texels only in "1.4"
        // records; the next block then starts where the shadow loader stops.
        sectorSkipSquare(in, sectorIsCurrent() ? 3 : 4);
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorEffectSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    const bool bCurrent = sectorIsCurrent();
    // The 40 bytes are the fixed part of an entry, 36 + 4; names in "1.4" records come on top, so
    // this is a lower bound for either version.
    const std::uint32_t n = in.Count(40);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        if (bCurrent)
            in.SkipName(kMaxName);
        in.Skip(36 + 4);
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorSoundEffectSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    const bool bCurrent = sectorIsCurrent();
    // Two lists follow each other, each with its own count: entries of 24 bytes first, then
    // entries of 16. Names here have the shorter limit.
    for (std::int64_t body : {24, 16}) {
        const std::uint32_t n = in.Count(body);
        for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
            if (bCurrent)
                in.SkipName(kMaxShortName);
            in.Skip(body);
        }
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorCullSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    in.Skip(4);
    return in.Result();
}

long CQelWorldSectorInfo::SectorTileTransparencySkipToFile(FILE* pFile)
{
    return SectorCullSkipToFile(pFile);
}

long CQelWorldSectorInfo::SectorShoreLineSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    if (in.Flag()) {
        // A negative count is refused below, since multiplying it by 36 would ask for a move
        // backwards.
        const std::int64_t v = static_cast<std::int32_t>(in.U32());
        in.Skip(4);
        if (sectorIsCurrent())
            in.SkipName(kMaxName);
        if (v < 0)
            return -1;
        in.Skip(v * 36);
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorDecalSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    const std::uint32_t n = in.Count(60);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        // Names are present here in both versions, so there is no version test.
        in.SkipName(kMaxName);
        in.Skip(44 + 12);
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorPlantSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    const std::uint32_t n = in.Count(8);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        in.Skip(4);
        // Each plant set carries its own tile count, so sets differ in length: one with 10 tiles
        // takes 4 + 4 + 40 = 48 bytes.
        const std::uint32_t tiles = in.Count(4);
        in.Skip(static_cast<std::int64_t>(tiles) * 4);
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorWorldLightSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    for (std::int64_t body : {20, 40})
        in.Skip(static_cast<std::int64_t>(in.Count(body)) * body);
    return in.Result();
}

long CQelWorldSectorInfo::SectorOccluderSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    const bool bCurrent = sectorIsCurrent();
    const std::uint32_t n = in.Count(68);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        in.Skip(4 + 12 + 4);
        // The name sits in the middle of the entry, between the first 20 bytes and the last 48, so
        // the two parts can't be merged into one skip.
        if (bCurrent)
            in.SkipName(kMaxName);
        in.Skip(48);
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorHeatHazeObjectSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    in.Skip(static_cast<std::int64_t>(in.Count(72)) * 72);
    return in.Result();
}

long CQelWorldSectorInfo::SectorLightObjectSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    // Departure [light-object-skip-old-colour]: a "1.1" record's light objects
    // (their colour four floats, 64 bytes each) are skipped too, where the
    // design skips them only in "1.4" records; the dojos then start where the
    // light object loader stops.
    const std::int64_t body = sectorIsCurrent() ? 52 : 64;
    in.Skip(static_cast<std::int64_t>(in.Count(body)) * body);
    return in.Result();
}

long CQelWorldSectorInfo::SectorDecalVolumeSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    const bool bCurrent = sectorIsCurrent();
    // The entry size differs by version: at least 56 bytes with a name, or a flat 180 without one.
    const std::uint32_t n = in.Count(bCurrent ? 56 : 180);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        if (bCurrent) {
            in.SkipName(kMaxName);
            in.Skip(52);
        } else {
            in.Skip(180);
        }
    }
    return in.Result();
}

long CQelWorldSectorInfo::SectorGamePropertySkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    in.Skip(static_cast<std::int64_t>(in.Count(32)) * 32);
    return in.Result();
}

long CQelWorldSectorInfo::DojoSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    in.Skip(48);
    // A "1.4" dojo ends with 24 names, each of which must be walked because their lengths vary.
    if (sectorIsCurrent())
        for (int i = 0; i < 24 && in.Ok(); ++i)
            in.SkipName(kMaxName);
    return in.Result();
}

long CQelWorldSectorInfo::SectorDojoSkipToFile(FILE* pFile)
{
    SectorSkip in(pFile);
    const std::uint32_t n = in.Count(48);
    long at = in.Result();
    // Stops at the first dojo that fails and returns its negative result; with no dojos the offset
    // just after the count is returned.
    for (std::uint32_t i = 0; i < n && at >= 0; ++i)
        at = DojoSkipToFile(pFile);
    return at;
}

long CQelWorldSectorInfo::OutdoorSectorSkipToFile(FILE* pFile)
{
    long at = SectorMeshSkipToFile(pFile);
    if (at >= 0)
        at = SectorObjectSkipToFile(pFile, 0);
    using Skipper = long (CQelWorldSectorInfo::*)(FILE*);
    // The list order is the order of the blocks in the record. Moving an entry would make every
    // later skipper read the wrong bytes.
    for (Skipper skip :
         {&CQelWorldSectorInfo::SectorWaterSkipToFile, &CQelWorldSectorInfo::SectorShadowSkipToFile,
          &CQelWorldSectorInfo::SectorEffectSkipToFile, &CQelWorldSectorInfo::SectorSoundEffectSkipToFile,
          &CQelWorldSectorInfo::SectorCullSkipToFile, &CQelWorldSectorInfo::SectorTileTransparencySkipToFile,
          &CQelWorldSectorInfo::SectorShoreLineSkipToFile, &CQelWorldSectorInfo::SectorDecalSkipToFile,
          &CQelWorldSectorInfo::SectorPlantSkipToFile, &CQelWorldSectorInfo::SectorWorldLightSkipToFile,
          &CQelWorldSectorInfo::SectorOccluderSkipToFile, &CQelWorldSectorInfo::SectorHeatHazeObjectSkipToFile,
          &CQelWorldSectorInfo::SectorLightObjectSkipToFile, &CQelWorldSectorInfo::SectorDojoSkipToFile})
        if (at >= 0)
            at = (this->*skip)(pFile);
    return at;
}

long CQelWorldSectorInfo::IndoorSectorSkipToFile(FILE* pFile)
{
    // An indoor record has no mesh or material block and starts with its objects.
    long at = SectorObjectSkipToFile(pFile, 1);
    using Skipper = long (CQelWorldSectorInfo::*)(FILE*);
    // Same order as outdoors, except that decal volumes and game properties stand between the
    // light objects and the dojos.
    for (Skipper skip :
         {&CQelWorldSectorInfo::SectorWaterSkipToFile, &CQelWorldSectorInfo::SectorShadowSkipToFile,
          &CQelWorldSectorInfo::SectorEffectSkipToFile, &CQelWorldSectorInfo::SectorSoundEffectSkipToFile,
          &CQelWorldSectorInfo::SectorCullSkipToFile, &CQelWorldSectorInfo::SectorTileTransparencySkipToFile,
          &CQelWorldSectorInfo::SectorShoreLineSkipToFile, &CQelWorldSectorInfo::SectorDecalSkipToFile,
          &CQelWorldSectorInfo::SectorPlantSkipToFile, &CQelWorldSectorInfo::SectorWorldLightSkipToFile,
          &CQelWorldSectorInfo::SectorOccluderSkipToFile, &CQelWorldSectorInfo::SectorHeatHazeObjectSkipToFile,
          &CQelWorldSectorInfo::SectorLightObjectSkipToFile, &CQelWorldSectorInfo::SectorDecalVolumeSkipToFile,
          &CQelWorldSectorInfo::SectorGamePropertySkipToFile, &CQelWorldSectorInfo::SectorDojoSkipToFile})
        if (at >= 0)
            at = (this->*skip)(pFile);
    return at;
}
