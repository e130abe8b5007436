// The visibility plug-in: its world and sector data and chunks, the view
// sector of the current world, and the hooked sector render callback.
#include "engine/RpPVS.h"

#include <algorithm>
#include <cstring>

#include "engine/RpWorld.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwStream.h"

namespace rppvs_detail {
RwPluginOffset worldOffset, sectorOffset;
// The view state is global, because a sector render callback receives just a sector and must find
// its world's data here. One world and one view position are active at a time.
RpWorld* currentWorld = nullptr;
RwV3d viewPosition{0, 0, 0};
// Points into a sector's own plug-in data, so it must be cleared before that sector goes away;
// sectorDestruct does this.
RpPVS* viewSector = nullptr;
int32_t viewOrdinal = -1;
// Bounds the recursion in setBoxes. Sectors deeper than this keep the boxes they had.
constexpr int32_t kDeepest = 256;

// Does plain address arithmetic with no check on the offset, so entry points test worldOffset
// before they call it.
RpPVSCache* cacheOf(const void* world)
{
    return reinterpret_cast<RpPVSCache*>(const_cast<char*>(static_cast<const char*>(world)) + worldOffset);
}
RpPVS* pvsOf(const void* sector)
{
    return reinterpret_cast<RpPVS*>(const_cast<char*>(static_cast<const char*>(sector)) + sectorOffset);
}

// Walks down the sector tree, cutting the box at each plane, and stores in each leaf the region it
// occupies. Together these boxes tile the world's box, unlike the tight boxes, which can leave
// gaps where a view position would find no sector.
void setBoxes(RpSector* sector, RwBBox box, int32_t depth)
{
    if (sector == nullptr || depth > kDeepest)
        return;
    if (rpSectorIsAtomic(sector)) {
        auto* atomic = reinterpret_cast<RpWorldSector*>(sector);
        RpPVS* pvs = pvsOf(atomic);
        // The corners are sorted on each axis, because contains needs sup to be at least inf
        // whichever way round the world's box was given.
        pvs->sup =
            RwV3d{std::max(box.sup.x, box.inf.x), std::max(box.sup.y, box.inf.y), std::max(box.sup.z, box.inf.z)};
        pvs->inf =
            RwV3d{std::min(box.sup.x, box.inf.x), std::min(box.sup.y, box.inf.y), std::min(box.sup.z, box.inf.z)};
        pvs->tightBox = atomic->tightBoundingBox;
        return;
    }
    auto* plane = reinterpret_cast<RpPlaneSector*>(sector);
    // The plane type is a byte offset into a vector, so 0, 4 and 8 become axes 0, 1 and 2. The
    // next lines use that axis to index x, y and z as consecutive floats.
    const int32_t axis = plane->type / 4;
    const float lo = (&box.inf.x)[axis], hi = (&box.sup.x)[axis];
    // The cut is clamped into the box so that neither child turns inside out. With a range of 0 to
    // 100 and a plane at 120, the left child keeps 0 to 100 and the right becomes the flat slice
    // at 100.
    const float cut = std::max(lo, std::min(plane->value, hi));
    RwBBox left = box, right = box;
    (&left.sup.x)[axis] = cut;
    (&right.inf.x)[axis] = cut;
    setBoxes(plane->leftSubTree, left, depth + 1);
    setBoxes(plane->rightSubTree, right, depth + 1);
}

// Can be run again: the count restarts from zero and the boxes are overwritten. That is needed
// because it runs both at construction and after a world chunk is read.
void setUp(RpWorld* world)
{
    RpPVSCache* cache = cacheOf(world);
    cache->numSectors = 0;
    RpWorldForAllWorldSectors(
        world,
        [](RpWorldSector* s, void* data) {
            ++*static_cast<uint32_t*>(data);
            return s;
        },
        &cache->numSectors);
    setBoxes(world->rootSector, world->boundingBox, 0);
}

// Hides a sector only on a clear answer from the map. Without a view sector, a map or an id inside
// the map, the sector counts as visible, so missing data costs speed and not geometry.
bool hidden(const RpWorldSector* sector)
{
    if (viewSector == nullptr || viewSector->vismap == nullptr)
        return false;
    const int32_t id = pvsOf(sector)->sectorId;
    if (id < 0 || id / 8 >= viewSector->vismapLength)
        return false;
    // One bit for each sector id, lowest bit first: id 13 is bit 5 of byte 1. A clear bit means
    // hidden.
    return (viewSector->vismap[id / 8] & (1u << (id % 8))) == 0;
}

RpWorldSector* renderCallBack(RpWorldSector* sector)
{
    RpPVSCache* cache = currentWorld ? cacheOf(currentWorld) : nullptr;
    if (cache == nullptr)
        return sector;
    // If this callback is still reached while the current world isn't hooked, sectors pass
    // straight through and nothing is counted.
    if (!cache->hooked)
        return cache->renderCallBack ? cache->renderCallBack(sector) : sector;
    // Every sector offered adds to ptotal, and only those passing the test add to paccept, so the
    // difference is the number of triangles culled.
    cache->ptotal += sector->numTriangles;
    if (hidden(sector))
        return sector;
    cache->paccept += sector->numTriangles;
    return cache->renderCallBack ? cache->renderCallBack(sector) : sector;
}

// The newest world becomes the current one and the old view sector is dropped, since it belonged
// to another world.
void* worldConstruct(void* object, int32_t offset, int32_t)
{
    std::memset(static_cast<char*>(object) + offset, 0, sizeof(RpPVSCache));
    currentWorld = static_cast<RpWorld*>(object);
    viewSector = nullptr;
    viewOrdinal = -1;
    setUp(currentWorld);
    return object;
}
void* worldDestruct(void* object, int32_t, int32_t)
{
    auto* world = static_cast<RpWorld*>(object);
    // Unhooking comes first, while the plug-in data is still valid, and puts back the callback
    // that was there before.
    RpPVSUnhook(world);
    if (currentWorld == world) {
        currentWorld = nullptr;
        viewSector = nullptr;
        viewOrdinal = -1;
    }
    return object;
}
// Copies nothing, and sectorCopy does the same. A bitwise copy would leave two sectors owning one
// vismap and freeing it twice.
void* worldCopy(void* dst, const void*, int32_t, int32_t)
{
    return dst;
}

void* sectorConstruct(void* object, int32_t offset, int32_t)
{
    auto* pvs = reinterpret_cast<RpPVS*>(static_cast<char*>(object) + offset);
    std::memset(pvs, 0, sizeof(RpPVS));
    // An id of -1 marks a sector without visibility data: hidden treats it as visible and
    // sectorSize reports no bytes for it.
    pvs->sectorId = -1;
    return object;
}
void* sectorDestruct(void* object, int32_t offset, int32_t)
{
    auto* pvs = reinterpret_cast<RpPVS*>(static_cast<char*>(object) + offset);
    // The view is dropped before the map is freed, because hidden reads the map through
    // viewSector.
    if (viewSector == pvs) {
        viewSector = nullptr;
        viewOrdinal = -1;
    }
    RwFree(pvs->vismap);
    pvs->vismap = nullptr;
    pvs->vismapLength = 0;
    pvs->sectorId = -1;
    return object;
}
void* sectorCopy(void* dst, const void*, int32_t, int32_t)
{
    return dst;
}

RwStream* worldRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    int32_t words[2] = {0, 0};
    if (length != 8 || !RwStreamReadInt32(stream, words, 8))
        return nullptr;
    auto* world = static_cast<RpWorld*>(object);
    RpPVSCache* cache = reinterpret_cast<RpPVSCache*>(static_cast<char*>(object) + offset);
    cache->hasPVS = static_cast<uint32_t>(words[0]);
    // The stored hook word is read but not used. The saved callback isn't in the stream, so a
    // loaded world starts unhooked and needs RpPVSHook.
    cache->hooked = 0;
    currentWorld = world;
    setUp(world);
    return stream;
}
RwStream* worldWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const auto* cache = reinterpret_cast<const RpPVSCache*>(static_cast<const char*>(object) + offset);
    const int32_t words[2] = {static_cast<int32_t>(cache->hasPVS), static_cast<int32_t>(cache->hooked)};
    return RwStreamWriteInt32(stream, words, 8);
}
int32_t worldSize(const void* object, int32_t offset, int32_t)
{
    return reinterpret_cast<const RpPVSCache*>(static_cast<const char*>(object) + offset)->hasPVS ? 8 : 0;
}

