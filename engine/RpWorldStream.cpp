// The world chunk: the whole world, its sectors and their arrays read into
// one block, the sectors' vertices and triangles checked against their counts
// and the world's materials, the world's and sectors' right to render.
#include <algorithm>
#include <cstring>

#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpWorld.h"
#include "engine/RwError.h"
#include "engine/RwStream.h"

namespace rpworldstream_detail {
// Turns a world chunk into a world held in one zeroed block. The header's counts are checked and
// turned into a size, then materials, the sector tree and plug-in data are read in that order,
// each step relying on the one before. Sector reading recurses through plane and atomic chunks and
// takes memory from a shared cursor. Once the world is registered, every failure goes through one
// discard path. This record holds the right to render last read, first for each sector in turn and
// then for the world, so two worlds must not be read at the same time.
rpRightToRender pending{};

constexpr uint32_t kBlockHint = 0x3000B;
// Depth starts at 0 for the root, so 62 nested planes are accepted. This bounds the recursion here
// and keeps the 64-entry stack of the sector search large enough.
constexpr int32_t kDeepestPlane = 61;
// 1 GiB in bytes, held as a double to match the sum it is compared with.
constexpr double kLargestWorld = 1073741824.0;

// The struct records as stored (little-endian, as this machine is).
struct WorldStruct {
    int32_t rootIsAtomic;
    float origin[3];
    int32_t numTriangles;
    int32_t numVertices;
    int32_t numPlaneSectors;
    int32_t numWorldSectors;
    int32_t legacySize;
    uint32_t format;
    RwBBox boundingBox;
};
// The record is filled straight from the stream, so padding or a changed field would shift
// everything after it: 40 bytes of counts, origin and format, then 24 for the box.
static_assert(sizeof(WorldStruct) == 64);
struct PlaneStruct {
    int32_t type;
    float value;
    int32_t leftIsAtomic;
    int32_t rightIsAtomic;
    float leftValue;
    float rightValue;
};
static_assert(sizeof(PlaneStruct) == 24);
struct SectorStruct {
    int32_t matListWindowBase;
    int32_t numTriangles;
    int32_t numVertices;
    RwV3d inf;
    RwV3d sup;
    int32_t reserved[2];
};
static_assert(sizeof(SectorStruct) == 44);

// The world's single allocation, handed out in stream order. Objects start
// on 8 bytes (they hold pointers); the block has room for that padding.
class Block
{
public:
    Block(uint8_t* base, size_t size, size_t used) : base_(base), size_(size), used_(used) {}
    void* take(size_t bytes, size_t align)
    {
        // Rounds up to the alignment, which must be a power of two: with 100 bytes used and an
        // alignment of 8, the next piece starts at 104.
        const size_t at = (used_ + align - 1) & ~(align - 1);
        // Compares with the space left instead of adding, so a huge request can't wrap past the
        // test. Sectors that together claim more than the header's totals end up here.
        if (at > size_ || bytes > size_ - at) {
            _rwErrorReport(E_RW_NOMEM);
            return nullptr;
        }
        used_ = at + bytes;
        return base_ + at;
    }

private:
    uint8_t* base_;
    size_t size_;
    size_t used_;
};

// State shared by the whole recursion. It has to be passed by reference, since a copy would have
// its own block cursor and hand out the same memory twice.
struct Reader {
    RwStream* stream;
    RpWorld* world;
    Block block;
    bool native;
};

bool findStruct(RwStream* stream, uint32_t* length, uint32_t* version)
{
    uint32_t v = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, length, &v))
        return false;
    if (!rwStreamVersionAccepted(v)) {
        _rwErrorReport(E_RW_BADVERSION);
        return false;
    }
    if (version)
        *version = v;
    return true;
}

// A struct body of at most sizeof(T) bytes, read into a zeroed record.
template <typename T>
bool readStruct(RwStream* stream, T* record, uint32_t* version = nullptr)
{
    uint32_t length = 0;
    // A longer body is refused because it would overrun the record.
    if (!findStruct(stream, &length, version) || length > sizeof(T))
        return false;
    std::memset(record, 0, sizeof(T));
    return RwStreamRead(stream, record, length) == length;
}

