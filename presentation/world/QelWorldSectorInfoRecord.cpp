// CQelWorldSectorInfo loaders and savers: a record read into a sector and
// written back block for block, every length and size checked first.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorldSector.h"
#include "engine/RwRaster.h"
#include "engine/RwTexture.h"
#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/environment/QelPLWater.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelActiveWorldType.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/QelWorldSectorInfo.h"
#include "presentation/world/terrain/QelWorldShadow.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"

namespace {

// Only an exact "1.4" counts as current; any other version text selects the older layout, which
// has no material block, stores full vertex positions and keeps four bytes per shadow texel.
// Loaders pass WorldLoadVer and savers WorldSaveVer, so a world can be read in one layout and
// written in the other.
bool recordIsCurrent(const char* pVersion)
{
    return std::strcmp(pVersion, "1.4") == 0;
}

using SectorIn = CQelRecordReader;

// Savers mix these helpers with plain fwrite calls on the same FILE, so the order of calls is the
// order of fields the loader must read back.
void recordU32(FILE* pFile, std::uint32_t v)
{
    CQelRecordWriter(pFile).U32(v);
}

void recordF32(FILE* pFile, float f)
{
    CQelRecordWriter(pFile).F32(f);
}

void recordBytes(FILE* pFile, const std::vector<std::uint8_t>& bytes)
{
    CQelRecordWriter(pFile).Bytes(bytes);
}

void recordName(FILE* pFile, const std::string& text, std::size_t uiMax)
{
    CQelRecordWriter(pFile).Name(text, uiMax);
}

// Sixteen floats, row by row, in the order readMatrix takes them back.
void recordMatrix(FILE* pFile, const float (&m)[4][4])
{
    for (const auto& row : m)
        for (float f : row)
            recordF32(pFile, f);
}

bool readMatrix(SectorIn& in, float (&m)[4][4])
{
    // A failed read doesn't stop the loop. Callers ignore the result and test Ok() once after a
    // run of fields, so new fields belong before that test.
    for (auto& row : m)
        for (float& f : row)
            f = in.F32();
    return in.Ok();
}

// A 32-bit texture of S x S texels, made through the raster's pixels (B, G, R, A).
RwTexture* recordTexture(const char* pName, std::int32_t size)
{
    // A size of zero or less yields null without an assert; recordForTexels accepts that null and
    // simply does nothing.
    if (size <= 0)
        return nullptr;
    RwRaster* pRaster = RwRasterCreate(size, size, 32, rwRASTERTYPETEXTURE | 0x500);
    RwTexture* pTexture = pRaster != nullptr ? RwTextureCreate(pRaster) : nullptr;
    if (pTexture == nullptr) {
        // No texture took over the raster, so it has to be destroyed here.
        if (pRaster != nullptr)
            RwRasterDestroy(pRaster);
        RWS_ASSERT(false, "Texture load failed.");
        return nullptr;
    }
    RwTextureSetName(pTexture, pName);
    return pTexture;
}

// Calls `texel(pixel, index)` for every texel of a locked texture, row by row.
template <typename Texel>
bool recordForTexels(RwTexture* pTexture, int lockMode, Texel texel)
{
    // A null texture, a missing raster and a refused lock all end in false without one call to
    // `texel`, so callers need no checks of their own.
    RwRaster* pRaster = pTexture != nullptr ? RwTextureGetRaster(pTexture) : nullptr;
    std::uint8_t* pPixels = pRaster != nullptr ? RwRasterLock(pRaster, 0, lockMode) : nullptr;
    if (pPixels == nullptr)
        return false;
    // The byte address steps by stride, the index by width, so padding at the end of a row is
    // skipped. With width 4 and stride 32, the texel at x 1, y 2 lies at byte 68 but has index 9.
    for (std::int32_t y = 0; y < pRaster->height; ++y)
        for (std::int32_t x = 0; x < pRaster->width; ++x)
            texel(pPixels + static_cast<std::ptrdiff_t>(y) * pRaster->stride + x * 4, y * pRaster->width + x);
    RwRasterUnlock(pRaster);
    return true;
}

// An alpha map: the bytes go into the alpha channel of white texels.
RwTexture* recordAlphaTexture(const char* pName, std::int32_t size, const std::vector<std::uint8_t>& alpha)
{
    // `alpha` must hold size * size bytes, since the callback indexes it without a check; both
    // callers size it that way. If the texture can't be made, the callback never runs and null is
    // returned.
    RwTexture* pTexture = recordTexture(pName, size);
    recordForTexels(pTexture, rwRASTERLOCKWRITE, [&](std::uint8_t* p, std::int32_t i) {
        p[0] = p[1] = p[2] = 255;
        p[3] = alpha[static_cast<std::size_t>(i)];
    });
    return pTexture;
}

// The result is empty for a null or unlockable texture, and the savers turn that into a false flag
// with no bytes behind it.
std::vector<std::uint8_t> recordAlphaOf(RwTexture* pTexture)
{
    std::vector<std::uint8_t> alpha;
    recordForTexels(pTexture, rwRASTERLOCKREAD, [&](std::uint8_t* p, std::int32_t) { alpha.push_back(p[3]); });
    return alpha;
}

RwTexture* recordLoadTexture(const std::string& name)
{
    // The name is looked up under the world's current default texture path. A miss is asserted and
    // handed on as null, and the material loader carries on with that null.
    RwTexture* pTexture =
        CQelPLResourceManager::GetInstance()->LoadTexture(name.c_str(), g_sQelWorldParam.CurDefaultTexPath);
    if (pTexture == nullptr)
        RWS_ASSERT(false, "Texture load failed.");
    return pTexture;
}

// An outdoor sector is emptied only while its engine sector still links it.
int recordUnload(CQelWorldSector* pSector, int bSwapSave)
{
    // Each path returns 1, even for a null sector, so the result doesn't tell a caller whether
    // anything was unloaded.
    if (pSector == nullptr) {
        RWS_ASSERT(false, "pQelWorldSector Failed");
        return 1;
    }
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    // In this world type the materials go without a look at the engine sector's locals, and no
    // link is destroyed.
    if (pScene != nullptr && pScene->GetActiveWorldType() == AW_RWWORLD) {
        pSector->MaterialDestructor(bSwapSave);
        return 1;
    }
    if (RpQelWorldSectorGetLocals(pSector->m_pWorldSector) == nullptr)
        return 1;
    // bSwapSave is only passed through: the two delete functions at the end differ in nothing but
    // this value.
    pSector->MaterialDestructor(bSwapSave);
    RpQelWorldSectorLinkDestroy(pSector->m_pWorldSector);
    return 1;
}

bool recordChecks(FILE* pFile, CQelWorldSector* pSector)
{
    // Two separate tests, so that both asserts are raised when both pointers are null. The result
    // is false even where an assert lets execution go on.
    if (pFile == nullptr)
        RWS_ASSERT(false, "pFile Failed");
    if (pSector == nullptr)
        RWS_ASSERT(false, "pQelWorldSector Failed");
    return pFile != nullptr && pSector != nullptr;
}

std::int32_t recordVertNum()
{
    // At least two vertices per side are needed for one tile. Zero means the header value can't be
    // used, and the mesh loader then gives up.
    const std::int32_t v = g_sQelWorldParam.WorldSectorVertNum;
    return v > 1 && v <= 257 ? v : 0;
}

std::int32_t recordTileNum()
{
    // The range also caps the alpha map that is sized from it: 256 tiles a side make 65536 bytes.
    // Zero stands for an unusable value.
    const std::int32_t t = g_sQelWorldParam.WorldSectorTileNum;
    return t > 0 && t <= 256 ? t : 0;
}

// The terrain geometry: VertNum x VertNum vertices with one coordinate set and
// pre-lit colours, two triangles per tile, one material.
RpGeometry* recordTerrainGeometry(std::int32_t vertNum, CQelWorldSector* pSector)
{
    const std::int32_t tiles = vertNum - 1;
    // For 17 vertices a side this makes 289 vertices and 16 * 16 * 2 = 512 triangles; the loops
    // below must fill exactly that many.
    RpGeometry* pGeometry =
        RpGeometryCreate(vertNum * vertNum, tiles * tiles * 2, GeometryPositions | GeometryTextured | GeometryPrelit);
    RpMaterial* pMaterial = pGeometry != nullptr ? RpMaterialCreate() : nullptr;
    if (pMaterial == nullptr) {
        if (pGeometry != nullptr)
            RpGeometryDestroy(pGeometry);
        return nullptr;
    }
    pMaterial->surfaceProps = RwSurfaceProperties{1.0f, 1.0f, 1.0f};
    // The terrain render callbacks find the sector's layers through its material.
    sRpQelWorldSectorSplat splat{pSector};
    RpQelWorldSetSectorSplat(pMaterial, &splat);
    RpTriangle* pTriangle = pGeometry->triangles;
    for (std::int32_t i = 0; i < tiles; ++i)
        for (std::int32_t j = 0; j < tiles; ++j) {
            // `a` is the tile's corner in row i, `b` the one below it in row i + 1. With vertNum
            // 3, i 0 and j 1, a is 1 and b is 4, giving triangles (1, 5, 4) and (5, 1, 2). They
            // run along the shared diagonal in opposite directions, so both face the same way.
            const auto a = static_cast<std::uint16_t>(i * vertNum + j);
            const auto b = static_cast<std::uint16_t>((i + 1) * vertNum + j);
            RpGeometryTriangleSetVertexIndices(pGeometry, pTriangle, a, static_cast<std::uint16_t>(b + 1), b);
            RpGeometryTriangleSetMaterial(pGeometry, pTriangle++, pMaterial);
            RpGeometryTriangleSetVertexIndices(pGeometry, pTriangle, static_cast<std::uint16_t>(b + 1), a,
                                               static_cast<std::uint16_t>(a + 1));
            RpGeometryTriangleSetMaterial(pGeometry, pTriangle++, pMaterial);
        }
    // Gives up the local reference; the geometry holds the material through its triangles. The
    // geometry goes back still locked, and the mesh loader unlocks it once the vertices are in.
    RpMaterialDestroy(pMaterial);
    return pGeometry;
}

} // namespace

