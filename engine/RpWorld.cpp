// Worlds made empty or read from a stream, their unlock (sector meshes), the
// iterators, the list of existing worlds, and the world plug-in attachment
// with the default pipelines. The platform's own atomic and world-sector
// pipelines are the device's, made through its entry when the world module
// opens; with no device the defaults stay empty and atomics and sectors
// without a pipeline of their own do not render.
#include "engine/RpWorld.h"

#include <array>
#include <cstring>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpLight.h"
#include "engine/RpMaterial.h"
#include "engine/RpMesh.h"
#include "engine/RpWorldObject.h"
#include "engine/RwBase.h"
#include "engine/RwDevice.h"
#include "engine/RwEngine.h"
#include "engine/RwError.h"

// Builds, walks and tears down worlds, whose space is split by a tree of plane sectors with atomic
// sectors as leaves. RpWorldCreate makes a world with a single leaf, registers it, runs the
// plug-in constructors and passes it to RpWorldUnlock, which gives sectors their meshes;
// RpWorldDestroy takes it all apart. RpWorldPluginAttach registers the engine modules, and
// WorldOpen and WorldClose manage the shared state: the registration list and the default and
// platform pipelines. Worlds can be registered only while that module is open.
RwPluginRegistry worldTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RpWorld) + 7) & ~size_t{7}));

namespace rpworld_detail {
// The default pipelines are what the getters report; the platform ones are the fallback that the
// setters use when given null.
RxPipeline* defaultAtomicPipeline = nullptr;
RxPipeline* defaultSectorPipeline = nullptr;
RxPipeline* platformAtomicPipeline = nullptr;
RxPipeline* platformSectorPipeline = nullptr;
RwFreeList* registrationFreeList = nullptr;
// Static storage handed to the free list for its own header; WorldOpen passes it in.
RwFreeList registrationListRecord;

// A list node drawn from registrationFreeList. It refers to the world without owning it, so a
// world must be unregistered before its memory goes.
struct WorldRegistration {
    RpWorld* world;
    uint32_t size;
    WorldRegistration* next;
};
WorldRegistration* firstRegistration = nullptr;

// Depth-first over the BSP, left before right; `visit` returning false stops.
// Reading refuses trees deeper than the stack.
template <typename Visit>
void forEachAtomicSector(RpSector* root, Visit visit)
{
    // Holds the right subtrees still to be visited, at most one for each level of the current
    // path.
    std::array<RpSector*, 64> stack{};
    int32_t top = 0;
    RpSector* sector = root;
    while (sector != nullptr) {
        if (rpSectorIsAtomic(sector)) {
            if (!visit(reinterpret_cast<RpWorldSector*>(sector)))
                return;
            // After a leaf, the walk resumes at the right subtree put aside last; when none is
            // left, null ends the loop.
            sector = top > 0 ? stack[--top] : nullptr;
            continue;
        }
        auto* plane = reinterpret_cast<RpPlaneSector*>(sector);
        if (top < static_cast<int32_t>(stack.size()))
            stack[top++] = plane->rightSubTree;
        sector = plane->leftSubTree;
    }
}

// Sets up the world's own fields and its empty lists. The root sector, bounding box and material
// list are left to the caller.
void initialiseWorld(RpWorld* world)
{
    world->object.type = rpWORLD;
    world->renderOrder = WorldRenderBackToFront;
    world->numClumpsInWorld = 0;
    rwLinkListInitialize(&world->clumpList);
    // The terminator stands for "no current clump" while the list is empty.
    world->currentClumpLink = rwLinkListGetTerminator(&world->clumpList);
    rwLinkListInitialize(&world->lightList);
    rwLinkListInitialize(&world->directionalLightList);
    world->renderCallBack = &_rpSectorDefaultRenderCallBack;
    world->pipeline = nullptr;
}

// Suits only trees whose sectors were allocated one by one; RpWorldDestroy takes another path for
// single-block worlds. Both children go before the plane, because the plane holds the pointers to
// them.
void destroySectorTree(RpSector* sector)
{
    if (sector == nullptr)
        return;
    if (rpSectorIsAtomic(sector)) {
        _rpWorldSectorDeinstance(reinterpret_cast<RpWorldSector*>(sector));
        RwFree(sector);
        return;
    }
    auto* plane = reinterpret_cast<RpPlaneSector*>(sector);
    destroySectorTree(plane->leftSubTree);
    destroySectorTree(plane->rightSubTree);
    RwFree(plane);
}
} // namespace rpworld_detail