// Deinstances each sector below a node and frees no memory, since the nodes belong to the world's
// block.
void releaseSubtree(RpSector* sector)
{
    if (sector == nullptr)
        return;
    if (rpSectorIsAtomic(sector)) {
        _rpWorldSectorDeinstance(reinterpret_cast<RpWorldSector*>(sector));
        return;
    }
    auto* plane = reinterpret_cast<RpPlaneSector*>(sector);
    releaseSubtree(plane->leftSubTree);
    releaseSubtree(plane->rightSubTree);
}

template <typename T>
T* takeArray(Reader& r, uint32_t count)
{
    return static_cast<T*>(r.block.take(sizeof(T) * count, 4));
}

// Bytes the arrays of one sector take in the stream. With 100 vertices, 50 triangles, two
// coordinate sets, normals and prelit colours, a vertex takes 12 + 16 + 4 + 4 = 36 bytes, giving
// 3600 + 400 = 4000. It must agree with what readArrays consumes and what blockSize reserves.
uint32_t arrayBytes(const RpWorld* world, int32_t vertices, int32_t triangles)
{
    uint32_t perVertex = 12 + 8 * static_cast<uint32_t>(world->numTexCoordSets);
    if (world->flags & GeometryNormals)
        perVertex += 4;
    if (world->flags & GeometryPrelit)
        perVertex += 4;
    return perVertex * static_cast<uint32_t>(vertices) + 8 * static_cast<uint32_t>(triangles);
}

// Reads positions, normals, colours, coordinate sets and triangles in stream order. An array the
// format lacks keeps the null pointer it got when the block was zeroed.
bool readArrays(Reader& r, RpWorldSector* sector, uint32_t version)
{
    const uint32_t n = sector->numVertices;
    const uint32_t flags = r.world->flags;
    if (n > 0) {
        if (!(sector->vertices = takeArray<RwV3d>(r, n)) || !RwStreamReadReal(r.stream, &sector->vertices->x, n * 12))
            return false;
        if (flags & GeometryNormals) {
            if (!(sector->normals = takeArray<RpVertexNormal>(r, n)) ||
                RwStreamRead(r.stream, sector->normals, n * 4) != n * 4)
                return false;
        }
        if (flags & GeometryPrelit) {
            if (!(sector->preLitLum = takeArray<RwRGBA>(r, n)) ||
                RwStreamRead(r.stream, sector->preLitLum, n * 4) != n * 4)
                return false;
        }
        for (int32_t s = 0; s < r.world->numTexCoordSets; ++s) {
            if (!(sector->texCoords[s] = takeArray<RwTexCoords>(r, n)) ||
                !RwStreamReadReal(r.stream, &sector->texCoords[s]->u, n * 8))
                return false;
        }
    }
    const uint32_t t = sector->numTriangles;
    if (t == 0)
        return true;
    sector->triangles = takeArray<RpTriangle>(r, t);
    if (!sector->triangles || !RwStreamReadInt16(r.stream, reinterpret_cast<int16_t*>(sector->triangles), t * 8))
        return false;
    const int32_t materials = r.world->matList.numMaterials;
    for (uint32_t i = 0; i < t; ++i) {
        RpTriangle& tri = sector->triangles[i];
        // Older files put the material first.
        if (version <= 0x36001) {
            // Stored words 5, 0, 1, 2 become corners 0, 1, 2 with material 5. The copy is needed
            // because the triangle is rewritten in place.
            const uint16_t stored[4] = {tri.vertIndex[0], tri.vertIndex[1], tri.vertIndex[2], tri.matIndex};
            tri = RpTriangle{{stored[1], stored[2], stored[3]}, stored[0]};
        }
        // Material indices count from the sector's window: base 3 and index 2 need at least six
        // materials in the world. With no vertices, any triangle fails here, as even index 0 is
        // out of range.
        if (tri.vertIndex[0] >= n || tri.vertIndex[1] >= n || tri.vertIndex[2] >= n ||
            sector->matListWindowBase + tri.matIndex >= materials)
            return false;
    }
    return true;
}