int CQelWorldSectorInfo::SectorMaterialLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    // Older records have no material block, so success is reported with nothing read and the file
    // position stays right for the heights that follow.
    if (!recordIsCurrent(g_sQelWorldParam.WorldLoadVer))
        return 1;
    const std::int32_t tiles = recordTileNum();
    SectorIn in(pFile);
    if (tiles == 0)
        return 0;
    // From here the fields must match SectorMaterialSaveIntoFile one for one, including the repeat
    // value stored as a single byte.
    pSector->m_strTextureBase = in.Name(kMaxName);
    readMatrix(in, pSector->m_TextureMatBase[0]);
    readMatrix(in, pSector->m_TextureMatBase[1]);
    pSector->m_TextureAngleBase = in.F32();
    in.Bytes(&pSector->m_TextureRepeatBase, 1);
    // Tested before the texture is looked up, so a name from a broken read never reaches the
    // resource manager.
    if (!in.Ok())
        return 0;
    pSector->m_pTextureBase = recordLoadTexture(pSector->m_strTextureBase);
    for (int layer = 0; layer < 5 && in.Ok(); ++layer) {
        // An unused layer consists of this flag alone. Reading anything more for it would shift
        // all later fields.
        pSector->m_bLayer[layer] = in.U32() != 0;
        if (!pSector->m_bLayer[layer])
            continue;
        pSector->m_strTextureSplat[layer] = in.Name(kMaxName);
        std::vector<std::uint8_t> alpha;
        if (in.U32() != 0) {
            // The file stores no length for the alpha map; it follows from the world's tile count.
            // 64 tiles a side mean 4096 bytes, so loading needs the same tile count the map was
            // saved with.
            alpha.resize(static_cast<std::size_t>(tiles) * tiles);
            in.Bytes(alpha.data(), static_cast<std::int64_t>(alpha.size()));
        }
        readMatrix(in, pSector->m_TextureMatLayer[layer][0]);
        readMatrix(in, pSector->m_TextureMatLayer[layer][1]);
        pSector->m_TextureAngleLayer[layer] = in.F32();
        in.Bytes(&pSector->m_TextureRepeatLayer[layer], 1);
        // A layer cut short loads neither of its textures, but the fields and layers read before
        // it stay in the sector.
        if (!in.Ok())
            return 0;
        pSector->m_pTextureSplat[layer] = recordLoadTexture(pSector->m_strTextureSplat[layer]);
        // A layer without an alpha map leaves its m_pTextureAlpha entry untouched.
        if (!alpha.empty())
            pSector->m_pTextureAlpha[layer] = recordAlphaTexture("QEL", tiles, alpha);
    }
    return in.Ok() ? 1 : 0;
}

