// World sectors: the plane sectors that split a world's space and the atomic
// sectors at the leaves that hold its static triangles, their meshes and GPU
// data, and the atomics and lights tied to them.
#pragma once

#include <cstdint>

#include "engine/RpGeometry.h"
#include "engine/RwBase.h"
#include "engine/RwLinkList.h"
#include "engine/RwPlugin.h"

struct RpMeshHeader;
struct RpWorld;
struct RwResEntry;
struct RxPipeline;

// What plane and atomic sectors begin with: -1 atomic, else the byte
// offset (0, 4, 8) of the coordinate the plane cuts.
struct RpSector {
    int32_t type;
};

struct RpPlaneSector {
    int32_t type;
    float value;
    RpSector* leftSubTree;  // below the plane
    RpSector* rightSubTree; // above it
    float leftValue;
    float rightValue;
};

// A vertex normal packed in four bytes.
struct RpVertexNormal {
    int8_t x, y, z;
    uint8_t pad;
};

struct RpWorldSector {
    int32_t type;
    RpTriangle* triangles; // material index relative to the window base
    RwV3d* vertices;
    RpVertexNormal* normals;
    RwTexCoords* texCoords[8];
    RwRGBA* preLitLum;
    RwResEntry* repEntry;
    RwLinkList collAtomicsInWorldSector;
    RwLinkList lightsInWorldSector;
    RwBBox boundingBox;
    RwBBox tightBoundingBox;
    RpMeshHeader* mesh;
    RxPipeline* pipeline;
    uint16_t matListWindowBase;
    uint16_t numVertices;
    uint16_t numTriangles;
    uint16_t pad;
};

enum : int32_t { rpWORLDSECTORATOMIC = -1 };
enum : uint32_t {
    rwID_WORLDSECTORMODULE = 0x50A,
    rwID_BINWORLDMODULE = 0x50B,
};

using RpWorldSectorCallBack = RpWorldSector* (*)(RpWorldSector* sector, void* data);
using RpWorldSectorCallBackRender = RpWorldSector* (*)(RpWorldSector* sector);

extern RwPluginRegistry sectorTKList;

inline bool rpSectorIsAtomic(const RpSector* sector)
{
    return sector->type < 0;
}

RpWorld* RpWorldSectorGetWorld(const RpWorldSector* sector);
RpWorldSector* RpWorldSectorRender(RpWorldSector* sector);
RpWorldSector* _rpSectorDefaultRenderCallBack(RpWorldSector* sector);

int32_t RpWorldSectorRegisterPlugin(int32_t size, uint32_t pluginId, RwPluginObjectConstructor constructor,
                                    RwPluginObjectDestructor destructor, RwPluginObjectCopy copy);
int32_t RpWorldSectorRegisterPluginStream(uint32_t pluginId, RwPluginDataChunkReadCallBack readCallback,
                                          RwPluginDataChunkWriteCallBack writeCallback,
                                          RwPluginDataChunkGetSizeCallBack sizeCallback);
int32_t RpWorldSectorSetStreamRightsCallBack(uint32_t pluginId, RwPluginDataChunkRightsCallBack rightsCallBack);

// Releases what a sector holds (GPU data, ties, plug-in data, mesh header)
// without freeing its memory.
void _rpWorldSectorDeinstance(RpWorldSector* sector);
// The mesh and native-data streams and the right to render on sectors.
int32_t _rpWorldSectorRegisterStreams();

void* _rpWorldSectorOpen(void* instance, int32_t offset, int32_t size);
void* _rpWorldSectorClose(void* instance, int32_t offset, int32_t size);
void* _rpBinaryWorldOpen(void* instance, int32_t offset, int32_t size);
void* _rpBinaryWorldClose(void* instance, int32_t offset, int32_t size);