RpWorldSector* readAtomicSector(Reader& r)
{
    SectorStruct s{};
    uint32_t length = 0, version = 0;
    // The minimum length also keeps the later subtraction of the record size from wrapping below
    // zero.
    if (!findStruct(r.stream, &length, &version) || length < sizeof(s) ||
        RwStreamRead(r.stream, &s, sizeof(s)) != sizeof(s))
        return nullptr;
    // The counts are stored in 16 bits further down, so larger ones must be refused before the
    // casts. A window base equal to the material count passes, which suits a sector without
    // triangles.
    if (s.numVertices < 0 || s.numVertices >= 65536 || s.numTriangles < 0 || s.numTriangles >= 65536 ||
        s.matListWindowBase < 0 || s.matListWindowBase > r.world->matList.numMaterials)
        return nullptr;
    // The arrays follow inside the struct chunk: one that cannot hold them
    // would have the extension read as vertex data.
    const uint32_t arrays = r.native ? 0 : arrayBytes(r.world, s.numVertices, s.numTriangles);
    if (length - sizeof(s) < arrays)
        return nullptr;
    // The size comes from the registry, so it covers plug-in data as well as the struct.
    auto* sector = static_cast<RpWorldSector*>(r.block.take(static_cast<size_t>(sectorTKList.sizeOfObject), 8));
    if (sector == nullptr)
        return nullptr;
    sector->type = rpWORLDSECTORATOMIC;
    sector->numVertices = static_cast<uint16_t>(s.numVertices);
    sector->numTriangles = static_cast<uint16_t>(s.numTriangles);
    sector->matListWindowBase = static_cast<uint16_t>(s.matListWindowBase);
    sector->tightBoundingBox = RwBBox{s.sup, s.inf};
    rwLinkListInitialize(&sector->collAtomicsInWorldSector);
    rwLinkListInitialize(&sector->lightsInWorldSector);
    if (!r.native && !readArrays(r, sector, version))
        return nullptr;
    // Skips whatever the struct holds beyond the arrays. A length of 4060 with 4000 bytes of
    // arrays leaves 4060 - 44 - 4000 = 16. For native worlds, arrays is 0 and everything after the
    // record is skipped.
    const uint32_t rest = length - sizeof(s) - arrays;
    if (rest > 0 && !RwStreamSkip(r.stream, rest))
        return nullptr;
    // Up to here the sector owns nothing outside the block, so a failure can simply return. From
    // here on it has plug-in data and perhaps a mesh, and a failure has to deinstance it.
    _rwPluginRegistryInitObject(&sectorTKList, sector);
    // Cleared for each sector, so one without the chunk doesn't inherit the rights of the sector
    // before it.
    pending = rpRightToRender{};
    const bool read = _rwPluginRegistryReadDataChunks(&sectorTKList, r.stream, sector) != nullptr;
    // Triangles without a mesh make the whole read fail.
    if (!read || (sector->numTriangles > 0 && sector->mesh == nullptr)) {
        _rpWorldSectorDeinstance(sector);
        return nullptr;
    }
    // Invoked after all chunks, so the callback sees the sector with its mesh and plug-in data in
    // place.
    if (pending.pluginId)
        _rwPluginRegistryInvokeRights(&sectorTKList, pending.pluginId, sector, pending.extraData);
    return sector;
}

RpSector* readPlaneSector(Reader& r, int32_t depth);

// The parent record says which kind of child follows, and the search looks for that chunk type.
// Depth matters only to planes, as an atomic sector ends the branch.
RpSector* readChild(Reader& r, bool atomic, int32_t depth)
{
    uint32_t version = 0;
    if (!RwStreamFindChunk(r.stream, atomic ? rwID_ATOMICSECT : rwID_PLANESECT, nullptr, &version))
        return nullptr;
    if (!rwStreamVersionAccepted(version)) {
        _rwErrorReport(E_RW_BADVERSION);
        return nullptr;
    }
    return atomic ? reinterpret_cast<RpSector*>(readAtomicSector(r)) : readPlaneSector(r, depth);
}