int CQelWorldSectorInfo::SectorMeshLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    // The material block comes before the heights in the record, so it has to be read first. The
    // reader made below then continues at the place where that loader stopped.
    if (!recordChecks(pFile, pSector) || SectorMaterialLoadFromFile(pFile, pSector) == 0)
        return 0;
    const std::int32_t vertNum = recordVertNum();
    const bool bCurrent = recordIsCurrent(g_sQelWorldParam.WorldLoadVer);
    const float tileSize = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    const float sectorSize = static_cast<float>(g_sQelWorldParam.WorldSectorSize);
    SectorIn in(pFile);
    if (vertNum == 0 || sectorSize <= 0.0f)
        return 0;
    const std::size_t count = static_cast<std::size_t>(vertNum) * vertNum;
    std::vector<RwV3d> positions(count);
    if (bCurrent) {
        // The current layout gives the first vertex in full and then one height per vertex. Its y
        // is read only to move past it, because the first vertex's height comes again as the first
        // item of the list.
        const float x = in.F32(), y = in.F32(), z = in.F32();
        (void)y;
        for (std::size_t i = 0; i < count; ++i) {
            // Columns run towards smaller x, rows towards larger z. With vertNum 3, tile size 64
            // and a first vertex at x 128, z 0, vertex 5 is row 1, column 2 and lands at x 0, z
            // 64.
            const auto row = static_cast<float>(i / vertNum), column = static_cast<float>(i % vertNum);
            positions[i] = RwV3d{x - column * tileSize, in.F32(), z + row * tileSize};
        }
    } else {
        // Braces matter here: they guarantee that the three reads happen left to right, which a
        // call with parentheses would not.
        for (RwV3d& v : positions)
            v = RwV3d{in.F32(), in.F32(), in.F32()};
    }
    std::vector<RwRGBA> colours(count);
    in.Bytes(colours.data(), static_cast<std::int64_t>(count * 4));
    // One test covers positions and colours together. Nothing has been allocated in the engine
    // yet, so there is nothing to release.
    if (!in.Ok())
        return 0;

    RpGeometry* pGeometry = recordTerrainGeometry(vertNum, pSector);
    if (pGeometry == nullptr)
        return 0;
    // The first vertex has the largest x and the smallest z, so the low x corner lies a full
    // sector width below it: 128 - 2 * 64 = 0 in the case above. The engine sector's bounding box
    // takes precedence when there is one.
    float minX = positions[0].x - static_cast<float>(vertNum - 1) * tileSize, minZ = positions[0].z;
    if (pSector->m_pWorldSector != nullptr) {
        minX = pSector->m_pWorldSector->boundingBox.inf.x;
        minZ = pSector->m_pWorldSector->boundingBox.inf.z;
    }
    RpMorphTarget* pTarget = RpGeometryGetMorphTarget(pGeometry, 0);
    for (std::size_t i = 0; i < count; ++i) {
        pTarget->verts[i] = positions[i];
        pGeometry->preLitLum[i] = colours[i];
        // The coordinates come from the grid cell, not from the vertex index, and both run
        // backwards. With minX 0, tile size 64 and sector size 128, x 64 is column 1 and gives
        // 0.5, while x 128 is column 2 and gives 0.
        const float column = std::floor((positions[i].x - minX) / tileSize);
        const float row = std::floor((positions[i].z - minZ) / tileSize);
        pGeometry->texCoords[0][i] =
            RwTexCoords{1.0f - column * tileSize / sectorSize, 1.0f - row * tileSize / sectorSize};
    }
    // The sphere is computed from the vertices, so this has to follow the loop that fills them.
    RpMorphTargetCalcBoundingSphere(pTarget, &pTarget->boundingSphere);
    RpGeometryUnlock(pGeometry);
    RpAtomic* pAtomic = RpAtomicCreate();
    if (pAtomic == nullptr) {
        // No atomic took the geometry over, so this is its last reference.
        RpGeometryDestroy(pGeometry);
        return 0;
    }
    // Departure [terrain-atomic-frameless]: the atomic is not attached to the
    // world's frame: a sector's unload destroys its atomic's frame, and the
    // world's would go with the first one. Frameless, it is drawn and culled
    // in world space, where that still frame would put it.
    RpAtomicSetGeometry(pAtomic, pGeometry, 0);
    // The atomic now holds its own reference; this drops the creator's, and the geometry then
    // lives as long as the atomic.
    RpGeometryDestroy(pGeometry);
    // Without a terrain pipeline the atomic keeps the one it was created with.
    if (RxPipeline* pPipeline = RpQelWorldGetTerrainPipeline())
        pAtomic->pipeline = pPipeline;
    // Assigned last, so a failed load never leaves a half-built atomic in the sector, although
    // material fields read earlier do stay.
    pSector->m_pAtomic = pAtomic;
    return 1;
}

