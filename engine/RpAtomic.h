// Atomics: a geometry placed by a frame, with its render callback, pipeline,
// morph-target interpolation and plug-in data; bounding spheres, cloning and
// the atomic chunk.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/RwFrame.h"
#include "engine/RwLinkList.h"
#include "engine/RwPlugin.h"

struct RpGeometry;
struct RpClump;
struct RwResEntry;
struct RwStream;
struct RxPipeline;
struct RpAtomic;

using RpAtomicCallBackRender = RpAtomic* (*)(RpAtomic* atomic);

struct RpInterpolator {
    int32_t flags;
    int16_t startMorphTarget;
    int16_t endMorphTarget;
    float time;
    float recipTime;
    float position;
};

struct RpAtomic {
    RwObjectHasFrame object;
    RwResEntry* repEntry;
    RpGeometry* geometry;
    RwSphere boundingSphere;
    RwSphere worldBoundingSphere;
    RpClump* clump;
    RwLLLink inClumpLink;
    RpAtomicCallBackRender renderCallBack;
    RpInterpolator interpolator;
    uint16_t renderFrame;
    uint16_t pad;
    RwLinkList llWorldSectorsInAtomic;
    RxPipeline* pipeline;
};

enum RpAtomicFlag : uint8_t {
    AtomicCollisionTest = 0x01,
    AtomicRender = 0x04,
};

enum RpAtomicPrivateFlag : uint8_t { AtomicWorldSphereDirty = 0x01 };

enum RpInterpolatorFlag : int32_t {
    InterpolatorCreated = 0x01,
    InterpolatorDirty = 0x02,
};

enum RpAtomicSetGeomFlag : uint32_t { AtomicSameBoundingSphere = 0x01 };

enum : uint8_t { rpATOMIC = 1 };

extern RwPluginRegistry atomicTKList;

RpAtomic* RpAtomicCreate();
int32_t RpAtomicDestroy(RpAtomic* atomic);
RpAtomic* RpAtomicSetFrame(RpAtomic* atomic, RwFrame* frame);
inline RwFrame* RpAtomicGetFrame(const RpAtomic* atomic)
{
    return static_cast<RwFrame*>(atomic->object.object.parent);
}
RpAtomic* RpAtomicSetGeometry(RpAtomic* atomic, RpGeometry* geometry, uint32_t flags);
inline RpGeometry* RpAtomicGetGeometry(const RpAtomic* atomic)
{
    return atomic->geometry;
}
RpAtomic* RpAtomicClone(RpAtomic* atomic);
const RwSphere* RpAtomicGetWorldBoundingSphere(RpAtomic* atomic);
RpAtomic* _rpAtomicResyncInterpolatedSphere(RpAtomic* atomic);
RpAtomic* AtomicDefaultRenderCallBack(RpAtomic* atomic);
RwObjectHasFrame* AtomicSync(RwObjectHasFrame* object);
RpAtomic* RpAtomicStreamRead(RwStream* stream);
int32_t RpAtomicRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                               RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RpAtomicRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                     RwPluginDataChunkWriteCallBack writeCallback,
                                     RwPluginDataChunkGetSizeCallBack sizeCallback);
int32_t RpAtomicSetStreamAlwaysCallBack(uint32_t pluginId, RwPluginDataChunkAlwaysCallBack alwaysCallBack);
int32_t RpAtomicSetStreamRightsCallBack(uint32_t pluginId, RwPluginDataChunkRightsCallBack rightsCallBack);

// The atomic chunk read with the clump's frames and geometries (either list
// may be empty; indices outside a non-empty list are refused).
RpAtomic* _rpAtomicStreamReadWithLists(RwStream* stream, RwFrame** frames, int32_t numFrames, RpGeometry** geometries,
                                       int32_t numGeometries);
int32_t _rpAtomicRegisterRightToRender();
