// Frames: transform hierarchies with lazily recomputed local-to-world
// matrices, a list of dirty hierarchies synchronised once per camera update,
// object attachment, cloning for clumps and the frame-list chunk.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/RwLinkList.h"
#include "engine/RwPlugin.h"

struct RwStream;

// The low two bits belong to a root and speak for its whole hierarchy; the next two belong to any
// frame and speak for it and what lies below. Each pair splits into matrices to recompute (LTM)
// and objects to notify (OBJ), so that matrices can be updated early and callbacks run later. 0x03
// and 0x0C are the two pairs combined.
enum RwFrameSyncFlag : uint8_t {
    rwFRAMEPRIVATEHIERARCHYSYNCLTM = 0x01,
    rwFRAMEPRIVATEHIERARCHYSYNCOBJ = 0x02,
    rwFRAMEPRIVATESUBTREESYNCLTM = 0x04,
    rwFRAMEPRIVATESUBTREESYNCOBJ = 0x08,
    rwFRAMEPRIVATEHIERARCHYSYNC = 0x03,
    rwFRAMEPRIVATESUBTREESYNC = 0x0C,
};

struct RwObject {
    uint8_t type;
    uint8_t subType;
    uint8_t objectFlags;
    uint8_t syncFlags;
    // For a frame, its parent frame, or null at a root; for an attached object, the frame it was
    // last set to.
    void* parent;
};

struct RwFrame {
    RwObject object;
    // In use only while the frame is a root waiting in the engine's dirty list.
    RwLLLink dirtyLink;
    // Relative to the parent; changing it has no effect on ltm until the frame is marked and
    // synchronised.
    RwMatrix modelling;
    // May be out of date while the root is dirty; RwFrameGetLTM brings it up to date first.
    RwMatrix ltm;
    RwLinkList objects;
    // First child; the others follow through their next pointers, newest first.
    RwFrame* child;
    RwFrame* next;
    // The frame itself at the top of a hierarchy. It has to be rewritten throughout a subtree
    // whenever that subtree moves, and it names the clone while cloning is under way.
    RwFrame* root;
};

struct RwObjectHasFrame;
using RwObjectHasFrameSyncFunction = RwObjectHasFrame* (*)(RwObjectHasFrame* object);

// The first fields of atomics, cameras and lights.
struct RwObjectHasFrame {
    RwObject object;
    // Sits in the frame's objects list; syncObjects gets from this link back to the object by its
    // offset.
    RwLLLink frameLink;
    // May be null, in which case the object is passed over during a sync.
    RwObjectHasFrameSyncFunction sync;
};

struct rwFrameList {
    // In stream order, so a parent comes before its children.
    RwFrame** frames;
    int32_t numFrames;
};

using RwFrameCallBack = RwFrame* (*)(RwFrame* frame, void* data);

extern RwPluginRegistry frameTKList;
extern int32_t _rwFrameListDirtyListUpdate;

RwFrame* RwFrameCreate();
int32_t RwFrameDestroy(RwFrame* frame);
int32_t RwFrameDestroyHierarchy(RwFrame* frame);
RwFrame* RwFrameAddChild(RwFrame* parent, RwFrame* child);
RwFrame* RwFrameAddChildNoUpdate(RwFrame* parent, RwFrame* child);
RwFrame* RwFrameForAllChildren(RwFrame* frame, RwFrameCallBack callBack, void* data);
RwFrame* RwFrameTranslate(RwFrame* frame, const RwV3d* v, int32_t combine);
RwFrame* RwFrameScale(RwFrame* frame, const RwV3d* v, int32_t combine);
RwFrame* RwFrameRotate(RwFrame* frame, const RwV3d* axis, float angleDegrees, int32_t combine);
RwFrame* RwFrameTransform(RwFrame* frame, const RwMatrix* m, int32_t combine);
RwFrame* RwFrameSetIdentity(RwFrame* frame);
RwFrame* RwFrameUpdateObjects(RwFrame* frame);
RwMatrix* RwFrameGetLTM(RwFrame* frame);
// After writing through this pointer, call RwFrameUpdateObjects.
inline RwMatrix* RwFrameGetMatrix(RwFrame* frame)
{
    return &frame->modelling;
}
inline RwFrame* RwFrameGetParent(const RwFrame* frame)
{
    return static_cast<RwFrame*>(frame->object.parent);
}
RwFrame* RwFrameGetRoot(const RwFrame* frame);
uint8_t RwFrameDirty(const RwFrame* frame);

int32_t RwFrameRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                              RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RwFrameRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                    RwPluginDataChunkWriteCallBack writeCallback,
                                    RwPluginDataChunkGetSizeCallBack sizeCallback);

int32_t _rwFrameSyncDirty();
void _rwFrameSyncHierarchyLTM(RwFrame* root);

RwObjectHasFrame* _rwObjectHasFrameSetFrame(void* object, RwFrame* frame);
RwObjectHasFrame* _rwObjectHasFrameReleaseFrame(void* object);

RwFrame* _rwFrameCloneAndLinkClones(RwFrame* root);
RwFrame* _rwFramePurgeClone(RwFrame* frame);

rwFrameList* _rwFrameListStreamRead(RwStream* stream, rwFrameList* frameList);
rwFrameList* _rwFrameListDeinitialize(rwFrameList* frameList);
void RwFrameListSetAutoUpdate(int32_t flag);

// Must match the size of FrameModule in RwFrame.cpp.
constexpr int32_t rwFrameModuleDataSize = sizeof(void*);
void* _rwFrameOpen(void* instance, int32_t offset, int32_t size);
void* _rwFrameClose(void* instance, int32_t offset, int32_t size);