int CQelWorldSectorInfo::SectorWaterLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    SectorIn in(pFile);
    // A zero flag means a sector without water, which is a success. Ok() tells that case from a
    // read that failed.
    if (in.U32() == 0)
        return in.Ok() ? 1 : 0;
    auto pWater = std::make_unique<sSECTOR_WATER_ATTR>();
    pWater->fHeight = in.F32();
    pWater->uiColor = in.U32();
    pWater->iSrcBlend = in.I32();
    pWater->iDestBlend = in.I32();
    pWater->fRotate = in.F32();
    pWater->fScale = in.F32();
    pWater->iDepthMapSize = in.Square();
    pWater->iValue0 = in.I32();
    pWater->iValue1 = in.I32();
    pWater->iWaterType = in.I32();
    if (in.U32() != 0) {
        // The product is formed in 64 bits and held against the bytes left before anything is
        // allocated. A damaged size of 50000 would give 2,500,000,000, too much for 32 bits, and
        // is refused unless the file really has that many bytes.
        const std::int32_t d = pWater->iDepthMapSize;
        if (static_cast<std::int64_t>(d) * d > in.Left())
            in.Fail();
        std::vector<std::uint8_t> depth(in.Ok() ? static_cast<std::size_t>(d) * d : 0);
        if (in.Bytes(depth.data(), static_cast<std::int64_t>(depth.size())) && d > 0)
            pWater->pDepthMap = recordAlphaTexture("DepthMap", d, depth);
    }
    // Covers the header fields and the depth map together. The failed record goes through
    // DestroyWater before its struct is freed, and the sector's m_pWater stays as it was.
    if (!in.Ok()) {
        CQelWorldSector::DestroyWater(*pWater);
        return 0;
    }
    // OnCreate sees the record first. Only when there is no entity, or it returns 0, does the
    // sector take ownership; otherwise the local record is freed on return.
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    auto* pWaterEntity = pScene != nullptr ? static_cast<CQelPLWater*>(pScene->GetWater()) : nullptr;
    // Without a water entity the sector still keeps its record, so nothing is lost on saving.
    if (pWaterEntity == nullptr || pWaterEntity->OnCreate(pSector, *pWater) == 0)
        pSector->m_pWater = std::move(pWater);
    return 1;
}

