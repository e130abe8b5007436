// Potentially visible sets: per world sector, a bitset of the sectors that
// can be seen from anywhere inside it; the sector holding the viewer, the
// visibility of a sector from it, and a sector render callback that skips
// what cannot be seen.
#pragma once

#include <cstdint>

#include "engine/RwBase.h"
#include "engine/RpWorldSector.h"

struct RpWorld;

enum : uint32_t { rwID_PVSPLUGIN = 0x12A };

// A world's visibility data.
struct RpPVSCache {
    uint32_t hasPVS;
    uint32_t numSectors;
    uint32_t ptotal;  // triangles of the sectors the hooked callback was given
    uint32_t paccept; // triangles of those it drew
    uint32_t hooked;
    RpWorldSectorCallBackRender renderCallBack; // the world's before hooking
};

// A sector's visibility data.
struct RpPVS {
    int32_t sectorId; // its bit in other sectors' sets; -1: no data
    int32_t vismapLength;
    int32_t sampleKey;
    uint8_t* vismap;
    RwV3d sup; // the sector's cell
    RwV3d inf;
    RwBBox tightBox;
};

int32_t RpPVSPluginAttach();
uint32_t RpPVSQuery(RpWorld* world);
RpWorldSector* RpPVSSetViewPosition(RpWorld* world, const RwV3d* position);
int32_t RpPVSWorldSectorVisible(const RpWorldSector* sector);
RpWorld* RpPVSHook(RpWorld* world);
RpWorld* RpPVSUnhook(RpWorld* world);

RpPVSCache* _rpPVSWorldData(const RpWorld* world);
RpPVS* _rpPVSSectorData(const RpWorldSector* sector);