// Returns 0 when the world module is not open or no record can be allocated.
int32_t _rpWorldRegisterWorld(RpWorld* world, uint32_t size)
{
    using namespace rpworld_detail;
    if (registrationFreeList == nullptr)
        return 0;
    auto* record = static_cast<WorldRegistration*>(RwFreeListAlloc(registrationFreeList, 0x4000B));
    if (record == nullptr)
        return 0;
    *record = WorldRegistration{world, size, nullptr};
    // Walking to the end keeps the list in registration order, the order in which
    // _rpWorldForAllRegistered visits it.
    WorldRegistration** last = &firstRegistration;
    while (*last != nullptr)
        last = &(*last)->next;
    *last = record;
    return 1;
}

void _rpWorldUnregisterWorld(RpWorld* world)
{
    using namespace rpworld_detail;
    // Stepping through the addresses of the links lets the first record be removed like any other.
    // A world that is not in the list changes nothing.
    for (WorldRegistration** at = &firstRegistration; *at != nullptr; at = &(*at)->next) {
        if ((*at)->world == world) {
            WorldRegistration* gone = *at;
            *at = gone->next;
            RwFreeListFree(registrationFreeList, gone);
            return;
        }
    }
}

// Returning false from the visitor ends the walk. The visitor must not unregister the world it is
// given, because the next link is read from that record afterwards.
void _rpWorldForAllRegistered(bool (*visit)(RpWorld* world, uint32_t size, void* data), void* data)
{
    for (auto* r = rpworld_detail::firstRegistration; r != nullptr; r = r->next)
        if (!visit(r->world, r->size, data))
            return;
}

// Works out each leaf's box from the world's box, by cutting it at every plane on the way down.
// Nothing is read from the sectors' old boxes, so the world's box and the plane values must be
// right beforehand.
void _rpWorldSetSectorBoundingBoxes(RpWorld* world)
{
    struct Pending {
        RpSector* sector;
        RwBBox box;
    };
    std::array<Pending, 64> stack{};
    int32_t top = 0;
    RpSector* sector = world->rootSector;
    RwBBox box = world->boundingBox;
    while (sector != nullptr) {
        if (rpSectorIsAtomic(sector)) {
            reinterpret_cast<RpWorldSector*>(sector)->boundingBox = box;
            // The last leaf has been reached when no right subtree is waiting.
            if (top == 0)
                break;
            --top;
            sector = stack[top].sector;
            box = stack[top].box;
            continue;
        }
        auto* plane = reinterpret_cast<RpPlaneSector*>(sector);
        // Plane types step by four per axis, so 0, 4 and 8 give indices 0, 1 and 2, which pick x,
        // y or z in the box corners.
        const int32_t axis = plane->type / 4;
        if (top < static_cast<int32_t>(stack.size())) {
            // The right side takes its copy of the box before the left side narrows it. With x
            // from 0 to 10, a leftValue of 6 and a rightValue of 5, the left box spans 0 to 6 and
            // the right one 5 to 10, so the two may overlap.
            Pending right{plane->rightSubTree, box};
            (&right.box.inf.x)[axis] = plane->rightValue;
            stack[top++] = right;
        }
        (&box.sup.x)[axis] = plane->leftValue;
        sector = plane->leftSubTree;
    }
}

// Makes a world of one empty sector that fills the given box. Returns null when memory runs out or
// the unlock fails.
RpWorld* RpWorldCreate(const RwBBox* boundingBox)
{
    using namespace rpworld_detail;
    auto* world = static_cast<RpWorld*>(RwMalloc(static_cast<size_t>(worldTKList.sizeOfObject), 0x3000B));
    if (world == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        return nullptr;
    }
    // Clears only the world struct; the plug-in data behind it is left to the constructors that
    // run further down.
    std::memset(world, 0, sizeof(RpWorld));
    _rpMaterialListInitialize(&world->matList);
    auto* sector = static_cast<RpWorldSector*>(RwMalloc(static_cast<size_t>(sectorTKList.sizeOfObject), 0x3000B));
    if (sector == nullptr) {
        _rwErrorReport(E_RW_NOMEM);
        RwFree(world);
        return nullptr;
    }
    std::memset(sector, 0, sizeof(RpWorldSector));
    sector->type = rpWORLDSECTORATOMIC;
    rwLinkListInitialize(&sector->collAtomicsInWorldSector);
    rwLinkListInitialize(&sector->lightsInWorldSector);
    // With no geometry yet, the tight box is simply the full box.
    sector->boundingBox = *boundingBox;
    sector->tightBoundingBox = *boundingBox;
    initialiseWorld(world);
    world->rootSector = reinterpret_cast<RpSector*>(sector);
    world->boundingBox = *boundingBox;
    _rpWorldRegisterWorld(world, static_cast<uint32_t>(worldTKList.sizeOfObject));
    // Sectors first: world plug-ins may set up data on the sectors.
    _rwPluginRegistryInitObject(&sectorTKList, sector);
    _rwPluginRegistryInitObject(&worldTKList, world);
    // The world is complete by now, so a failed unlock can go through the normal destruction path
    // instead of freeing the pieces by hand.
    if (RpWorldUnlock(world) == nullptr) {
        RpWorldDestroy(world);
        return nullptr;
    }
    return world;
}