int CQelWorldSectorInfo::SectorShadowLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    SectorIn in(pFile);
    if (in.U32() == 0)
        return in.Ok() ? 1 : 0;
    // A shadow object already in the sector is reused and its fields are overwritten.
    if (pSector->m_pQelWorldShadow == nullptr)
        pSector->m_pQelWorldShadow = std::make_unique<CQelWorldShadow>();
    CQelWorldShadow& shadow = *pSector->m_pQelWorldShadow;
    shadow.m_Color = in.U32();
    shadow.m_fExtent = in.F32();
    readMatrix(in, shadow.m_matLight);
    const std::int32_t s = in.Square();
    // Current records hold three bytes per texel, older ones four. A 256 x 256 map thus takes
    // 196608 or 262144 bytes, and that amount must still be left in the file.
    const int perTexel = recordIsCurrent(g_sQelWorldParam.WorldLoadVer) ? 3 : 4;
    if (static_cast<std::int64_t>(s) * s * perTexel > in.Left())
        in.Fail();
    std::vector<std::uint8_t> texels(in.Ok() ? static_cast<std::size_t>(s) * s * perTexel : 0);
    // A size of zero with good reads is a success: colour, extent and light matrix are kept and no
    // texture is made.
    if (!in.Bytes(texels.data(), static_cast<std::int64_t>(texels.size())) || s == 0)
        return in.Ok() ? 1 : 0;
    shadow.m_pTexture = recordTexture("ShadowMap", s);
    recordForTexels(shadow.m_pTexture, rwRASTERLOCKWRITE, [&](std::uint8_t* p, std::int32_t i) {
        const std::uint8_t* t = &texels[static_cast<std::size_t>(i) * perTexel];
        if (perTexel == 4) {
            std::memcpy(p, t, 4);
            return;
        }
        // The file has red, green, blue, while the texels are blue, green, red, alpha, so the
        // outer two are swapped and alpha is set to opaque. Older records are already in texel
        // order and are copied as they are.
        p[0] = t[2];
        p[1] = t[1];
        p[2] = t[0];
        p[3] = 255;
    });
    return 1;
}

int CQelWorldSectorInfo::SectorCullLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    SectorIn in(pFile);
    // The sector's flag is assigned before the read is tested, so a 0 result doesn't mean it kept
    // its old value.
    pSector->m_bCull = in.I32();
    return in.Ok() ? 1 : 0;
}

int CQelWorldSectorInfo::SectorTileTransparencyLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    SectorIn in(pFile);
    pSector->m_bTileTransparency = in.I32();
    return in.Ok() ? 1 : 0;
}

