// Atomic records, geometry and frame attachment, bounding spheres, cloning,
// the default render callback and the atomic chunk.
#include "engine/RpAtomic.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RwError.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwResources.h"
#include "engine/RwStream.h"
#include "engine/RwVectorOps.h"
#include "engine/RxPipeline.h"

RwPluginRegistry atomicTKList = rwPluginRegistryMake(static_cast<int32_t>((sizeof(RpAtomic) + 7) & ~size_t{7}));

namespace rpatomic_detail {
rpRightToRender pending{};

RwStream* rightsRead(RwStream* stream, int32_t length, void*, int32_t, int32_t)
{
    return _rpRightToRenderRead(stream, length, &pending);
}
RwStream* rightsWrite(RwStream* stream, int32_t, const void* object, int32_t, int32_t)
{
    return _rpRightToRenderWrite(stream, static_cast<const RpAtomic*>(object)->pipeline);
}
int32_t rightsSize(const void* object, int32_t, int32_t)
{
    return _rpRightToRenderSize(static_cast<const RpAtomic*>(object)->pipeline);
}

void setDefaults(RpAtomic* a)
{
    std::memset(a, 0, sizeof(RpAtomic));
    a->object.object.type = rpATOMIC;
    a->object.object.objectFlags = AtomicCollisionTest | AtomicRender;
    a->object.object.syncFlags = AtomicWorldSphereDirty;
    a->object.sync = &AtomicSync;
    rwLLLinkInitialize(&a->object.frameLink);
    rwLLLinkInitialize(&a->inClumpLink);
    a->renderCallBack = &AtomicDefaultRenderCallBack;
    a->interpolator = RpInterpolator{InterpolatorCreated | InterpolatorDirty, 0, 0, 1.0f, 1.0f, 0.0f};
    rwLinkListInitialize(&a->llWorldSectorsInAtomic);
}

void reportReadFail()
{
    _rwErrorReport(E_RW_READFAIL);
}
} // namespace rpatomic_detail

RpAtomic* RpAtomicCreate()
{
    RwFreeList* list = _rpClumpAtomicFreeList();
    if (list == nullptr)
        return nullptr;
    auto* atomic = static_cast<RpAtomic*>(RwFreeListAlloc(list, 0x30014));
    if (atomic == nullptr)
        return nullptr;
    rpatomic_detail::setDefaults(atomic);
    if (_rwPluginRegistryInitObject(&atomicTKList, atomic) == nullptr) {
        RwFreeListFree(list, atomic);
        return nullptr;
    }
    return atomic;
}

int32_t RpAtomicDestroy(RpAtomic* atomic)
{
    // Departure [atomic-leaves-clump-on-destroy]: an atomic destroyed while in a
    // clump leaves it first, so the clump's list keeps no link to freed memory.
    if (atomic->clump != nullptr)
        RpClumpRemoveAtomic(atomic->clump, atomic);
    // Asked before the plug-in data goes, which takes the world tie with it.
    const bool inWorld = RpAtomicGetWorld(atomic) != nullptr;
    _rwPluginRegistryDeInitObject(&atomicTKList, atomic);
    if (atomic->repEntry)
        RwResourcesFreeResEntry(atomic->repEntry);
    if (atomic->geometry) {
        RpGeometryDestroy(atomic->geometry);
        if (RwFrame* frame = RpAtomicGetFrame(atomic); frame && inWorld)
            RwFrameUpdateObjects(frame);
    }
    atomic->geometry = nullptr;
    _rwObjectHasFrameReleaseFrame(atomic);
    RwFreeListFree(_rpClumpAtomicFreeList(), atomic);
    return 1;
}

RpAtomic* RpAtomicSetFrame(RpAtomic* atomic, RwFrame* frame)
{
    _rwObjectHasFrameSetFrame(atomic, frame);
    atomic->object.object.syncFlags |= AtomicWorldSphereDirty;
    return atomic;
}

RpAtomic* RpAtomicSetGeometry(RpAtomic* atomic, RpGeometry* geometry, uint32_t flags)
{
    if (geometry == atomic->geometry)
        return atomic;
    if (geometry)
        RpGeometryAddRef(geometry);
    if (atomic->geometry)
        RpGeometryDestroy(atomic->geometry);
    atomic->geometry = geometry;
    if (flags & AtomicSameBoundingSphere)
        return atomic;
    if (geometry) {
        atomic->boundingSphere = geometry->morphTarget[0].boundingSphere;
        // The new sphere may reach other sectors: the world ties are made again at the next sync.
        if (RwFrame* frame = RpAtomicGetFrame(atomic); frame && RpAtomicGetWorld(atomic))
            RwFrameUpdateObjects(frame);
    }
    return atomic;
}