// The order matters: objects leave while the sectors still exist, meshes go before the sectors
// that point to them, and the world's memory is freed last. The result is 1 in every case.
int32_t RpWorldDestroy(RpWorld* world)
{
    using namespace rpworld_detail;
    // Clumps and lights still in the world would keep a pointer to it.
    _rpWorldRemoveAllObjects(world);
    _rpWorldUnregisterWorld(world);
    forEachAtomicSector(world->rootSector, [](RpWorldSector* sector) {
        if (sector->mesh != nullptr)
            _rpMeshDestroy(sector->mesh);
        // Cleared so that the sector teardown that follows does not meet a pointer to a destroyed
        // mesh.
        sector->mesh = nullptr;
        return true;
    });
    _rpMaterialListDeinitialize(&world->matList);
    // Sectors of a single-block world have no allocations of their own, so they are deinstanced
    // but not freed one by one.
    if (world->object.syncFlags & WorldSingleBlock) {
        forEachAtomicSector(world->rootSector, [](RpWorldSector* sector) {
            _rpWorldSectorDeinstance(sector);
            return true;
        });
    } else {
        destroySectorTree(world->rootSector);
    }
    // Plug-in destructors run after this point and find no sector tree on the world.
    world->rootSector = nullptr;
    _rwPluginRegistryDeInitObject(&worldTKList, world);
    RwFree(world);
    return 1;
}

// Builds a mesh for each sector that lacks one. Null means there is no root sector or a build
// failed; meshes finished before the failure stay in place.
RpWorld* RpWorldUnlock(RpWorld* world)
{
    using namespace rpworld_detail;
    if (world->rootSector == nullptr)
        return nullptr;
    bool ok = true;
    forEachAtomicSector(world->rootSector, [&](RpWorldSector* sector) {
        // A sector that has its mesh is skipped, so repeated calls cost little, and a rebuild
        // needs the old mesh removed first.
        if (sector->mesh != nullptr)
            return true;
        RpBuildMesh* build = _rpBuildMeshCreate(sector->numTriangles);
        // The assignment's value is also the visitor's result, so this records the failure and
        // stops the walk in one step.
        if (build == nullptr)
            return ok = false;
        const RpMaterialList& list = world->matList;
        // Without materials or triangles the build stays empty, yet it still goes on to produce a
        // mesh header.
        if (list.numMaterials > 0 && sector->triangles != nullptr) {
            rpBuildMeshKeys keys;
            for (int32_t t = 0; t < sector->numTriangles; ++t) {
                const RpTriangle& tri = sector->triangles[t];
                // Triangles store their material relative to the sector's window into the world's
                // list: base 10 and index 3 select material 13.
                RpMaterial* material = list.materials[sector->matListWindowBase + tri.matIndex];
                if (!_rpBuildMeshAddKeyedTriangle(build, &keys, material, tri.vertIndex, tri.matIndex)) {
                    _rpBuildMeshDestroy(build);
                    return ok = false;
                }
            }
        }
        RpMeshHeader* header = _rpMeshOptimise(build, world->flags);
        // On failure the build still has to be destroyed here; on success this code no longer
        // touches it.
        if (header == nullptr) {
            _rpBuildMeshDestroy(build);
            return ok = false;
        }
        sector->mesh = header;
        return true;
    });
    return ok ? world : nullptr;
}

// A null result from the callback stops the walk early, but the world is returned either way.
RpWorld* RpWorldForAllWorldSectors(RpWorld* world, RpWorldSectorCallBack callback, void* data)
{
    rpworld_detail::forEachAtomicSector(world->rootSector,
                                        [&](RpWorldSector* sector) { return callback(sector, data) != nullptr; });
    return world;
}

