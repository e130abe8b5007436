// Atomic sectors: what a sector releases when its world goes, the world that
// owns a sector, the sector render callback, and the sector's streams (mesh,
// native data, right to render).
#include "engine/RpWorldSector.h"

#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwEngine.h"
#include "engine/RwResources.h"
#include "engine/RwStream.h"
#include "engine/RxPipeline.h"

// Ties atomic sectors to their world and their stream data. A sector keeps no pointer to its
// world, so the lookup asks each registered world whether it holds the sector, and the mesh
// callbacks depend on that answer for the material list and the native flag. Right-to-render data
// is only noted in the record shared with the world reader, which acts on it once the sector's
// chunks are in. Rendering goes through the current world's callback, and release drops what a
// sector refers to while its memory stays with the world. The registry's base size is rounded up
// to 8, so 204 bytes would become 208.
RwPluginRegistry sectorTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RpWorldSector) + 7) & ~size_t{7}));

namespace rpworldsector_detail {
int32_t sectorOpens = 0;
int32_t binaryWorldOpens = 0;

// Search record for findOwner: the sector goes in, and world stays null unless an owner turns up.
struct Owner {
    const RpWorldSector* sector;
    RpWorld* world;
};

// Walks the tree without recursion: it goes down the left side and stacks each right subtree for
// later. A leaf that isn't the wanted one pops the next subtree, and an empty stack ends the
// search. The world reader allows at most 62 nested planes, so a tree it builds fits the 64 slots.
bool treeHolds(const RpSector* root, const RpWorldSector* wanted)
{
    const RpSector* stack[64];
    int32_t top = 0;
    const RpSector* sector = root;
    while (sector != nullptr) {
        if (rpSectorIsAtomic(sector)) {
            if (sector == reinterpret_cast<const RpSector*>(wanted))
                return true;
            sector = top > 0 ? stack[--top] : nullptr;
            continue;
        }
        const auto* plane = reinterpret_cast<const RpPlaneSector*>(sector);
        if (top < 64)
            stack[top++] = plane->rightSubTree;
        sector = plane->leftSubTree;
    }
    return false;
}

bool findOwner(RpWorld* world, uint32_t size, void* data)
{
    auto* owner = static_cast<Owner*>(data);
    const auto* at = reinterpret_cast<const char*>(owner->sector);
    const auto* begin = reinterpret_cast<const char*>(world);
    // A world read from a stream is one block, so an address range test is enough. It also works
    // while the world is still being read and rootSector is null, which meshRead relies on. Other
    // worlds have their tree searched.
    const bool owns = (world->object.syncFlags & WorldSingleBlock) ? at >= begin && at < begin + size
                                                                   : treeHolds(world->rootSector, owner->sector);
    if (owns)
        owner->world = world;
    // False reports that the owner has been found, true that the search should go on.
    return !owns;
}

// Accepts null, so meshSize can pass on the result of a failed world lookup.
bool native(const RpWorld* world)
{
    return world != nullptr && (world->flags & GeometryNative) != 0;
}

RwStream* meshRead(RwStream* stream, int32_t, void* object, int32_t, int32_t)
{
    auto* sector = static_cast<RpWorldSector*>(object);
    RpWorld* world = RpWorldSectorGetWorld(sector);
    if (world == nullptr)
        return nullptr;
    // The sector's vertex count and the world's material list go to the mesh reader, so both must
    // be filled in before the sector's plug-in chunks are read.
    RpMeshHeader* header = _rpMeshRead(stream, native(world), &world->matList, sector->numVertices);
    if (header == nullptr)
        return nullptr;
    // The old header is dropped only after the new one has been read, so a failed read leaves the
    // sector's mesh as it was.
    if (sector->mesh)
        _rpMeshDestroy(sector->mesh);
    sector->mesh = header;
    return stream;
}
RwStream* meshWrite(RwStream* stream, int32_t, const void* object, int32_t, int32_t)
{
    const auto* sector = static_cast<const RpWorldSector*>(object);
    // A sector without a mesh writes nothing and still succeeds, in step with the 0 that meshSize
    // gives for it. A mesh whose world can't be found makes the write fail.
    if (sector->mesh == nullptr)
        return stream;
    const RpWorld* world = RpWorldSectorGetWorld(sector);
    return world ? _rpMeshWrite(sector->mesh, native(world), stream, &world->matList) : nullptr;
}
int32_t meshSize(const void* object, int32_t, int32_t)
{
    const auto* sector = static_cast<const RpWorldSector*>(object);
    return sector->mesh ? _rpMeshSize(sector->mesh, native(RpWorldSectorGetWorld(sector))) : 0;
}

// As on geometries: nothing on this platform; another platform's data is skipped.
RwStream* nativeRead(RwStream* stream, int32_t length, void*, int32_t, int32_t)
{
    return length > 0 ? RwStreamSkip(stream, static_cast<uint32_t>(length)) : stream;
}
RwStream* nativeWrite(RwStream* stream, int32_t, const void*, int32_t, int32_t)
{
    return stream;
}
int32_t nativeSize(const void*, int32_t, int32_t)
{
    return 0;
}

RwStream* rightsRead(RwStream* stream, int32_t length, void*, int32_t, int32_t)
{
    // The data lands in the one pending record, not in the sector. The sector reader clears that
    // record before the chunks and invokes the rights callback after them.
    return _rpRightToRenderRead(stream, length, _rpWorldPendingRightToRender());
}
RwStream* rightsWrite(RwStream* stream, int32_t, const void* object, int32_t, int32_t)
{
    return _rpRightToRenderWrite(stream, static_cast<const RpWorldSector*>(object)->pipeline);
}
int32_t rightsSize(const void* object, int32_t, int32_t)
{
    return _rpRightToRenderSize(static_cast<const RpWorldSector*>(object)->pipeline);
}
} // namespace rpworldsector_detail

