// Clumps: atomics, lights and cameras under one frame hierarchy, the form
// model files take; their clone and destroy rules and the clump chunk.
#pragma once

#include <cstdint>

#include "engine/RpAtomic.h"
#include "engine/RwFrame.h"
#include "engine/RwLinkList.h"
#include "engine/RwPlugin.h"

// Groups models through intrusive lists: the clump holds the list heads and each member holds its
// own link. Lights and cameras carry theirs in rpClumpExtension, which also points back to the
// clump. The ForAll calls hand members to a callback one at a time, along with the caller's data.
struct RpLight;
struct RwCamera;
struct RwStream;
struct RpClump;

using RpClumpCallBack = RpClump* (*)(RpClump* clump, void* data);
using RpAtomicCallBack = RpAtomic* (*)(RpAtomic* atomic, void* data);
using RpLightCallBack = RpLight* (*)(RpLight* light, void* data);
using RwCameraCallBack = RwCamera* (*)(RwCamera* camera, void* data);

struct RpClump {
    RwObject object;
    RwLinkList atomicList;
    RwLinkList lightList;
    RwLinkList cameraList;
    // A single link, so a clump can sit in one such list at a time.
    RwLLLink inWorldLink;
    RpClumpCallBack callback;
};

// The clump extension of lights and cameras.
struct rpClumpExtension {
    RpClump* clump;
    // One link per light or camera, so it must leave one clump's list before it joins another.
    RwLLLink inClumpLink;
};

enum : uint32_t {
    rwID_CLUMPMODULE = 0x504,
    rwID_CLUMPEXTENSION = 0x10,
};
enum : uint8_t { rpCLUMP = 2 };

extern RwPluginRegistry clumpTKList;

RpClump* RpClumpCreate();
int32_t RpClumpDestroy(RpClump* clump);
inline RwFrame* RpClumpGetFrame(const RpClump* clump)
{
    // The cast is unchecked: it holds only while the parent slot contains a frame or null.
    return static_cast<RwFrame*>(clump->object.parent);
}
RpClump* RpClumpSetFrame(RpClump* clump, RwFrame* frame);
RpClump* RpClumpAddAtomic(RpClump* clump, RpAtomic* atomic);
RpClump* RpClumpRemoveAtomic(RpClump* clump, RpAtomic* atomic);
int32_t RpClumpGetNumAtomics(RpClump* clump);
RpClump* RpClumpForAllAtomics(RpClump* clump, RpAtomicCallBack callback, void* pData);
RpClump* RpClumpForAllLights(RpClump* clump, RpLightCallBack callback, void* pData);
RpClump* RpClumpForAllCameras(RpClump* clump, RwCameraCallBack callback, void* pData);
RpClump* RpClumpRender(RpClump* clump);
RpClump* RpClumpClone(RpClump* clump);
RpClump* RpClumpStreamRead(RwStream* stream);
int32_t RpClumpRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                              RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);

// The clump extension on lights and cameras (registered by the world plug-in).
int32_t _rpClumpRegisterExtensions();
rpClumpExtension* _rpClumpLightExtension(RpLight* light);
rpClumpExtension* _rpClumpCameraExtension(RwCamera* camera);
RwFreeList* _rpClumpAtomicFreeList();

// One pointer wide, so the size follows the platform: 4 bytes on 32-bit, 8 on 64-bit.
constexpr int32_t rpClumpModuleDataSize = sizeof(void*);
void* _rpClumpOpen(void* instance, int32_t offset, int32_t size);
void* _rpClumpClose(void* instance, int32_t offset, int32_t size);