int CQelWorldSectorInfo::SectorPlantLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    SectorIn in(pFile);
    const std::uint32_t sets = in.U32();
    // Each set needs at least 8 bytes, its index and its object count, so a count of 10 with fewer
    // than 80 bytes left is refused before the loop starts.
    if (static_cast<std::int64_t>(sets) * 8 > in.Left())
        return 0;
    for (std::uint32_t i = 0; i < sets && in.Ok(); ++i) {
        auto pSet = std::make_unique<sSECTOR_PLANT_SET_ATTR>();
        pSet->iPlantSetIdx = in.I32();
        const std::uint32_t n = in.U32();
        // Every object is one 4-byte tile index. This test ahead of the loop keeps a damaged count
        // from allocating objects the file can't hold.
        if (static_cast<std::int64_t>(n) * 4 > in.Left())
            return 0;
        for (std::uint32_t k = 0; k < n; ++k) {
            auto pObj = std::make_unique<sSECTOR_PLANT_SET_ATTR::sSECTOR_PLANT_OBJ_ATTR>();
            pObj->iTileIdx = in.I32();
            pSet->vecPlantObj.push_back(std::move(pObj));
        }
        // Sets are appended as they are completed, so those read before a failure remain in the
        // sector.
        pSector->m_vecPlantSet.push_back(std::move(pSet));
    }
    if (!in.Ok())
        return 0;
    // The plant entity grows the sector's plants from the sets just read.
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    // The cast gives null for any other kind of entity. The sets then stay in the sector, and the
    // load still succeeds.
    if (auto* pPlant = pScene != nullptr ? dynamic_cast<CQelPLPlant*>(pScene->GetPlant()) : nullptr)
        pPlant->OnLoad(pSector);
    return 1;
}

int CQelWorldSectorInfo::OutdoorSectorLoadFromFile(FILE* pFile, CQelWorldSector* pSector, sCUR_FIELD_TEX_INFO* pTexInfo)
{
    if (pTexInfo == nullptr)
        RWS_ASSERT(false, "pCurFieldTexInfo Failed");
    if (!recordChecks(pFile, pSector))
        return 0;
    // The blocks carry no tags, so this order is the file format: each loader starts where the one
    // before it stopped. The && chain ends at the first failure, and what earlier loaders put into
    // the sector is not undone. pTexInfo is only checked, not passed on.
    return SectorMeshLoadFromFile(pFile, pSector) && SectorObjectLoadFromFile(pFile, pSector, 0) &&
                   SectorWaterLoadFromFile(pFile, pSector) && SectorShadowLoadFromFile(pFile, pSector) &&
                   SectorEffectLoadFromFile(pFile, pSector) && SectorSoundEffectLoadFromFile(pFile, pSector) &&
                   SectorCullLoadFromFile(pFile, pSector) && SectorTileTransparencyLoadFromFile(pFile, pSector) &&
                   SectorShoreLineLoadFromFile(pFile, pSector) && SectorDecalLoadFromFile(pFile, pSector) &&
                   SectorPlantLoadFromFile(pFile, pSector) && SectorWorldLightLoadFromFile(pFile, pSector) &&
                   SectorOccluderLoadFromFile(pFile, pSector) && SectorHeatHazeObjectLoadFromFile(pFile, pSector) &&
                   SectorLightObjectLoadFromFile(pFile, pSector) && SectorDojoLoadFromFile(pFile, pSector)
               ? 1
               : 0;
}

int CQelWorldSectorInfo::IndoorSectorLoadFromFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    // Indoor records have no material or height block and start with the objects, read with a last
    // argument of 1 instead of 0. Decal volumes and game properties sit between the light objects
    // and the dojo block; moving them would misread everything after.
    return SectorObjectLoadFromFile(pFile, pSector, 1) && SectorWaterLoadFromFile(pFile, pSector) &&
                   SectorShadowLoadFromFile(pFile, pSector) && SectorEffectLoadFromFile(pFile, pSector) &&
                   SectorSoundEffectLoadFromFile(pFile, pSector) && SectorCullLoadFromFile(pFile, pSector) &&
                   SectorTileTransparencyLoadFromFile(pFile, pSector) && SectorShoreLineLoadFromFile(pFile, pSector) &&
                   SectorDecalLoadFromFile(pFile, pSector) && SectorPlantLoadFromFile(pFile, pSector) &&
                   SectorWorldLightLoadFromFile(pFile, pSector) && SectorOccluderLoadFromFile(pFile, pSector) &&
                   SectorHeatHazeObjectLoadFromFile(pFile, pSector) && SectorLightObjectLoadFromFile(pFile, pSector) &&
                   SectorDecalVolumeLoadFromFile(pFile, pSector) && SectorGamePropertyLoadFromFile(pFile, pSector) &&
                   SectorDojoLoadFromFile(pFile, pSector)
               ? 1
               : 0;
}

