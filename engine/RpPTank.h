// Particle tanks: an atomic carrying per-particle arrays (separate or
// interleaved) with constants for absent arrays, write locks that record what
// changed, and the four callbacks that allocate, prepare, instance and draw.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RpAtomic;

// The low bits choose per-particle arrays, the CNS bits choose a constant in their place, and the
// top two choose the layout. The array bits also serve as change bits, since a write lock passes
// them on into instFlags.
enum RpPTankDataFlags : uint32_t {
    rpPTANKDFLAGPOSITION = 0x00000001,
    rpPTANKDFLAGCOLOR = 0x00000002,
    rpPTANKDFLAGSIZE = 0x00000004,
    rpPTANKDFLAGMATRIX = 0x00000008,
    rpPTANKDFLAGNORMAL = 0x00000010,
    rpPTANKDFLAG2DROTATE = 0x00000020,
    rpPTANKDFLAGVTXCOLOR = 0x00000040,
    rpPTANKDFLAGVTX2TEXCOORDS = 0x00000080,
    rpPTANKDFLAGVTX4TEXCOORDS = 0x00000100,
    rpPTANKDFLAGCNSMATRIX = 0x00008000,
    rpPTANKDFLAGCNS2DROTATE = 0x00020000,
    rpPTANKDFLAGCNSVTXCOLOR = 0x00040000,
    rpPTANKDFLAGCNSVTX2TEXCOORDS = 0x00080000,
    rpPTANKDFLAGCNSVTX4TEXCOORDS = 0x00100000,
    // Separate arrays are the default when neither layout bit is given. The allocation tests just
    // the structure bit, so that one wins if both are set.
    rpPTANKDFLAGARRAY = 0x10000000,
    rpPTANKDFLAGSTRUCTURE = 0x20000000,
};

// Change bits beyond the data bits.
enum RpPTankChangeFlags : uint32_t {
    // These belong in instFlags, not in a format's dataFlags: 0x10000000 means alpha blending here
    // but separate arrays there, so the two kinds of word must not be mixed.
    rpPTANKIFLAGCNSCOLOR = 0x00002000,
    rpPTANKIFLAGCNSSIZE = 0x00004000,
    rpPTANKIFLAGCNS2DROTATE = 0x00020000,
    rpPTANKIFLAGCNSVTX2TEXCOORDS = 0x00080000,
    rpPTANKIFLAGACTNUMCHG = 0x00800000,
    rpPTANKIFLAGCENTER = 0x01000000,
    rpPTANKIFLAGALPHABLENDING = 0x10000000,
    // Passed to RpPTankAtomicLock as a lock flag. Without it the lock still returns the pointer,
    // but no change is recorded.
    rpPTANKLFLAGWRITE = 0x40000000,
};

enum : uint32_t { rwID_PTANKPLUGIN = 0x12F };

// Element i lies at data + i * stride, in bytes. For colours interleaved with positions, stride is
// 16 and colour 3 is 48 bytes after the first.
struct RpPTankLockStruct {
    uint8_t* data;
    int32_t stride;
};

struct RpPTankFormatDescriptor {
    // Counts the arrays present, not the slots: the descriptors keep their fixed places and unused
    // ones stay empty between them.
    int32_t numClusters;
    int32_t stride;
    uint32_t dataFlags;
};

// Array descriptor slots, in block order.
enum RpPTankCluster : int32_t {
    // These values index area.clusters directly and must match the order of ptankClusters. A new
    // array needs an entry in both, and the count below raised.
    rpPTANKPOSITION = 0,
    rpPTANKMATRIX = 1,
    rpPTANKNORMAL = 2,
    rpPTANKSIZE = 3,
    rpPTANKCOLOR = 4,
    rpPTANKVTXCOLOR = 5,
    rpPTANK2DROTATE = 6,
    rpPTANKVTX2TEXCOORDS = 7,
    rpPTANKVTX4TEXCOORDS = 8,
    rpPTANKNUMCLUSTERS = 9,
};

