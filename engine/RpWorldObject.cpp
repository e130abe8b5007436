// World membership and sector ties. Each object's frame sync callback is
// wrapped, so a hierarchy synchronisation re-ties atomics and local lights
// to the sectors their bounds overlap and collects the sectors a camera
// sees, in drawing order.
#include "engine/RpWorldObject.h"

#include <array>
#include <cstring>

#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpLight.h"
#include "engine/RpWorld.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwError.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwPluginOffset.h"
#include "engine/RwResources.h"

namespace rpworldobject_detail {
// World state kept inside a camera's plug-in data. The first `position` entries of
// `frustumSectors` are the sectors of the last collection, and `space` is how many the array can
// hold. `beginUpdate`, `endUpdate` and `sync` keep the functions the camera had before
// cameraConstruct replaced them, so the World* wrappers can call on to them and cameraDestruct can
// put them back.
struct CameraExtension {
    RpWorldSector** frustumSectors;
    int32_t space;
    int32_t position;
    RpWorld* world;
    RwCameraBeginUpdateFunc beginUpdate;
    RwCameraEndUpdateFunc endUpdate;
    RwObjectHasFrameSyncFunction sync;
};
// `world` stays null until RpWorldAddClump takes in the atomic's clump, and WorldAtomicSync makes
// no ties while it is null. `sync` is the wrapped function that runs first.
struct AtomicExtension {
    RpWorld* world;
    RwObjectHasFrameSyncFunction sync;
};
// Non-null exactly while the clump is on a world's clump list, which RpWorldRemoveClump and
// clumpDestruct rely on.
struct ClumpExtension {
    RpWorld* world;
};
// Set for local and directional lights alike, though only local ones get sector ties.
struct LightExtension {
    RpWorld* world;
    RwObjectHasFrameSyncFunction sync;
};

// Byte offsets of the extensions inside each object, filled in by
// _rpWorldObjectRegisterExtensions. A negative offset means that registration failed, so no
// extension may be reached through it.
RwPluginOffset engineOffset, cameraOffset, atomicOffset, clumpOffset, lightOffset;
// Both tie pools exist only between openModule and closeModule, so no tie can be made or freed
// outside that span.
RwFreeList* atomicTies = nullptr;
RwFreeList* lightTies = nullptr;
RwFreeList atomicTieRecord;
RwFreeList lightTieRecord;
// Entries added each time a camera's sector array is full.
constexpr int32_t kFrustumGrowth = 50;

// Casts constness away so that one accessor serves both the const getters and the code that
// changes the extension. The caller must pair `T` with the offset registered for that kind of
// object.
template <typename T>
T* extensionOf(const void* object, int32_t offset)
{
    return reinterpret_cast<T*>(const_cast<char*>(static_cast<const char*>(object)) + offset);
}
CameraExtension* cameraExt(const RwCamera* c)
{
    return extensionOf<CameraExtension>(c, cameraOffset);
}
AtomicExtension* atomicExt(const RpAtomic* a)
{
    return extensionOf<AtomicExtension>(a, atomicOffset);
}
ClumpExtension* clumpExt(const RpClump* c)
{
    return extensionOf<ClumpExtension>(c, clumpOffset);
}
LightExtension* lightExt(const RpLight* l)
{
    return extensionOf<LightExtension>(l, lightOffset);
}

// Visitor for liveWorldOf. It signals a match by nulling the caller's pointer and returns false to
// end the walk early. Only addresses are compared, so a destroyed world is never read.
bool registered(RpWorld* world, uint32_t, void* data)
{
    auto* wanted = static_cast<RpWorld**>(data);
    if (world != *wanted)
        return true;
    *wanted = nullptr;
    return false;
}

// Departure [camera-forgets-destroyed-world]: cameras are on no list of their
// world, so a destroyed world cannot let go of them; a camera forgets a world that
// is no longer registered instead of drawing through freed memory.
RpWorld* liveWorldOf(CameraExtension* ext)
{
    if (ext->world == nullptr)
        return nullptr;
    // A copy is searched for, because the visitor nulls it on a match and `ext->world` must
    // survive that.
    RpWorld* wanted = ext->world;
    _rpWorldForAllRegistered(&registered, &wanted);
    // Still non-null means no registered world matched. The sector list is emptied along with the
    // world, since its entries belong to that world.
    if (wanted != nullptr) {
        ext->world = nullptr;
        ext->position = 0;
    }
    return ext->world;
}

// Bit 7 of the type marks lights that have a position and reach: type 0x81 gives true, type 0x02
// gives false. This decides both which world list a light joins and whether it is tied to sectors.
bool localLight(const RpLight* light)
{
    return (RpLightGetType(light) & 0x80) != 0;
}

// Queues the frame's objects for the next synchronisation, where the World*Sync functions do the
// real tying and collecting. An object without a frame is skipped.
void markForUpdate(RwFrame* frame)
{
    if (frame != nullptr)
        RwFrameUpdateObjects(frame);
}

// Calls `each` for every link of `list`, the next taken before the call.
template <typename Each>
void forEachLink(RwLinkList* list, Each each)
{
    RwLLLink* end = rwLinkListGetTerminator(list);
    for (RwLLLink* link = rwLinkListGetFirstLLLink(list); link != end;) {
        // The callbacks here free the tie that contains `link`, so its `next` cannot be read
        // afterwards. A callback must not remove the following link.
        RwLLLink* next = link->next;
        each(link);
        link = next;
    }
}

// A tie sits on two lists at once. Both links must come off before the memory returns to the pool,
// or one list would still run through a freed tie.
void destroyAtomicTie(RpTie* tie)
{
    rwLinkListRemoveLLLink(&tie->lWorldSector);
    rwLinkListRemoveLLLink(&tie->lAtomic);
    RwFreeListFree(atomicTies, tie);
}
void destroyLightTie(RpLightTie* tie)
{
    rwLinkListRemoveLLLink(&tie->lightInWorldSector);
    rwLinkListRemoveLLLink(&tie->WorldSectorInLight);
    RwFreeListFree(lightTies, tie);
}

void destroyAtomicTies(RpAtomic* atomic)
{
    forEachLink(&atomic->llWorldSectorsInAtomic, [](RwLLLink* link) {
        auto* tie = rwLLLinkGetData<RpTie>(link, offsetof(RpTie, lAtomic));
        // Iteration markers have a null atomic and sector. They live on a walker's stack, not in
        // the pool, so they must not be freed here.
        if (tie->apAtom != nullptr && tie->worldSector != nullptr)
            destroyAtomicTie(tie);
    });
}
// Does nothing for a light without ties, so it can be called for directional lights and for lights
// outside a world.
void destroyLightTies(RpLight* light)
{
    forEachLink(&light->WorldSectorsInLight, [](RwLLLink* link) {
        auto* tie = rwLLLinkGetData<RpLightTie>(link, offsetof(RpLightTie, WorldSectorInLight));
        if (tie->light != nullptr && tie->sect != nullptr)
            destroyLightTie(tie);
    });
}

// Every atomic sector of `world` that the box reaches, as the planes' left
// and right values bound their halves.
template <typename Visit>
void forSectorsInBox(RpWorld* world, const RwBBox& box, Visit visit)
{
    // At most one right half waits per level of the current path, so 64 entries serve a tree with
    // up to 64 levels of planes.
    std::array<RpSector*, 64> stack{};
    int32_t top = 0;
    RpSector* sector = world->rootSector;
    while (sector != nullptr) {
        if (rpSectorIsAtomic(sector)) {
            visit(reinterpret_cast<RpWorldSector*>(sector));
            // A leaf ends this path; the walk resumes at the most recently postponed right half,
            // or stops when none is left.
            sector = top > 0 ? stack[--top] : nullptr;
            continue;
        }
        auto* plane = reinterpret_cast<RpPlaneSector*>(sector);
        // `type` is a byte offset into a vector of floats, so 0, 4 and 8 become axis 0, 1 and 2
        // for x, y and z.
        const int32_t axis = plane->type / 4;
        // The halves may overlap or leave a gap, so each is tested by itself. With leftValue 10
        // and rightValue 8, a box from 9 to 12 reaches both; with 4 and 6, a box from 4.5 to 5.5
        // reaches neither. The comparisons are strict, so merely touching a bound does not count.
        const bool left = (&box.inf.x)[axis] < plane->leftValue;
        const bool right = (&box.sup.x)[axis] > plane->rightValue;
        if (left && right && top < static_cast<int32_t>(stack.size()))
            stack[top++] = plane->rightSubTree;
        if (left)
            sector = plane->leftSubTree;
        else if (right)
            sector = plane->rightSubTree;
        else
            sector = top > 0 ? stack[--top] : nullptr;
    }
}

// The upper corner comes first, then the lower one. A centre x of 10 with radius 3 spans 7 to 13.
// The box is larger than the sphere, so a sector near a corner can be tied without the sphere
// touching it.
RwBBox boxAround(const RwV3d& centre, float radius)
{
    return RwBBox{{centre.x + radius, centre.y + radius, centre.z + radius},
                  {centre.x - radius, centre.y - radius, centre.z - radius}};
}

// Adds one tie for each sector reached and removes none, so the old ties must be destroyed first
// or a sector would list the atomic twice.
void tieAtomic(RpAtomic* atomic, RpWorld* world)
{
    const RwSphere* sphere = RpAtomicGetWorldBoundingSphere(atomic);
    forSectorsInBox(world, boxAround(sphere->center, sphere->radius), [&](RpWorldSector* sector) {
        auto* tie = static_cast<RpTie*>(RwFreeListAlloc(atomicTies, 0x30509));
        // When the pool is exhausted, only this sector goes without a tie; the walk continues with
        // the others.
        if (tie == nullptr)
            return;
        tie->apAtom = atomic;
        tie->worldSector = sector;
        rwLinkListAddLLLink(&sector->collAtomicsInWorldSector, &tie->lWorldSector);
        rwLinkListAddLLLink(&atomic->llWorldSectorsInAtomic, &tie->lAtomic);
    });
}

// Needs a light with a frame, because the position comes from the frame's world matrix. As with
// tieAtomic, earlier ties must already be gone.
void tieLight(RpLight* light, RpWorld* world)
{
    const RwV3d& position = RwFrameGetLTM(RpLightGetFrame(light))->pos;
    forSectorsInBox(world, boxAround(position, light->radius), [&](RpWorldSector* sector) {
        auto* tie = static_cast<RpLightTie*>(RwFreeListAlloc(lightTies, 0x30509));
        if (tie == nullptr)
            return;
        tie->light = light;
        tie->sect = sector;
        rwLinkListAddLLLink(&sector->lightsInWorldSector, &tie->lightInWorldSector);
        rwLinkListAddLLLink(&light->WorldSectorsInLight, &tie->WorldSectorInLight);
    });
}

// Tests only the box corner that the plane's `closest` flags select. If even that corner lies on
// the positive side, the whole box is out. With normal (1,0,0), distance 10 and `closestX` set, a
// box from x 12 to 15 gives 12 - 10 = 2 and is outside, while one from 8 to 15 gives -2 and is
// kept.
bool outsidePlane(const RwFrustumPlane& p, const RwBBox& box)
{
    const RwV3d corner{p.closestX ? box.inf.x : box.sup.x, p.closestY ? box.inf.y : box.sup.y,
                       p.closestZ ? box.inf.z : box.sup.z};
    const RwV3d& n = p.plane.normal;
    return n.x * corner.x + n.y * corner.y + n.z * corner.z - p.plane.distance > 0;
}

// Returns false only when the array cannot grow. The entries gathered so far then stay valid,
// because the pointer and `space` change only after the allocation succeeded.
bool appendFrustumSector(CameraExtension* ext, RpWorldSector* sector)
{
    if (ext->position >= ext->space) {
        // A full array of 50 is reallocated for 100 entries. A camera's first sector takes the
        // RwMalloc path, since there is no array yet.
        const size_t bytes = sizeof(RpWorldSector*) * static_cast<size_t>(ext->space + kFrustumGrowth);
        auto* grown = static_cast<RpWorldSector**>(
            ext->frustumSectors ? RwRealloc(ext->frustumSectors, bytes, 0x1030507) : RwMalloc(bytes, 0x1030507));
        if (grown == nullptr) {
            _rwErrorReport(E_RW_NOMEM);
            return false;
        }
        ext->frustumSectors = grown;
        ext->space += kFrustumGrowth;
    }
    ext->frustumSectors[ext->position++] = sector;
    return true;
}

// Rebuilds the camera's list from nothing, so the order of visits in the tree becomes the order of
// drawing. `ext->world` must be non-null, which WorldCameraSync checks beforehand.
void collectFrustumSectors(RwCamera* camera, CameraExtension* ext)
{
    RpWorld* world = ext->world;
    const RwBBox& box = camera->frustumBox;
    // The eye only decides which half is nearer; a camera without a frame is ordered as if it
    // stood at the origin.
    const RwV3d eye = RwCameraGetFrame(camera) ? RwFrameGetLTM(RwCameraGetFrame(camera))->pos : RwV3d{0, 0, 0};
    ext->position = 0;
    std::array<RpSector*, 64> stack{};
    int32_t top = 0;
    RpSector* sector = world->rootSector;
    while (sector != nullptr) {
        if (rpSectorIsAtomic(sector)) {
            auto* atomic = reinterpret_cast<RpWorldSector*>(sector);
            bool visible = true;
            // The frustum's bounding box only steers the descent. A sector inside that box can
            // still be outside the frustum, so each leaf is tested against the planes too.
            for (const RwFrustumPlane& plane : camera->frustumPlanes)
                visible = visible && !outsidePlane(plane, atomic->boundingBox);
            // Out of memory: the collection stops with a shorter list instead of losing the
            // sectors already found.
            if (visible && !appendFrustumSector(ext, atomic))
                return;
            sector = top > 0 ? stack[--top] : nullptr;
            continue;
        }
        auto* plane = reinterpret_cast<RpPlaneSector*>(sector);
        const int32_t axis = plane->type / 4;
        const float inf = (&box.inf.x)[axis], sup = (&box.sup.x)[axis];
        // At most one half is reached, so no ordering is needed. A box that falls in the gap
        // between the halves goes right, and the plane test at the leaf decides there.
        if (!(inf < plane->leftValue) || !(sup > plane->rightValue)) {
            sector = inf < plane->leftValue ? plane->leftSubTree : plane->rightSubTree;
            continue;
        }
        // With the plane at 5 and the eye at 3, the left half is the camera's side. It is visited
        // first, unless the world draws back to front, in which case the right half goes first.
        const bool cameraLeft = (&eye.x)[axis] <= plane->value;
        RpSector* cameraSide = cameraLeft ? plane->leftSubTree : plane->rightSubTree;
        RpSector* farSide = cameraLeft ? plane->rightSubTree : plane->leftSubTree;
        const bool backToFront = world->renderOrder == WorldRenderBackToFront;
        RpSector* first = backToFront ? farSide : cameraSide;
        RpSector* second = backToFront ? cameraSide : farSide;
        // The second half waits until everything under the first has been appended, which keeps
        // the order right through the whole subtree.
        if (top < static_cast<int32_t>(stack.size()))
            stack[top++] = second;
        sector = first;
    }
}

// Creates the pools from which all ties come. Returning null reports failure to the engine when
// either pool is missing.
void* openModule(void* instance, int32_t, int32_t)
{
    atomicTies = RwFreeListCreateAndPreallocateSpace(sizeof(RpTie), 256, 4, 1, &atomicTieRecord, 0x40509);
    lightTies = RwFreeListCreateAndPreallocateSpace(sizeof(RpLightTie), 32, 4, 1, &lightTieRecord, 0x40509);
    if (atomicTies == nullptr || lightTies == nullptr)
        return nullptr;
    // Starts at 1 so that atomicConstruct, which subtracts one, gives the first atomics frame 0.
    RwEngineInstance->renderFrameCount = 1;
    return instance;
}
// Also copes with an open that failed halfway, since each pool is checked before it is destroyed.
void* closeModule(void* instance, int32_t, int32_t)
{
    if (atomicTies)
        RwFreeListDestroy(atomicTies);
    if (lightTies)
        RwFreeListDestroy(lightTies);
    atomicTies = lightTies = nullptr;
    return instance;
}

void* cameraConstruct(void* object, int32_t offset, int32_t)
{
    auto* camera = static_cast<RwCamera*>(object);
    auto* ext = extensionOf<CameraExtension>(object, offset);
    *ext = CameraExtension{nullptr, 0, 0, nullptr, camera->beginUpdate, camera->endUpdate, camera->object.sync};
    // The replacements go in only after the camera's own functions were saved above. In the other
    // order the extension would hold the wrappers, which would then call themselves.
    camera->beginUpdate = &WorldCameraBeginUpdate;
    camera->endUpdate = &WorldCameraEndUpdate;
    camera->object.sync = &WorldCameraSync;
    return object;
}
// Frees the sector array and gives the camera its earlier functions back, as the extension they
// are read from is about to go.
void* cameraDestruct(void* object, int32_t offset, int32_t)
{
    auto* camera = static_cast<RwCamera*>(object);
    auto* ext = extensionOf<CameraExtension>(object, offset);
    if (ext->frustumSectors)
        RwFree(ext->frustumSectors);
    ext->frustumSectors = nullptr;
    ext->space = ext->position = 0;
    camera->beginUpdate = ext->beginUpdate;
    camera->endUpdate = ext->endUpdate;
    camera->object.sync = ext->sync;
    return object;
}
// Only membership carries over. The copy keeps its own empty sector array, so the two cameras
// never share or free the same memory, and its list is filled at its next synchronisation.
void* cameraCopy(void* dst, const void* src, int32_t offset, int32_t)
{
    RpWorld* world = extensionOf<CameraExtension>(src, offset)->world;
    if (world != nullptr)
        RpWorldAddCamera(world, static_cast<RwCamera*>(dst));
    return dst;
}

void* atomicConstruct(void* object, int32_t offset, int32_t)
{
    auto* atomic = static_cast<RpAtomic*>(object);
    *extensionOf<AtomicExtension>(object, offset) = AtomicExtension{nullptr, atomic->object.sync};
    // One behind the frame counter, so a new atomic does not carry the current frame's number. The
    // value is cut to 16 bits: a counter of 65537 gives 0.
    atomic->renderFrame = static_cast<uint16_t>(RwEngineInstance->renderFrameCount - 1);
    atomic->object.sync = &WorldAtomicSync;
    return object;
}
// The ties must go while the atomic's list head still exists, or the sectors would keep links into
// freed memory.
void* atomicDestruct(void* object, int32_t offset, int32_t)
{
    auto* atomic = static_cast<RpAtomic*>(object);
    destroyAtomicTies(atomic);
    atomic->object.sync = extensionOf<AtomicExtension>(object, offset)->sync;
    return object;
}
// Copies nothing, so the new atomic has no world or ties of its own until RpWorldAddClump gives it
// a world.
void* atomicCopy(void* dst, const void*, int32_t, int32_t)
{
    return dst;
}

void* clumpConstruct(void* object, int32_t offset, int32_t)
{
    extensionOf<ClumpExtension>(object, offset)->world = nullptr;
    return object;
}
// A clump destroyed while in a world leaves it first, so the world keeps no
// link to freed memory.
// Departure [clump-leaves-world-on-destroy]: callers need not remove it first.
void* clumpDestruct(void* object, int32_t offset, int32_t)
{
    auto* clump = static_cast<RpClump*>(object);
    if (RpWorld* world = extensionOf<ClumpExtension>(object, offset)->world)
        RpWorldRemoveClump(world, clump);
    return object;
}
// A copy of a clump that is in a world joins the same world.
void* clumpCopy(void* dst, const void* src, int32_t offset, int32_t)
{
    if (RpWorld* world = extensionOf<ClumpExtension>(src, offset)->world)
        RpWorldAddClump(world, static_cast<RpClump*>(dst));
    return dst;
}

void* lightConstruct(void* object, int32_t offset, int32_t)
{
    auto* light = static_cast<RpLight*>(object);
    *extensionOf<LightExtension>(object, offset) = LightExtension{nullptr, light->object.sync};
    light->object.sync = &WorldLightSync;
    return object;
}
// As clumps: a light destroyed while in a world leaves it first.
// Departure [clump-leaves-world-on-destroy]: the same for a light.
void* lightDestruct(void* object, int32_t offset, int32_t)
{
    auto* light = static_cast<RpLight*>(object);
    if (RpWorld* world = extensionOf<LightExtension>(object, offset)->world)
        RpWorldRemoveLight(world, light);
    // Removal from a world has already dropped the ties; this call covers a light whose world
    // pointer is null.
    destroyLightTies(light);
    return object;
}
void* lightCopy(void* dst, const void* src, int32_t offset, int32_t)
{
    if (RpWorld* world = extensionOf<LightExtension>(src, offset)->world)
        RpWorldAddLight(world, static_cast<RpLight*>(dst));
    return dst;
}
} // namespace rpworldobject_detail