RwStream* sectorRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t)
{
    auto* pvs = reinterpret_cast<RpPVS*>(static_cast<char*>(object) + offset);
    int32_t words[3] = {0, 0, 0};
    if (length < 12 || !RwStreamReadInt32(stream, words, 12))
        return nullptr;
    // The map must fill the rest of the chunk exactly: a chunk of 32 bytes must announce a map of
    // 20. This also rules out a negative length before it reaches the allocation.
    if (words[1] < 0 || length - 12 != words[1])
        return nullptr;
    // A second chunk for the same sector replaces the first. The old map is released and the
    // pointer nulled before the new fields are set.
    RwFree(pvs->vismap);
    pvs->vismap = nullptr;
    pvs->sectorId = words[0];
    pvs->vismapLength = words[1];
    pvs->sampleKey = words[2];
    if (words[1] == 0)
        return stream;
    pvs->vismap = static_cast<uint8_t*>(RwMalloc(static_cast<size_t>(words[1]), 0x3012A));
    if (pvs->vismap == nullptr ||
        RwStreamRead(stream, pvs->vismap, static_cast<uint32_t>(words[1])) != static_cast<uint32_t>(words[1])) {
        // A failed or short read puts the sector back to its state without data, so no partly
        // filled map is ever consulted.
        RwFree(pvs->vismap);
        pvs->vismap = nullptr;
        pvs->sectorId = -1;
        pvs->vismapLength = 0;
        return nullptr;
    }
    return stream;
}
RwStream* sectorWrite(RwStream* stream, int32_t, const void* object, int32_t offset, int32_t)
{
    const auto* pvs = reinterpret_cast<const RpPVS*>(static_cast<const char*>(object) + offset);
    const int32_t words[3] = {pvs->sectorId, pvs->vismapLength, pvs->sampleKey};
    if (!RwStreamWriteInt32(stream, words, 12))
        return nullptr;
    return pvs->vismapLength > 0 ? RwStreamWrite(stream, pvs->vismap, static_cast<uint32_t>(pvs->vismapLength))
                                 : stream;
}
int32_t sectorSize(const void* object, int32_t offset, int32_t)
{
    const auto* pvs = reinterpret_cast<const RpPVS*>(static_cast<const char*>(object) + offset);
    // Must agree with sectorWrite: three 4-byte words, then the map.
    return pvs->sectorId == -1 ? 0 : 12 + pvs->vismapLength;
}