RpSector* readPlaneSector(Reader& r, int32_t depth)
{
    PlaneStruct s{};
    if (!readStruct(r.stream, &s))
        return nullptr;
    // The type doubles as the byte offset of the coordinate the plane cuts, so only the three
    // floats of a vector are valid.
    if ((s.type != 0 && s.type != 4 && s.type != 8) || depth > kDeepestPlane)
        return nullptr;
    auto* plane = static_cast<RpPlaneSector*>(r.block.take(sizeof(RpPlaneSector), 8));
    if (plane == nullptr)
        return nullptr;
    plane->type = s.type;
    plane->value = s.value;
    const bool overlap = (r.world->flags & WorldSectorsOverlap) != 0;
    // Without the overlap flag both sides meet at the plane. With value 10, left 12 and right 8,
    // the flag keeps 12 and 8, and without it both become 10.
    plane->leftValue = overlap ? s.leftValue : s.value;
    plane->rightValue = overlap ? s.rightValue : s.value;
    plane->leftSubTree = readChild(r, s.leftIsAtomic != 0, depth + 1);
    if (plane->leftSubTree == nullptr)
        return nullptr;
    plane->rightSubTree = readChild(r, s.rightIsAtomic != 0, depth + 1);
    if (plane->rightSubTree == nullptr) {
        // The left half isn't linked to world->rootSector yet, so destroying the world wouldn't
        // reach it. Each level releases its own finished left side as the failure travels up.
        releaseSubtree(plane->leftSubTree);
        plane->leftSubTree = nullptr;
        return nullptr;
    }
    return reinterpret_cast<RpSector*>(plane);
}

// Adds up the world object, the planes, the sectors and, unless native, the arrays from the
// header's totals. The extra 8 bytes per plane and sector cover alignment, since an object can
// follow an array that ends off an 8-byte boundary.
size_t blockSize(const WorldStruct& s, int32_t sets, bool native)
{
    const size_t planes = static_cast<size_t>(s.numPlaneSectors), sectors = static_cast<size_t>(s.numWorldSectors);
    const size_t vertices = static_cast<size_t>(s.numVertices), triangles = static_cast<size_t>(s.numTriangles);
    size_t bytes = static_cast<size_t>(worldTKList.sizeOfObject) + planes * sizeof(RpPlaneSector) +
                   sectors * static_cast<size_t>(sectorTKList.sizeOfObject) + 8 * (planes + sectors);
    if (!native) {
        bytes += vertices * 12 + triangles * 8 + static_cast<size_t>(sets) * vertices * 8;
        if (s.format & GeometryNormals)
            bytes += vertices * 4;
        if (s.format & GeometryPrelit)
            bytes += vertices * 4;
    }
    return bytes;
}

bool plausible(const WorldStruct& s, int32_t sets)
{
    // At least one atomic sector is needed, because every branch of the tree ends in one. The
    // limit on sets keeps the index into a sector's texCoords in range.
    if (s.numPlaneSectors < 0 || s.numVertices < 0 || s.numTriangles < 0 || s.numWorldSectors < 1 ||
        sets > static_cast<int32_t>(rpGEOMETRYMAXTEXCOORDSETS))
        return false;
    // Worked out in doubles so large counts can't overflow. A vertex is charged its largest size,
    // 12 + 8 * 8 + 4 + 4 = 84 bytes, whatever the format. The limit also lets the block size fit
    // the 32 bits used when the world is registered.
    const double bytes = static_cast<double>(worldTKList.sizeOfObject) + s.numPlaneSectors * 32.0 +
                         s.numWorldSectors * static_cast<double>(sectorTKList.sizeOfObject) + s.numVertices * 84.0 +
                         s.numTriangles * 8.0;
    return bytes <= kLargestWorld;
}

// A failed read: plug-in data is made whole first so the world is destroyed
// the one way every world is.
RpWorld* discard(RpWorld* world, bool pluginsReady)
{
    // pluginsReady must be true once the world's plug-in data has been initialised, otherwise it
    // would be set up a second time over live data.
    if (!pluginsReady)
        _rwPluginRegistryInitObject(&worldTKList, world);
    RpWorldDestroy(world);
    return nullptr;
}

RwStream* rightsRead(RwStream* stream, int32_t length, void*, int32_t, int32_t)
{
    return _rpRightToRenderRead(stream, length, &pending);
}
RwStream* rightsWrite(RwStream* stream, int32_t, const void* object, int32_t, int32_t)
{
    return _rpRightToRenderWrite(stream, static_cast<const RpWorld*>(object)->pipeline);
}
int32_t rightsSize(const void* object, int32_t, int32_t)
{
    return _rpRightToRenderSize(static_cast<const RpWorld*>(object)->pipeline);
}
} // namespace rpworldstream_detail