// Records membership for the clump and everything in it, but makes no ties: the frames are only
// marked, and the next synchronisation does the tying. The clump must not be in a world yet,
// because its single `inWorldLink` can be on one list only.
RpWorld* RpWorldAddClump(RpWorld* world, RpClump* clump)
{
    using namespace rpworldobject_detail;
    rwLinkListAddLLLink(&world->clumpList, &clump->inWorldLink);
    ++world->numClumpsInWorld;
    clumpExt(clump)->world = world;
    RpClumpForAllAtomics(
        clump,
        [](RpAtomic* atomic, void* data) {
            markForUpdate(RpAtomicGetFrame(atomic));
            atomicExt(atomic)->world = static_cast<RpWorld*>(data);
            return atomic;
        },
        world);
    RpClumpForAllLights(
        clump,
        [](RpLight* light, void* data) {
            RpWorldAddLight(static_cast<RpWorld*>(data), light);
            return light;
        },
        world);
    RpClumpForAllCameras(
        clump,
        [](RwCamera* camera, void* data) {
            RpWorldAddCamera(static_cast<RpWorld*>(data), camera);
            return camera;
        },
        world);
    if (RwFrame* frame = RpClumpGetFrame(clump)) {
        RwMatrixOptimize(&frame->modelling, nullptr);
        markForUpdate(frame);
    }
    return world;
}

