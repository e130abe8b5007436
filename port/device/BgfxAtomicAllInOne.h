// The atomic all-in-one node: instances an atomic's geometry into GPU
// buffers, reinstances it when locked or morphing, lights it, sets its world
// transform and hands the meshes to the render callback.
#pragma once

#include <cstdint>

#include "port/device/BgfxD3D9ResEntry.h"

struct RxNodeDefinition;
struct RxPipelineNode;
struct RpAtomic;

using RxD3D9AllInOneReinstanceCallBack = int32_t (*)(void* object, RwResEntry* entry,
                                                     RxD3D9AllInOneInstanceCallBack instance);
using RxD3D9AllInOneLightingCallBack = void (*)(void* object);
using RxD3D9AllInOneRenderCallBack = void (*)(RwResEntry* entry, void* object, uint8_t type, uint32_t flags);

// The private data of an all-in-one pipeline node (atomic and sector alike).
struct BgfxAllInOneCallbacks {
    RxD3D9AllInOneInstanceCallBack instance;
    RxD3D9AllInOneReinstanceCallBack reinstance;
    RxD3D9AllInOneLightingCallBack lighting;
    RxD3D9AllInOneRenderCallBack render;
};

extern "C" {

RxNodeDefinition* RxNodeDefinitionGetD3D9AtomicAllInOne(void);
RxPipelineNode* RxD3D9AllInOneSetInstanceCallBack(RxPipelineNode* node, RxD3D9AllInOneInstanceCallBack callback);
RxPipelineNode* RxD3D9AllInOneSetLightingCallBack(RxPipelineNode* node, RxD3D9AllInOneLightingCallBack callback);
RxPipelineNode* RxD3D9AllInOneSetRenderCallBack(RxPipelineNode* node, RxD3D9AllInOneRenderCallBack callback);

int32_t D3D9AtomicDefaultInstanceCallback(void* atomic, RxD3D9ResEntryHeader* header, int32_t reinstance);
int32_t D3D9AtomicDefaultReinstanceCallback(void* atomic, RwResEntry* entry, RxD3D9AllInOneInstanceCallBack instance);

} // extern "C"

// Puts the atomic's geometry into GPU buffers through its pipeline's
// all-in-one node without lighting or drawing it, so that its first draw finds
// them ready; false when the pipeline has no such node or the instancing failed.
bool BgfxInstanceAtomic(RpAtomic* atomic);

// Whether a world matrix's axes are far enough from unit length that lit
// normals need renormalising (squared lengths outside [0.9, 1.1]).
bool BgfxAxesNeedRenormalising(const struct RwMatrixTag& m);