RpAtomic* _rpAtomicResyncInterpolatedSphere(RpAtomic* atomic)
{
    const RpGeometry* g = atomic->geometry;
    if (g == nullptr)
        return atomic;
    const RpInterpolator& in = atomic->interpolator;
    const int32_t n = g->numMorphTargets;
    const int32_t start = in.startMorphTarget, end = in.endMorphTarget;
    if (start != end && start < n && end < n && start >= 0 && end >= 0) {
        const RwSphere& a = g->morphTarget[start].boundingSphere;
        const RwSphere& b = g->morphTarget[end].boundingSphere;
        const float t = in.recipTime * in.position;
        atomic->boundingSphere =
            RwSphere{{a.center.x + (b.center.x - a.center.x) * t, a.center.y + (b.center.y - a.center.y) * t,
                      a.center.z + (b.center.z - a.center.z) * t},
                     a.radius + (b.radius - a.radius) * t};
    } else if (start < n && end < n && start >= 0 && end >= 0) {
        atomic->boundingSphere = g->morphTarget[start].boundingSphere;
    } else if (n > 0) {
        atomic->boundingSphere = g->morphTarget[0].boundingSphere;
    }
    return atomic;
}

const RwSphere* RpAtomicGetWorldBoundingSphere(RpAtomic* atomic)
{
    if ((atomic->interpolator.flags & InterpolatorDirty) && atomic->geometry) {
        _rpAtomicResyncInterpolatedSphere(atomic);
        atomic->interpolator.flags &= ~InterpolatorDirty;
        atomic->object.object.syncFlags |= AtomicWorldSphereDirty;
    }
    RwFrame* frame = RpAtomicGetFrame(atomic);
    // Departure [frameless-atomic-world-sphere]: without a frame the model stands in
    // world space, as the terrain's do, where the sphere would need a frame's matrix.
    if (frame == nullptr) {
        atomic->worldBoundingSphere = atomic->boundingSphere;
        atomic->object.object.syncFlags &= static_cast<uint8_t>(~AtomicWorldSphereDirty);
        return &atomic->worldBoundingSphere;
    }
    if (RwFrameDirty(frame) || (atomic->object.object.syncFlags & AtomicWorldSphereDirty)) {
        const RwMatrix* ltm = RwFrameGetLTM(frame);
        RwV3dTransformPoint(&atomic->worldBoundingSphere.center, &atomic->boundingSphere.center, ltm);
        float radius = atomic->boundingSphere.radius;
        if ((ltm->flags & rwMATRIXTYPEORTHONORMAL) != rwMATRIXTYPEORTHONORMAL) {
            auto sq = [](const RwV3d& v) { return v.x * v.x + v.y * v.y + v.z * v.z; };
            radius *= std::sqrt(std::max({sq(ltm->right), sq(ltm->up), sq(ltm->at)}));
        }
        atomic->worldBoundingSphere.radius = radius;
        atomic->object.object.syncFlags &= static_cast<uint8_t>(~AtomicWorldSphereDirty);
    }
    return &atomic->worldBoundingSphere;
}

RpAtomic* RpAtomicClone(RpAtomic* atomic)
{
    RpAtomic* clone = RpAtomicCreate();
    if (clone == nullptr)
        return nullptr;
    clone->object.object.type = atomic->object.object.type;
    clone->object.object.subType = atomic->object.object.subType;
    clone->object.object.objectFlags = atomic->object.object.objectFlags;
    clone->object.object.syncFlags = atomic->object.object.syncFlags | AtomicWorldSphereDirty;
    RpAtomicSetGeometry(clone, atomic->geometry, 0);
    clone->boundingSphere = atomic->boundingSphere;
    clone->renderCallBack = atomic->renderCallBack;
    clone->pipeline = atomic->pipeline;
    clone->interpolator = atomic->interpolator;
    _rwPluginRegistryCopyObject(&atomicTKList, clone, atomic);
    return clone;
}

RpAtomic* AtomicDefaultRenderCallBack(RpAtomic* atomic)
{
    RxPipeline* pipeline = atomic->pipeline ? atomic->pipeline : _rpAtomicGetDefaultPipeline();
    return RxPipelineExecute(pipeline, atomic, 1) ? atomic : nullptr;
}