// Undoes RpWorldAddClump. The clump's recorded world supplies the counter and the current link,
// while `world` is what its atomics, lights and cameras are compared with, so callers must pass
// the world the clump is in. Returns null with an error set when the clump is in none.
RpWorld* RpWorldRemoveClump(RpWorld* world, RpClump* clump)
{
    using namespace rpworldobject_detail;
    RpWorld* home = clumpExt(clump)->world;
    if (home == nullptr) {
        RwError e{2, 4};
        RwErrorSet(&e);
        return nullptr;
    }
    --home->numClumpsInWorld;
    // Moves the world's current position on to the next clump before the unlink, so it does not
    // point at a link that has left the list.
    if (home->currentClumpLink == &clump->inWorldLink)
        home->currentClumpLink = clump->inWorldLink.next;
    rwLinkListRemoveLLLink(&clump->inWorldLink);
    RpClumpForAllAtomics(
        clump,
        [](RpAtomic* atomic, void* data) {
            AtomicExtension* ext = atomicExt(atomic);
            // An atomic that belongs to a different world, or to none, is left as it is.
            if (ext->world != data)
                return atomic;
            // The instanced data is released with the membership, and the pointer is cleared so
            // that nothing uses or frees the entry again.
            if (atomic->repEntry != nullptr)
                RwResourcesFreeResEntry(atomic->repEntry);
            atomic->repEntry = nullptr;
            destroyAtomicTies(atomic);
            ext->world = nullptr;
            return atomic;
        },
        world);
    RpClumpForAllLights(
        clump,
        [](RpLight* light, void* data) {
            if (lightExt(light)->world == data)
                RpWorldRemoveLight(static_cast<RpWorld*>(data), light);
            return light;
        },
        world);
    RpClumpForAllCameras(
        clump,
        [](RwCamera* camera, void* data) {
            CameraExtension* ext = cameraExt(camera);
            if (ext->world == data) {
                ext->world = nullptr;
                ext->position = 0;
            }
            return camera;
        },
        world);
    clumpExt(clump)->world = nullptr;
    return world;
}

