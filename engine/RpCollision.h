// The collision plug-in: a query counter on the engine, a query stamp on
// atomics, and collision trees on geometries read and written with them (both
// file layouts) after a check that every tree read must pass.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RpGeometry;
struct RpWorldSector;
struct RwStream;

enum : uint32_t { rwID_COLLISIONPLUGIN = 285 };
constexpr uint32_t rpCOLLTREEMEMORYHINT = 0x3002C;
constexpr int32_t rpCOLLTREEMAXDEPTH = 32;
constexpr int32_t rpCOLLTREEWALKSTACK = 68;
constexpr uint8_t rpCOLLTREECHILDISSPLIT = 0xFF;
constexpr uint32_t rpCOLLTREEFLAGMAP = 0x1;

struct RpCollTreeHalf {
    uint8_t type;
    uint8_t child;  // 0xFF: a split; else a leaf of this many triangles
    uint16_t index; // child split, or the leaf's first slot
    float value;
};

struct RpCollTreeSplit {
    RpCollTreeHalf leftNode;
    RpCollTreeHalf rightNode;
};

struct RpCollTree {
    uint32_t flags;
    RwBBox box; // upper corner first, as in memory
    uint16_t numTriangles;
    uint16_t numSplits;
    RpCollTreeSplit* splits;
    uint16_t* map;
};

int32_t RpCollisionPluginAttach();
RpCollTree* RpCollisionGeometryGetTree(const RpGeometry* geometry);
RpCollTree* RpCollisionWorldSectorGetTree(const RpWorldSector* sector);
// The query counter, and an atomic's stamp of the query that last tested it.
int32_t* _rpCollisionQueryCounter();
int32_t* _rpCollisionAtomicStamp(const void* atomic);

RpCollTree* _rpCollTreeCreate(uint32_t flags, uint16_t numTriangles, uint16_t numSplits);
void _rpCollTreeDestroy(RpCollTree* tree);
int32_t PortCollTreeValid(const RpCollTree* tree);
RpCollTree* _rpCollTreeStreamRead(RwStream* stream);
RwStream* _rpCollTreeStreamWrite(const RpCollTree* tree, RwStream* stream);
int32_t _rpCollTreeStreamGetSize(const RpCollTree* tree);
// The old layout; its first field (the leaf count) was already read. The
// corners come from the caller. `dropped` is set when a leaf too big for the
// tree made it be left out while the object reads on.
RpCollTree* _rpCollTreeStreamReadPre36001(RwStream* stream, int32_t leafCount, const RwBBox* box, bool* dropped);
RwStream* CollisionDataStreamRead(RwStream* stream, int32_t length, void* object, int32_t offset, int32_t size);
RwStream* CollisionDataStreamWrite(RwStream* stream, int32_t length, const void* object, int32_t offset, int32_t size);
int32_t CollisionDataStreamGetSize(const void* object, int32_t offset, int32_t size);