RwObjectHasFrame* AtomicSync(RwObjectHasFrame* object)
{
    auto* atomic = reinterpret_cast<RpAtomic*>(object);
    if (atomic->interpolator.flags & InterpolatorDirty) {
        _rpAtomicResyncInterpolatedSphere(atomic);
        atomic->interpolator.flags &= ~InterpolatorDirty;
    }
    atomic->object.object.syncFlags |= AtomicWorldSphereDirty;
    return object;
}

RpAtomic* _rpAtomicStreamReadWithLists(RwStream* stream, RwFrame** frames, int32_t numFrames, RpGeometry** geometries,
                                       int32_t numGeometries)
{
    uint32_t length = 0, version = 0;
    if (!RwStreamFindChunk(stream, rwID_STRUCT, &length, &version)) {
        rpatomic_detail::reportReadFail();
        return nullptr;
    }
    if (!rwStreamVersionAccepted(version)) {
        _rwErrorReport(E_RW_BADVERSION);
        return nullptr;
    }
    int32_t body[4] = {};
    if (length < 16 || RwStreamRead(stream, body, 16) != 16 || (length > 16 && !RwStreamSkip(stream, length - 16))) {
        rpatomic_detail::reportReadFail();
        return nullptr;
    }
    // Indices outside the clump's lists name nothing: refuse them.
    if ((numFrames > 0 && (body[0] < 0 || body[0] >= numFrames)) ||
        (numGeometries > 0 && (body[1] < 0 || body[1] >= numGeometries))) {
        rpatomic_detail::reportReadFail();
        return nullptr;
    }
    RpAtomic* atomic = RpAtomicCreate();
    if (atomic == nullptr)
        return nullptr;
    auto fail = [atomic]() -> RpAtomic* {
        RpAtomicDestroy(atomic);
        rpatomic_detail::reportReadFail();
        return nullptr;
    };
    atomic->object.object.objectFlags = static_cast<uint8_t>(body[2] & 0xFF);
    if (numFrames > 0)
        RpAtomicSetFrame(atomic, frames[body[0]]);
    if (numGeometries > 0) {
        RpAtomicSetGeometry(atomic, geometries[body[1]], 0);
    } else {
        if (!RwStreamFindChunk(stream, rwID_GEOMETRY, &length, &version))
            return fail();
        if (!rwStreamVersionAccepted(version)) {
            _rwErrorReport(E_RW_BADVERSION);
            return fail();
        }
        RpGeometry* geometry = RpGeometryStreamRead(stream);
        if (geometry == nullptr)
            return fail();
        RpAtomicSetGeometry(atomic, geometry, 0);
        RpGeometryDestroy(geometry);
    }
    rpatomic_detail::pending = rpRightToRender{};
    if (!_rwPluginRegistryReadDataChunks(&atomicTKList, stream, atomic))
        return fail();
    if (rpatomic_detail::pending.pluginId) {
        _rwPluginRegistryInvokeRights(&atomicTKList, rpatomic_detail::pending.pluginId, atomic,
                                      rpatomic_detail::pending.extraData);
    }
    return atomic;
}

RpAtomic* RpAtomicStreamRead(RwStream* stream)
{
    return _rpAtomicStreamReadWithLists(stream, nullptr, 0, nullptr, 0);
}

int32_t RpAtomicRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                               RwPluginObjectDestructor destructor, RwPluginObjectCopy copy)
{
    return _rwPluginRegistryAddPlugin(&atomicTKList, size, pluginId, constructor, destructor, copy);
}

int32_t RpAtomicRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                     RwPluginDataChunkWriteCallBack writeCallback,
                                     RwPluginDataChunkGetSizeCallBack sizeCallback)
{
    return _rwPluginRegistryAddPluginStream(&atomicTKList, pluginId, readCallback, writeCallback, sizeCallback);
}

int32_t RpAtomicSetStreamAlwaysCallBack(uint32_t pluginId, RwPluginDataChunkAlwaysCallBack alwaysCallBack)
{
    return _rwPluginRegistryAddPlgnStrmlwysCB(&atomicTKList, pluginId, alwaysCallBack);
}

int32_t RpAtomicSetStreamRightsCallBack(uint32_t pluginId, RwPluginDataChunkRightsCallBack rightsCallBack)
{
    return _rwPluginRegistryAddPlgnStrmRightsCB(&atomicTKList, pluginId, rightsCallBack);
}

int32_t _rpAtomicRegisterRightToRender()
{
    using namespace rpatomic_detail;
    RpAtomicRegisterPlugin(0, rwID_RIGHTTORENDER, nullptr, nullptr, nullptr);
    return RpAtomicRegisterPluginStream(rwID_RIGHTTORENDER, rightsRead, rightsWrite, rightsSize);
}