// A local light's frame is marked so that the next synchronisation ties it to sectors. Other
// lights have no place in the tree and are simply listed as directional.
RpWorld* RpWorldAddLight(RpWorld* world, RpLight* light)
{
    using namespace rpworldobject_detail;
    lightExt(light)->world = world;
    if (localLight(light)) {
        markForUpdate(RpLightGetFrame(light));
        rwLinkListAddLLLink(&world->lightList, &light->inWorld);
    } else {
        rwLinkListAddLLLink(&world->directionalLightList, &light->inWorld);
    }
    return world;
}

RpWorld* RpWorldRemoveLight(RpWorld* world, RpLight* light)
{
    using namespace rpworldobject_detail;
    lightExt(light)->world = nullptr;
    destroyLightTies(light);
    // The link comes off whichever of the two lists holds it. The check lets a light that is on
    // neither pass through.
    if (rwLLLinkAttached(&light->inWorld))
        rwLinkListRemoveLLLink(&light->inWorld);
    return world;
}

// The world keeps no list of its cameras; the only record is in the camera. Marking the frame
// makes the next synchronisation collect the visible sectors.
RpWorld* RpWorldAddCamera(RpWorld* world, RwCamera* camera)
{
    using namespace rpworldobject_detail;
    markForUpdate(RwCameraGetFrame(camera));
    cameraExt(camera)->world = world;
    return world;
}