// What the callbacks see: a zeroed word, the arrays, the format and the constants.
struct RpPTankCallBackArea {
    void* reserved;
    RpPTankLockStruct clusters[rpPTANKNUMCLUSTERS];
    RpPTankFormatDescriptor format;
    // The three blend fields are filled from the render state at creation and may be changed by
    // the owner afterwards.
    int32_t srcBlend;
    int32_t dstBlend;
    int32_t vertexAlphaBlend;
    // An offset of the quad's centre in world units, measured along the quad's own turned axes, so
    // it swings round with the rotation.
    RwV2d cCenter;
    RwV2d cSize;
    float cRotate;
    RwRGBA cColor;
    // One colour for each corner, in the same order as the coordinate pairs in cUV: top left,
    // bottom left, bottom right, top right.
    RwRGBA cVtxColor[4];
    float cUV[8];
    RwMatrix cMatrix;
};

using RpPTankAllocCallBack = void* (*)(RpPTankCallBackArea* area, int32_t maxPCount, uint32_t dataFlags,
                                       uint32_t platFlags);
using RpPTankCreateCallBack = int32_t (*)(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t maxPCount,
                                          uint32_t dataFlags, uint32_t platFlags);
using RpPTankInstanceCallBack = int32_t (*)(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t actPCount,
                                            uint32_t instFlags);
using RpPTankRenderCallBack = int32_t (*)(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t actPCount);

// Alloc, instance and render may be null: the built-in block is used, the step is skipped, or the
// atomic's ordinary renderer draws. Create is required, and a tank without it is refused.
struct RpPTankCallBacks {
    RpPTankAllocCallBack alloc;
    RpPTankCreateCallBack create;
    RpPTankInstanceCallBack instance;
    RpPTankRenderCallBack render;
};

using RpPTankAtomicRender = RpAtomic* (*)(RpAtomic* atomic);

struct RpPTankData {
    int32_t maxPCount;
    // The owner sets this, and it should stay within maxPCount, the number the arrays were sized
    // for. Below 1 the tank is skipped before any callback runs.
    int32_t actPCount;
    // The allocation as it was returned, kept for freeing. Read the arrays through the clusters,
    // whose base may lie up to 15 bytes further on.
    void* rawdata;
    RpPTankAtomicRender defaultRenderCB;
    RpPTankCallBacks ptankCallBacks;
    // Changes gathered since the last unlock. They wait here and reach the instance callback only
    // after RpPTankAtomicUnlock moves them to instFlags.
    uint32_t lockFlags;
    uint32_t instFlags;
    uint32_t platFlags;
    RpPTankCallBackArea publicData;
};

int32_t RpPTankPluginAttach();
RpAtomic* RpPTankAtomicCreate(int32_t maxParticleNum, uint32_t dataFlags, uint32_t platFlags);
// The table RpPTankAtomicCreate hands on from now; null restores the engine's own.
void RpPTankSetDefaultCallBacks(const RpPTankCallBacks* callbacks);
RpAtomic* _rpPTankAtomicCreateCustom(int32_t maxParticleNum, uint32_t dataFlags, uint32_t platFlags,
                                     const RpPTankCallBacks* callbacks);
// The flags RpPTankAtomicCreate hands on for a request.
uint32_t _rpPTankNormaliseFlags(uint32_t dataFlags);
// Gives null for an atomic that isn't a tank, so it also serves as the test for one.
RpPTankData* RpPTankAtomicGetData(const RpAtomic* atomic);
RpPTankFormatDescriptor* RpPTankAtomicGetDataFormat(RpAtomic* atomic);
int32_t RpPTankAtomicLock(RpAtomic* atomic, RpPTankLockStruct* dst, uint32_t dataFlag, uint32_t lockFlags);
RpAtomic* RpPTankAtomicUnlock(RpAtomic* atomic);
RpAtomic* rpPTankAtomicRenderCB(RpAtomic* atomic);

int32_t PTankPortCreate(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t maxPCount, uint32_t dataFlags,
                        uint32_t platFlags);
int32_t PTankPortInstance(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t actPCount, uint32_t instFlags);
int32_t PTankPortRender(RpAtomic* atomic, RpPTankCallBackArea* area, int32_t actPCount);