// Lets the sector's right-to-render callback in the other file fill the same record.
rpRightToRender* _rpWorldPendingRightToRender()
{
    return &rpworldstream_detail::pending;
}

int32_t _rpWorldRegisterRightToRender()
{
    using namespace rpworldstream_detail;
    RpWorldRegisterPlugin(0, rwID_RIGHTTORENDER, nullptr, nullptr, nullptr);
    return RpWorldRegisterPluginStream(rwID_RIGHTTORENDER, rightsRead, rightsWrite, rightsSize);
}

RpWorld* RpWorldStreamRead(RwStream* stream)
{
    using namespace rpworldstream_detail;
    WorldStruct s{};
    if (!readStruct(stream, &s))
        return nullptr;
    if (s.legacySize > 0) {
        _rwErrorReport(E_RW_BADVERSION);
        return nullptr;
    }
    // Taken from the format word, then checked by plausible before it is used for sizes or
    // indices.
    const int32_t sets = _rpGeometryTexCoordSetCount(s.format);
    if (!plausible(s, sets))
        return nullptr;
    const bool native = (s.format & GeometryNative) != 0;
    const size_t size = blockSize(s, sets, native);
    auto* base = static_cast<uint8_t*>(RwMalloc(size, kBlockHint));
    if (base == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    // Zeroing matters beyond tidiness: null arrays, mesh and repEntry mean absent, and a null
    // rootSector tells that no tree was built.
    std::memset(base, 0, size);
    auto* world = reinterpret_cast<RpWorld*>(base);
    _rpMaterialListInitialize(&world->matList);
    world->object.type = rpWORLD;
    // Set before any sector is read, because the owner lookup then goes by address range and
    // doesn't need the unfinished tree.
    world->object.syncFlags = WorldSingleBlock;
    world->flags = s.format;
    world->renderOrder = WorldRenderBackToFront;
    // The stream holds the origin negated: a stored (10, 0, -5) becomes (-10, 0, 5).
    world->worldOrigin = RwV3d{-s.origin[0], -s.origin[1], -s.origin[2]};
    world->numTexCoordSets = sets;
    rwLinkListInitialize(&world->clumpList);
    world->currentClumpLink = rwLinkListGetTerminator(&world->clumpList);
    rwLinkListInitialize(&world->lightList);
    rwLinkListInitialize(&world->directionalLightList);
    world->renderCallBack = &_rpSectorDefaultRenderCallBack;
    // Must come before the sectors, whose mesh reader finds its world among the registered ones.
    // If it fails, the block is freed directly; after it, failures go through discard.
    if (!_rpWorldRegisterWorld(world, static_cast<uint32_t>(size))) {
        RwFree(base);
        return nullptr;
    }
    // The cursor starts just past the world object and its plug-in data, which sit at the head of
    // the block.
    Reader reader{stream, world, Block(base, size, static_cast<size_t>(worldTKList.sizeOfObject)), native};
    // Materials come first, since triangles are checked against their count and meshes are read
    // against the list.
    if (!_rpStreamFindVersionedChunk(stream, rwID_MATLIST, nullptr) ||
        !_rpMaterialListStreamRead(stream, &world->matList))
        return discard(world, false);
    world->rootSector = readChild(reader, s.rootIsAtomic != 0, 0);
    if (world->rootSector == nullptr)
        return discard(world, false);
    world->boundingBox = s.boundingBox;
    _rpWorldSetSectorBoundingBoxes(world);
    _rwPluginRegistryInitObject(&worldTKList, world);
    pending = rpRightToRender{};
    if (!_rwPluginRegistryReadDataChunks(&worldTKList, stream, world))
        return discard(world, true);
    if (pending.pluginId)
        _rwPluginRegistryInvokeRights(&worldTKList, pending.pluginId, world, pending.extraData);
    // Last step, once the tree and plug-in data are complete; a null result still discards the
    // world.
    if (RpWorldUnlock(world) == nullptr)
        return discard(world, true);
    return world;
}