// Returns null if the camera had no world. Resetting `position` empties the sector list but keeps
// the array for later use.
RpWorld* RpWorldRemoveCamera(RpWorld* world, RwCamera* camera)
{
    using namespace rpworldobject_detail;
    CameraExtension* ext = cameraExt(camera);
    if (ext->world == nullptr)
        return nullptr;
    ext->world = nullptr;
    ext->position = 0;
    return world;
}

RpWorld* RpAtomicGetWorld(const RpAtomic* atomic)
{
    using namespace rpworldobject_detail;
    // Without the world plug-in no atomic is in a world.
    if (atomicOffset < 0)
        return nullptr;
    return atomicExt(atomic)->world;
}
RpWorld* RpClumpGetWorld(const RpClump* clump)
{
    using namespace rpworldobject_detail;
    return clumpExt(clump)->world;
}
RpWorld* RpLightGetWorld(const RpLight* light)
{
    using namespace rpworldobject_detail;
    return lightExt(light)->world;
}
// Can change the camera despite the const parameter: a world that is no longer registered is
// cleared from the extension.
RpWorld* RwCameraGetWorld(const RwCamera* camera)
{
    using namespace rpworldobject_detail;
    return liveWorldOf(cameraExt(camera));
}

RpWorldSector* RpWorldSectorForAllAtomics(RpWorldSector* sector, RpAtomicCallBack callback, void* data)
{
    using namespace rpworldobject_detail;
    // A marker behind the current tie keeps the walk's place when the
    // callback removes or destroys the current atomic.
    RpTie marker{{nullptr, nullptr}, nullptr, {nullptr, nullptr}, nullptr};
    RwLinkList* list = &sector->collAtomicsInWorldSector;
    for (RwLLLink* link = rwLinkListGetFirstLLLink(list); link != rwLinkListGetTerminator(list);) {
        auto* tie = rwLLLinkGetData<RpTie>(link, offsetof(RpTie, lWorldSector));
        // The marker goes in directly after the current tie. If the callback destroys this tie and
        // even the next one, the unlinking updates the marker's `next`, which therefore still
        // names a valid link.
        marker.lWorldSector.next = link->next;
        marker.lWorldSector.prev = link;
        link->next->prev = &marker.lWorldSector;
        link->next = &marker.lWorldSector;
        // A marker left by an enclosing walk of the same sector has no atomic and is stepped over
        // without a call.
        const bool called = tie->apAtom != nullptr && tie->worldSector != nullptr;
        const bool goOn = !called || callback(tie->apAtom, data) != nullptr;
        link = marker.lWorldSector.next;
        // The marker is on this function's stack, so it must leave the list before the loop can
        // break or return.
        rwLinkListRemoveLLLink(&marker.lWorldSector);
        if (!goOn)
            break;
    }
    return sector;
}