int CQelWorldSectorInfo::SectorMaterialSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    // Must agree with the loader's version test: older records get no material block at all.
    if (!recordIsCurrent(g_sQelWorldParam.WorldSaveVer))
        return 1;
    recordName(pFile, pSector->m_strTextureBase, kMaxName);
    recordMatrix(pFile, pSector->m_TextureMatBase[0]);
    recordMatrix(pFile, pSector->m_TextureMatBase[1]);
    recordF32(pFile, pSector->m_TextureAngleBase);
    std::fwrite(&pSector->m_TextureRepeatBase, 1, 1, pFile);
    for (int layer = 0; layer < 5; ++layer) {
        if (!pSector->m_bLayer[layer]) {
            recordU32(pFile, static_cast<std::uint32_t>(s_bFalseFlag));
            continue;
        }
        recordU32(pFile, static_cast<std::uint32_t>(s_bTrueFlag));
        recordName(pFile, pSector->m_strTextureSplat[layer], kMaxName);
        // The alpha map is read back from the texture itself, so its length is the raster's width
        // times height. The loader expects tile count squared, and the raster has to match that.
        const std::vector<std::uint8_t> alpha = recordAlphaOf(pSector->m_pTextureAlpha[layer]);
        recordU32(pFile, static_cast<std::uint32_t>(alpha.empty() ? s_bFalseFlag : s_bTrueFlag));
        recordBytes(pFile, alpha);
        recordMatrix(pFile, pSector->m_TextureMatLayer[layer][0]);
        recordMatrix(pFile, pSector->m_TextureMatLayer[layer][1]);
        recordF32(pFile, pSector->m_TextureAngleLayer[layer]);
        std::fwrite(&pSector->m_TextureRepeatLayer[layer], 1, 1, pFile);
    }
    return 1;
}

int CQelWorldSectorInfo::SectorHeightfieldSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    // Without terrain the save fails here, after the material block has already been written; the
    // caller gets 0 and a file that ends early.
    RpGeometry* pGeometry = pSector->m_pAtomic != nullptr ? RpAtomicGetGeometry(pSector->m_pAtomic) : nullptr;
    if (pGeometry == nullptr)
        return 0;
    const RwV3d* pVerts = RpGeometryGetMorphTarget(pGeometry, 0)->verts;
    const std::int32_t count = pGeometry->numVertices;
    // The short form keeps only heights, so x and z survive only if the vertices lie on the
    // regular grid the loader rebuilds. For 289 vertices it takes 3 + 289 = 292 floats instead of
    // 867.
    if (recordIsCurrent(g_sQelWorldParam.WorldSaveVer)) {
        recordF32(pFile, pVerts[0].x);
        recordF32(pFile, pVerts[0].y);
        recordF32(pFile, pVerts[0].z);
        for (std::int32_t i = 0; i < count; ++i)
            recordF32(pFile, pVerts[i].y);
    } else {
        for (std::int32_t i = 0; i < count; ++i) {
            recordF32(pFile, pVerts[i].x);
            recordF32(pFile, pVerts[i].y);
            recordF32(pFile, pVerts[i].z);
        }
    }
    // The colours follow in both layouts, four bytes per vertex, just as the loader reads them.
    std::fwrite(pGeometry->preLitLum, 4, static_cast<std::size_t>(count), pFile);
    return 1;
}

int CQelWorldSectorInfo::SectorWaterSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    const sSECTOR_WATER_ATTR* pWater = pSector->m_pWater.get();
    // Only a record held by the sector itself is written; otherwise the block is a single false
    // flag.
    if (pWater == nullptr) {
        recordU32(pFile, static_cast<std::uint32_t>(s_bFalseFlag));
        return 1;
    }
    recordU32(pFile, static_cast<std::uint32_t>(s_bTrueFlag));
    recordF32(pFile, pWater->fHeight);
    recordU32(pFile, pWater->uiColor);
    recordU32(pFile, static_cast<std::uint32_t>(pWater->iSrcBlend));
    recordU32(pFile, static_cast<std::uint32_t>(pWater->iDestBlend));
    recordF32(pFile, pWater->fRotate);
    recordF32(pFile, pWater->fScale);
    recordU32(pFile, static_cast<std::uint32_t>(pWater->iDepthMapSize));
    recordU32(pFile, static_cast<std::uint32_t>(pWater->iValue0));
    recordU32(pFile, static_cast<std::uint32_t>(pWater->iValue1));
    recordU32(pFile, static_cast<std::uint32_t>(pWater->iWaterType));
    // The loader reads iDepthMapSize squared bytes after the flag, so the size written above has
    // to equal the side of this texture.
    const std::vector<std::uint8_t> depth = recordAlphaOf(pWater->pDepthMap);
    recordU32(pFile, static_cast<std::uint32_t>(depth.empty() ? s_bFalseFlag : s_bTrueFlag));
    recordBytes(pFile, depth);
    return 1;
}