// Both ends count as inside, so a point on a shared plane lies in two boxes, and the search takes
// whichever sector it meets first.
bool contains(const RpPVS* pvs, const RwV3d& p)
{
    return pvs->sup.x >= p.x && p.x >= pvs->inf.x && pvs->sup.y >= p.y && p.y >= pvs->inf.y && pvs->sup.z >= p.z &&
           p.z >= pvs->inf.z;
}
} // namespace rppvs_detail

// Stops at the first registration that fails and returns 0. The offsets it stores are what the
// other entry points test.
int32_t RpPVSPluginAttach()
{
    using namespace rppvs_detail;
    currentWorld = nullptr;
    viewSector = nullptr;
    viewOrdinal = -1;
    worldOffset = RpWorldRegisterPlugin(sizeof(RpPVSCache), rwID_PVSPLUGIN, worldConstruct, worldDestruct, worldCopy);
    if (worldOffset < 0 || RpWorldRegisterPluginStream(rwID_PVSPLUGIN, worldRead, worldWrite, worldSize) < 0)
        return 0;
    sectorOffset =
        RpWorldSectorRegisterPlugin(sizeof(RpPVS), rwID_PVSPLUGIN, sectorConstruct, sectorDestruct, sectorCopy);
    return sectorOffset >= 0 &&
           RpWorldSectorRegisterPluginStream(rwID_PVSPLUGIN, sectorRead, sectorWrite, sectorSize) >= 0;
}