// Remembers only the next link, unlike the walk over atomics. The callback may drop the current
// light's tie but not the one that follows.
RpWorldSector* RpWorldSectorForAllLights(RpWorldSector* sector, RpLightCallBack callback, void* data)
{
    using namespace rpworldobject_detail;
    RwLinkList* list = &sector->lightsInWorldSector;
    for (RwLLLink* link = rwLinkListGetFirstLLLink(list); link != rwLinkListGetTerminator(list);) {
        RwLLLink* next = link->next;
        auto* tie = rwLLLinkGetData<RpLightTie>(link, offsetof(RpLightTie, lightInWorldSector));
        if (tie->light != nullptr && callback(tie->light, data) == nullptr)
            break;
        link = next;
    }
    return sector;
}

// Walks the atomic's side of the ties, so it reports the sectors found at the last
// synchronisation. The callback must not cause the following tie to be destroyed.
RpAtomic* RpAtomicForAllWorldSectors(RpAtomic* atomic, RpWorldSectorCallBack callback, void* data)
{
    using namespace rpworldobject_detail;
    RwLinkList* list = &atomic->llWorldSectorsInAtomic;
    for (RwLLLink* link = rwLinkListGetFirstLLLink(list); link != rwLinkListGetTerminator(list);) {
        RwLLLink* next = link->next;
        auto* tie = rwLLLinkGetData<RpTie>(link, offsetof(RpTie, lAtomic));
        if (tie->worldSector != nullptr && callback(tie->worldSector, data) == nullptr)
            break;
        link = next;
    }
    return atomic;
}