int CQelWorldSectorInfo::SectorShadowSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    const CQelWorldShadow* pShadow = pSector->m_pQelWorldShadow.get();
    // A shadow without a texture is written as no shadow, so its colour, extent and light matrix
    // are not stored.
    if (pShadow == nullptr || pShadow->m_pTexture == nullptr) {
        recordU32(pFile, static_cast<std::uint32_t>(s_bFalseFlag));
        return 1;
    }
    recordU32(pFile, static_cast<std::uint32_t>(s_bTrueFlag));
    recordU32(pFile, pShadow->m_Color);
    recordF32(pFile, pShadow->m_fExtent);
    recordMatrix(pFile, pShadow->m_matLight);
    // One side stands for both, so the shadow raster must be square for the loader to find the
    // right number of texels.
    recordU32(pFile, static_cast<std::uint32_t>(RwTextureGetRaster(pShadow->m_pTexture)->width));
    const bool bCurrent = recordIsCurrent(g_sQelWorldParam.WorldSaveVer);
    recordForTexels(pShadow->m_pTexture, rwRASTERLOCKREAD, [&](std::uint8_t* p, std::int32_t) {
        if (bCurrent) {
            // The reverse of the loader's swap: blue, green, red in memory become red, green, blue
            // in the file, and alpha is dropped.
            const std::uint8_t rgb[3] = {p[2], p[1], p[0]};
            std::fwrite(rgb, 1, 3, pFile);
        } else {
            std::fwrite(p, 1, 4, pFile);
        }
    });
    return 1;
}

int CQelWorldSectorInfo::SectorPlantSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    // Each count goes ahead of its items, because the loader checks it against the bytes left
    // before it reads them.
    recordU32(pFile, static_cast<std::uint32_t>(pSector->m_vecPlantSet.size()));
    for (const auto& pSet : pSector->m_vecPlantSet) {
        recordU32(pFile, static_cast<std::uint32_t>(pSet->iPlantSetIdx));
        recordU32(pFile, static_cast<std::uint32_t>(pSet->vecPlantObj.size()));
        for (const auto& pObj : pSet->vecPlantObj)
            recordU32(pFile, static_cast<std::uint32_t>(pObj->iTileIdx));
    }
    return 1;
}

int CQelWorldSectorInfo::OutdoorSectorSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    // Material, heights, then entity blocks is the order the outdoor loader expects. The first two
    // can fail, and the entity blocks are then not written.
    if (SectorMaterialSaveIntoFile(pFile, pSector) == 0 || SectorHeightfieldSaveIntoFile(pFile, pSector) == 0)
        return 0;
    SaveEntityBlocks(pFile, pSector, false);
    return 1;
}

int CQelWorldSectorInfo::IndoorSectorSaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    if (!recordChecks(pFile, pSector))
        return 0;
    // The last argument is true here and false for outdoor sectors, whose records lack some of the
    // indoor blocks.
    SaveEntityBlocks(pFile, pSector, true);
    return 1;
}

int QelWorldSectorGeometryLoadFromFile(FILE* pFile, CQelWorldSector* pSector, sCUR_FIELD_TEX_INFO* pTexInfo)
{
    return CQelWorldSectorInfo::CreateInstance()->OutdoorSectorLoadFromFile(pFile, pSector, pTexInfo);
}

int QelWorldSectorGeometryLoadFromFileIndoor(FILE* pFile, CQelWorldSector* pSector)
{
    return CQelWorldSectorInfo::CreateInstance()->IndoorSectorLoadFromFile(pFile, pSector);
}

int QelWorldSectorGeometrySaveIntoFile(FILE* pFile, CQelWorldSector* pSector)
{
    return CQelWorldSectorInfo::CreateInstance()->OutdoorSectorSaveIntoFile(pFile, pSector);
}

int QelWorldSectorGeometrySaveIntoFileIndoor(FILE* pFile, CQelWorldSector* pSector)
{
    return CQelWorldSectorInfo::CreateInstance()->IndoorSectorSaveIntoFile(pFile, pSector);
}

int QelWorldSectorGeometryDelete(CQelWorldSector* pSector)
{
    // Passes 1 for the swap argument; the variant below passes 0 and is otherwise the same.
    return recordUnload(pSector, 1);
}

int QelWorldSectorGeometryDeleteWithoutSwapFileSaving(CQelWorldSector* pSector)
{
    return recordUnload(pSector, 0);
}