RpPVSCache* _rpPVSWorldData(const RpWorld* world)
{
    return rppvs_detail::worldOffset < 0 ? nullptr : rppvs_detail::cacheOf(world);
}

RpPVS* _rpPVSSectorData(const RpWorldSector* sector)
{
    return rppvs_detail::sectorOffset < 0 ? nullptr : rppvs_detail::pvsOf(sector);
}

// Not a pure query: it also makes this world the current one, which decides whose data the render
// callback uses.
uint32_t RpPVSQuery(RpWorld* world)
{
    if (rppvs_detail::worldOffset < 0)
        return 0;
    rppvs_detail::currentWorld = world;
    return rppvs_detail::cacheOf(world)->hasPVS;
}

RpWorldSector* RpPVSSetViewPosition(RpWorld* world, const RwV3d* position)
{
    using namespace rppvs_detail;
    if (sectorOffset < 0)
        return nullptr;
    currentWorld = world;
    viewPosition = *position;
    // The old result is cleared before the search, so a position outside every box leaves no view
    // sector and all sectors count as visible.
    viewSector = nullptr;
    viewOrdinal = -1;
    struct Search {
        RpWorldSector* found = nullptr;
        int32_t ordinal = 0;
    } search;
    RpWorldForAllWorldSectors(
        world,
        [](RpWorldSector* s, void* data) {
            auto* find = static_cast<Search*>(data);
            if (contains(pvsOf(s), viewPosition)) {
                find->found = s;
                // Returning null ends the walk, which leaves ordinal as the number of sectors
                // passed over: 2 when the third one contains the point.
                return static_cast<RpWorldSector*>(nullptr);
            }
            ++find->ordinal;
            return s;
        },
        &search);
    if (search.found != nullptr) {
        viewSector = pvsOf(search.found);
        viewOrdinal = search.ordinal;
    }
    return search.found;
}

int32_t RpPVSWorldSectorVisible(const RpWorldSector* sector)
{
    return rppvs_detail::hidden(sector) ? 0 : 1;
}

RpWorld* RpPVSHook(RpWorld* world)
{
    if (rppvs_detail::worldOffset < 0)
        return world;
    RpPVSCache* cache = rppvs_detail::cacheOf(world);
    // Without the hooked test a second call would save this module's own callback as the previous
    // one, and rendering would call itself without end.
    if (!cache->hasPVS || cache->hooked)
        return world;
    cache->renderCallBack = RpWorldGetSectorRenderCallBack(world);
    RpWorldSetSectorRenderCallBack(world, &rppvs_detail::renderCallBack);
    cache->hooked = 1;
    return world;
}

// Does nothing unless hooked, so worldDestruct can call it for any world.
RpWorld* RpPVSUnhook(RpWorld* world)
{
    if (rppvs_detail::worldOffset < 0)
        return world;
    RpPVSCache* cache = rppvs_detail::cacheOf(world);
    if (!cache->hooked)
        return world;
    RpWorldSetSectorRenderCallBack(world, cache->renderCallBack);
    cache->renderCallBack = nullptr;
    cache->hooked = 0;
    return world;
}