// Gives the sectors in the order they were collected. `position` is read again on each pass, so a
// callback that takes the camera out of its world ends the loop.
RwCamera* RwCameraForAllSectorsInFrustum(RwCamera* camera, RpWorldSectorCallBack callback, void* data)
{
    using namespace rpworldobject_detail;
    const CameraExtension* ext = cameraExt(camera);
    for (int32_t i = 0; i < ext->position; ++i)
        if (callback(ext->frustumSectors[i], data) == nullptr)
            break;
    return camera;
}

RwCamera* WorldCameraBeginUpdate(RwCamera* camera)
{
    using namespace rpworldobject_detail;
    // The current world and the new frame number are set before the wrapped begin, so anything
    // called from it already sees them.
    RwEngineInstance->currentWorld = liveWorldOf(cameraExt(camera));
    ++RwEngineInstance->renderFrameCount;
    RwCamera* begun = cameraExt(camera)->beginUpdate(camera);
    // Departure [failed-begin-clears-world]: no end follows a failed begin, so the
    // world is made not current again rather than left current after the update.
    if (begun == nullptr)
        RwEngineInstance->currentWorld = nullptr;
    return begun;
}

RwCamera* WorldCameraEndUpdate(RwCamera* camera)
{
    using namespace rpworldobject_detail;
    RwEngineInstance->currentWorld = nullptr;
    return cameraExt(camera)->endUpdate(camera);
}

// Runs the wrapped sync first and collects only if it succeeded. The collection reads the camera's
// frustum box and planes as that sync leaves them.
RwObjectHasFrame* WorldCameraSync(RwObjectHasFrame* object)
{
    using namespace rpworldobject_detail;
    auto* camera = reinterpret_cast<RwCamera*>(object);
    CameraExtension* ext = cameraExt(camera);
    if (ext->sync != nullptr && ext->sync(object) == nullptr)
        return nullptr;
    if (liveWorldOf(ext) == nullptr)
        return object;
    collectFrustumSectors(camera, ext);
    // Passes the drawing order on to the device as a hint: 1 for front to back, 0 otherwise.
    rwStandardFunction(rwSTANDARDHINTRENDERF2B, nullptr, nullptr,
                       ext->world->renderOrder == WorldRenderFrontToBack ? 1 : 0);
    return object;
}