// Returns null when no registered world holds the sector. The cost grows with the number of worlds
// and, for those not in a single block, with the size of their trees.
RpWorld* RpWorldSectorGetWorld(const RpWorldSector* sector)
{
    rpworldsector_detail::Owner owner{sector, nullptr};
    _rpWorldForAllRegistered(&rpworldsector_detail::findOwner, &owner);
    return owner.world;
}

RpWorldSector* RpWorldSectorRender(RpWorldSector* sector)
{
    auto* world = static_cast<RpWorld*>(RwEngineInstance->currentWorld);
    return world ? world->renderCallBack(sector) : nullptr;
}

// Picks the pipeline in order: the sector's own, then the current world's, then the default for
// sectors. Null means that none was found or that execution failed.
RpWorldSector* _rpSectorDefaultRenderCallBack(RpWorldSector* sector)
{
    // An empty sector counts as rendered, so the caller doesn't take it for a failure.
    if (sector->numTriangles == 0)
        return sector;
    RxPipeline* pipeline = sector->pipeline;
    const auto* world = static_cast<const RpWorld*>(RwEngineInstance->currentWorld);
    if (pipeline == nullptr && world != nullptr)
        pipeline = world->pipeline;
    if (pipeline == nullptr)
        pipeline = _rpWorldGetDefaultSectorPipeline();
    if (pipeline == nullptr || RxPipelineExecute(pipeline, sector, 1) == nullptr)
        return nullptr;
    return sector;
}

// The sector's memory is left alone because it can lie inside the world's single block. The
// pointers are cleared after release, so a second call doesn't free the same entry or mesh again.
void _rpWorldSectorDeinstance(RpWorldSector* sector)
{
    if (sector->repEntry != nullptr)
        RwResourcesFreeResEntry(sector->repEntry);
    sector->repEntry = nullptr;
    _rpWorldSectorDestroyTies(sector);
    // Plug-in destructors run before the mesh is destroyed, so they can still read sector->mesh.
    _rwPluginRegistryDeInitObject(&sectorTKList, sector);
    if (sector->mesh != nullptr)
        _rpMeshDestroy(sector->mesh);
    sector->mesh = nullptr;
}

int32_t RpWorldSectorRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                                    RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&sectorTKList, size, pluginId, constructor, destructor, copy);
}

int32_t RpWorldSectorRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                          RwPluginDataChunkWriteCallBack writeCallback,
                                          RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&sectorTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

int32_t RpWorldSectorSetStreamRightsCallBack(uint32_t pluginId, RwPluginDataChunkRightsCallBack rightsCallBack)
{
    return _rwPluginRegistryAddPlgnStrmRightsCB(&sectorTKList, pluginId, rightsCallBack);
}

int32_t _rpWorldSectorRegisterStreams()
{
    using namespace rpworldsector_detail;
    // The streams ride on data entries of size 0.
    RpWorldSectorRegisterPlugin(0, rwID_BINMESHPLUGIN, nullptr, nullptr, nullptr);
    RpWorldSectorRegisterPlugin(0, rwID_NATIVEDATAPLUGIN, nullptr, nullptr, nullptr);
    RpWorldSectorRegisterPlugin(0, rwID_RIGHTTORENDER, nullptr, nullptr, nullptr);
    // Each registration has its own variable, so one failure doesn't stop the later ones from
    // being tried. The result is true only if all three succeeded.
    const bool mesh = RpWorldSectorRegisterPluginStream(rwID_BINMESHPLUGIN, meshRead, meshWrite, meshSize) >= 0;
    const bool nativeData =
        RpWorldSectorRegisterPluginStream(rwID_NATIVEDATAPLUGIN, nativeRead, nativeWrite, nativeSize) >= 0;
    const bool rights = RpWorldSectorRegisterPluginStream(rwID_RIGHTTORENDER, rightsRead, rightsWrite, rightsSize) >= 0;
    return mesh && nativeData && rights;
}

// Opening and closing only keep a count, and handing back the instance unchanged reports success.
void* _rpWorldSectorOpen(void* instance, int32_t, int32_t)
{
    ++rpworldsector_detail::sectorOpens;
    return instance;
}
void* _rpWorldSectorClose(void* instance, int32_t, int32_t)
{
    --rpworldsector_detail::sectorOpens;
    return instance;
}
void* _rpBinaryWorldOpen(void* instance, int32_t, int32_t)
{
    ++rpworldsector_detail::binaryWorldOpens;
    return instance;
}
void* _rpBinaryWorldClose(void* instance, int32_t, int32_t)
{
    --rpworldsector_detail::binaryWorldOpens;
    return instance;
}
