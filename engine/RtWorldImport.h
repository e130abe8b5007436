// The world import builder: a world whose partition is made by the caller's
// callbacks from a bounding box, every sector empty, built as a world chunk
// in memory and read back as an ordinary single-block world.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"

struct RpWorld;
struct RwMemory;

// The polygons to import; this builder takes none, so the record must stay
// as created.
struct RtWorldImport {
    int32_t numVertices;
    void* vertices;
    int32_t numPolygons;
    void* polygons;
    int32_t numMaterials;
    void* materials;
};

struct RtWorldImportParameters {
    float worldSectorMaxSize;
    int32_t maxWorldSectorPolygons;
    float maxOverlapPercent;
    int32_t userSpecifiedBBox; // must be set: the box is the world's
    RwBBox userBBox;
    int32_t calcNormals;
    uint32_t flags; // world format flags
    int32_t conditionGeometry[2];
    int32_t fixTJunctions;
    int32_t retainCreases;
};

struct RtWorldImportBuildSector {
    int32_t type; // -1 for the box being examined
    RwBBox boundingBox;
    int32_t numVertices;
    int32_t numPolygons;
    int32_t overlap;
};

struct RtWorldImportBuildStatus {
    int32_t depth;
};

struct RtWorldImportPartitionStatistics {
    int32_t numLeft;
    int32_t numRight;
    int32_t numOverlaps;
    float cost;
};

struct RtWorldImportPartition {
    int32_t type; // 0, 4, 8: split across x, y, z; anything else: no split
    float value;
    RtWorldImportPartitionStatistics stats;
};

using RtWorldImportTerminationBuildCallBack = int32_t (*)(RtWorldImportBuildSector* sector,
                                                          RtWorldImportBuildStatus* status, void* data);
using RtWorldImportPartitionBuildCallBack = float (*)(RtWorldImportBuildSector* sector,
                                                      RtWorldImportBuildStatus* status,
                                                      RtWorldImportPartition* partition, void* data);

RtWorldImport* RtWorldImportCreate();
int32_t RtWorldImportDestroy(RtWorldImport* import);
RtWorldImportParameters* RtWorldImportParametersInit(RtWorldImportParameters* parameters);
void RtWorldImportSetBuildCallBacks(RtWorldImportPartitionBuildCallBack partition,
                                    RtWorldImportTerminationBuildCallBack termination);
void RtWorldImportSetPartitionStatistics(RtWorldImportBuildSector* sector, RtWorldImportPartition* partition);
RpWorld* RtWorldImportCreateWorld(RtWorldImport* import, RtWorldImportParameters* parameters);
// The world chunk the builder reads back, written into `chunk` (the caller
// frees its bytes with RwFree).
int32_t _rtWorldImportWriteChunk(const RtWorldImportParameters* parameters, RwMemory* chunk);