RwObjectHasFrame* WorldAtomicSync(RwObjectHasFrame* object)
{
    using namespace rpworldobject_detail;
    auto* atomic = reinterpret_cast<RpAtomic*>(object);
    AtomicExtension* ext = atomicExt(atomic);
    if (ext->sync != nullptr && ext->sync(object) == nullptr)
        return nullptr;
    if (ext->world == nullptr)
        return object;
    // Ties are rebuilt rather than adjusted: the old set goes first, then the current bounding
    // sphere picks the new sectors.
    destroyAtomicTies(atomic);
    tieAtomic(atomic, ext->world);
    return object;
}

RwObjectHasFrame* WorldLightSync(RwObjectHasFrame* object)
{
    using namespace rpworldobject_detail;
    auto* light = reinterpret_cast<RpLight*>(object);
    LightExtension* ext = lightExt(light);
    // A failed inner sync is reported, yet the object is still returned. The existing ties are
    // kept in that case.
    if (ext->sync != nullptr && ext->sync(object) == nullptr) {
        _rwErrorReport(E_RW_NULLP);
        return object;
    }
    // tieLight reads the frame's matrix without a check, so lights without a frame must stop here.
    if (!localLight(light) || ext->world == nullptr || RpLightGetFrame(light) == nullptr)
        return object;
    destroyLightTies(light);
    tieLight(light, ext->world);
    return object;
}

void _rpWorldRemoveAllObjects(RpWorld* world)
{
    using namespace rpworldobject_detail;
    // Without a registered clump extension there is no membership to undo and no offset to reach
    // it by.
    if (clumpOffset < 0)
        return;
    RpWorldForAllClumps(
        world,
        [](RpClump* clump, void* data) {
            RpWorldRemoveClump(static_cast<RpWorld*>(data), clump);
            return clump;
        },
        world);
    // Removing a clump has already taken out its lights, so this pass meets those that were added
    // to the world directly.
    RpWorldForAllLights(
        world,
        [](RpLight* light, void* data) {
            RpWorldRemoveLight(static_cast<RpWorld*>(data), light);
            return light;
        },
        world);
}

// Each tie is also unlinked from its atomic or light, so neither keeps a pointer to the sector.
// Markers are skipped, as in destroyAtomicTies.
void _rpWorldSectorDestroyTies(RpWorldSector* sector)
{
    using namespace rpworldobject_detail;
    forEachLink(&sector->collAtomicsInWorldSector, [](RwLLLink* link) {
        auto* tie = rwLLLinkGetData<RpTie>(link, offsetof(RpTie, lWorldSector));
        if (tie->apAtom != nullptr && tie->worldSector != nullptr)
            destroyAtomicTie(tie);
    });
    forEachLink(&sector->lightsInWorldSector, [](RwLLLink* link) {
        auto* tie = rwLLLinkGetData<RpLightTie>(link, offsetof(RpLightTie, lightInWorldSector));
        if (tie->light != nullptr && tie->sect != nullptr)
            destroyLightTie(tie);
    });
}

int32_t _rpWorldObjectRegisterExtensions()
{
    using namespace rpworldobject_detail;
    // The engine plug-in asks for no data; it is registered only for its open and close functions.
    engineOffset = RwEngineRegisterPlugin(0, rwID_WORLDPLUGIN, openModule, closeModule);
    cameraOffset =
        RwCameraRegisterPlugin(sizeof(CameraExtension), rwID_WORLDPLUGIN, cameraConstruct, cameraDestruct, cameraCopy);
    atomicOffset =
        RpAtomicRegisterPlugin(sizeof(AtomicExtension), rwID_WORLDPLUGIN, atomicConstruct, atomicDestruct, atomicCopy);
    clumpOffset =
        RpClumpRegisterPlugin(sizeof(ClumpExtension), rwID_WORLDPLUGIN, clumpConstruct, clumpDestruct, clumpCopy);
    lightOffset =
        RpLightRegisterPlugin(sizeof(LightExtension), rwID_WORLDPLUGIN, lightConstruct, lightDestruct, lightCopy);
    // Succeeds only if all five registrations did. Each is attempted even when an earlier one
    // failed.
    return engineOffset >= 0 && cameraOffset >= 0 && atomicOffset >= 0 && clumpOffset >= 0 && lightOffset >= 0;
}