RpWorld* RpWorldForAllClumps(RpWorld* world, RpClumpCallBackInWorld callback, void* data)
{
    RwLLLink* end = rwLinkListGetTerminator(&world->clumpList);
    for (RwLLLink* link = rwLinkListGetFirstLLLink(&world->clumpList); link != end;) {
        // Fetched before the callback runs, so the callback may take its own clump out of the
        // world.
        RwLLLink* next = link->next;
        if (callback(rwLLLinkGetData<RpClump>(link, offsetof(RpClump, inWorldLink)), data) == nullptr)
            break;
        link = next;
    }
    return world;
}

// Directional lights come first, then the others. A null result from the callback ends the whole
// walk, not just the current list.
RpWorld* RpWorldForAllLights(RpWorld* world, RpLightCallBackInWorld callback, void* data)
{
    for (RwLinkList* list : {&world->directionalLightList, &world->lightList}) {
        RwLLLink* end = rwLinkListGetTerminator(list);
        for (RwLLLink* link = rwLinkListGetFirstLLLink(list); link != end;) {
            RwLLLink* next = link->next;
            if (callback(rwLLLinkGetData<RpLight>(link, offsetof(RpLight, inWorld)), data) == nullptr)
                return world;
            link = next;
        }
    }
    return world;
}

// Null restores the default callback, so the world always has one to call.
RpWorld* RpWorldSetSectorRenderCallBack(RpWorld* world, RpWorldSectorCallBackRender callback)
{
    world->renderCallBack = callback ? callback : &_rpSectorDefaultRenderCallBack;
    return world;
}

RpWorldSectorCallBackRender RpWorldGetSectorRenderCallBack(const RpWorld* world)
{
    return world->renderCallBack;
}

// Adds space to the size that RpWorldCreate allocates, so it has to happen before the worlds that
// need the data are created.
int32_t RpWorldRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                              RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&worldTKList, size, pluginId, constructor, destructor, copy);
}

int32_t RpWorldRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                    RwPluginDataChunkWriteCallBack writeCallback,
                                    RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&worldTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

int32_t RpWorldSetStreamRightsCallBack(uint32_t pluginId, RwPluginDataChunkRightsCallBack rightsCallBack)
{
    return _rwPluginRegistryAddPlgnStrmRightsCB(&worldTKList, pluginId, rightsCallBack);
}

namespace rpworld_detail {

// Releases in the reverse of the creation order: sectors, atomics, then materials. It also runs
// after a creation that failed partway, so the device's functions may be called for pipelines that
// were never made.
void destroyPlatformPipelines()
{
    const RwDeviceEntry* device = _rwDeviceGetEntry();
    if (device && device->destroyPlatformWorldSectorPipelines)
        device->destroyPlatformWorldSectorPipelines();
    if (device && device->destroyPlatformAtomicPipelines)
        device->destroyPlatformAtomicPipelines();
    if (device && device->destroyPlatformMaterialPipelines)
        device->destroyPlatformMaterialPipelines();
}

// A missing device or a missing entry counts as success; only an entry that reports failure makes
// this fail. The first failure skips the remaining steps and undoes the earlier ones.
bool createPlatformPipelines()
{
    const RwDeviceEntry* device = _rwDeviceGetEntry();
    if (!device)
        return true;
    const bool made = (!device->createPlatformMaterialPipelines || device->createPlatformMaterialPipelines()) &&
                      (!device->createPlatformAtomicPipelines || device->createPlatformAtomicPipelines()) &&
                      (!device->createPlatformWorldSectorPipelines || device->createPlatformWorldSectorPipelines());
    if (!made)
        destroyPlatformPipelines();
    return made;
}

} // namespace rpworld_detail

void* WorldOpen(void* instance, int32_t offset, int32_t size)
{
    using namespace rpworld_detail;
    // The pointers are cleared before the device creates its pipelines; clearing them later would
    // wipe what it stored through the slots.
    defaultAtomicPipeline = defaultSectorPipeline = nullptr;
    platformAtomicPipeline = platformSectorPipeline = nullptr;
    if (!createPlatformPipelines())
        return nullptr;
    firstRegistration = nullptr;
    // Records come in blocks of 8, with one block allocated up front.
    registrationFreeList = RwFreeListCreateAndPreallocateSpace(static_cast<int32_t>(sizeof(WorldRegistration)), 8, 4, 1,
                                                               &registrationListRecord, 0x4000B);
    if (registrationFreeList)
        return instance;
    // Opening fails as a whole, so the pipelines made above must not outlive it.
    destroyPlatformPipelines();
    return nullptr;
}

// Destroying the free list releases all its records at once, which is why the list head is cleared
// with it. The pipeline pointers are reset after the device has destroyed what they point to.
void* WorldClose(void* instance, int32_t offset, int32_t size)
{
    using namespace rpworld_detail;
    if (registrationFreeList)
        RwFreeListDestroy(registrationFreeList);
    registrationFreeList = nullptr;
    firstRegistration = nullptr;
    destroyPlatformPipelines();
    defaultAtomicPipeline = defaultSectorPipeline = nullptr;
    platformAtomicPipeline = platformSectorPipeline = nullptr;
    return instance;
}

int32_t RpWorldPluginAttach()
{
    struct Module {
        int32_t size;
        uint32_t id;
        RwPluginObjectConstructor open;
        RwPluginObjectDestructor close;
    };
    // A size of 0 means that the module asks for no space in the engine instance.
    const Module modules[] = {
        {rpMaterialModuleDataSize, rwID_MATERIALMODULE, _rpMaterialOpen, _rpMaterialClose},
        {rpMeshModuleDataSize, rwID_MESHMODULE, _rpMeshOpen, _rpMeshClose},
        {rpGeometryModuleDataSize, rwID_GEOMETRYMODULE, _rpGeometryOpen, _rpGeometryClose},
        {rpClumpModuleDataSize, rwID_CLUMPMODULE, _rpClumpOpen, _rpClumpClose},
        {rpLightModuleDataSize, rwID_LIGHTMODULE, _rpLightOpen, _rpLightClose},
        {0, rwID_WORLDSECTORMODULE, _rpWorldSectorOpen, _rpWorldSectorClose},
        {static_cast<int32_t>(sizeof(void*)), rwID_WORLDMODULE, WorldOpen, WorldClose},
        {0, rwID_BINWORLDMODULE, _rpBinaryWorldOpen, _rpBinaryWorldClose},
    };
    // The first failed registration ends the attachment with 0.
    for (const Module& m : modules) {
        if (RwEngineRegisterPlugin(m.size, m.id, m.open, m.close) < 0)
            return 0;
    }
    bool ok = _rpWorldObjectRegisterExtensions() != 0;
    // The call stands before the && so that it runs even when an earlier one failed; swapping the
    // operands would skip it.
    ok = _rpGeometryRegisterMeshAndNativeStreams() != 0 && ok;
    ok = _rpWorldSectorRegisterStreams() != 0 && ok;
    ok = _rpAtomicRegisterRightToRender() >= 0 && ok;
    ok = _rpWorldRegisterRightToRender() >= 0 && ok;
    ok = _rpMaterialRegisterRightToRender() >= 0 && ok;
    // Unlike the calls above, the clump extensions are registered only if everything before them
    // succeeded.
    if (!ok || !_rpClumpRegisterExtensions())
        return 0;
    // The device gets the last word: its own attach result is returned if it supplies that
    // function, otherwise 1.
    const RwDeviceEntry* device = _rwDeviceGetEntry();
    return device && device->worldPluginAttach ? device->worldPluginAttach() : 1;
}

// Null selects the platform pipeline, which may itself be null when no device supplied one, so the
// result has to be checked.
RxPipeline* RpAtomicSetDefaultPipeline(RxPipeline* pipeline)
{
    using namespace rpworld_detail;
    defaultAtomicPipeline = pipeline ? pipeline : platformAtomicPipeline;
    return defaultAtomicPipeline;
}

RxPipeline* RpWorldSetDefaultSectorPipeline(RxPipeline* pipeline)
{
    using namespace rpworld_detail;
    defaultSectorPipeline = pipeline ? pipeline : platformSectorPipeline;
    return defaultSectorPipeline;
}

RxPipeline* _rpAtomicGetDefaultPipeline()
{
    return rpworld_detail::defaultAtomicPipeline;
}
RxPipeline* _rpWorldGetDefaultSectorPipeline()
{
    return rpworld_detail::defaultSectorPipeline;
}

// Hands out the address of the variable, so the platform pipeline can be stored from outside. The
// address stays valid, but opening or closing the module resets the value. Storing here does not
// change the default; that takes a call to RpAtomicSetDefaultPipeline.
RxPipeline** _rpWorldPlatformAtomicPipelineSlot()
{
    return &rpworld_detail::platformAtomicPipeline;
}

// The sector counterpart, which RpWorldSetDefaultSectorPipeline reads when it is given null.
RxPipeline** _rpWorldPlatformSectorPipelineSlot()
{
    return &rpworld_detail::platformSectorPipeline;
}
