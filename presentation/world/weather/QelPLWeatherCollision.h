// The weather particles' collision searches: the nearest hit of a line on
// the terrain, the water or the placed objects, through the engine's
// intersection walks and the callbacks that keep the nearest fraction.
#pragma once

#include <cfloat>
#include <cstdint>

#include "engine/RpCollisionQuery.h"
#include "engine/types/RwV3d.h"

class CQelWorldFieldControl;

// The intersection comes first, so that the object callback can hand the
// record on as the intersection of its triangle search.
struct SWeatherCollision {
    RpIntersection intersection{};
    float fMinRatio = FLT_MAX;
    RwV3d vPos{};
    int bFound = 0;
    // The field manager whose sector records an indoor water search asks for.
    const CQelWorldFieldControl* pFields = nullptr;
};

RpCollisionTriangle* CollisionWeatherTriangle(RpIntersection* intersection, RpCollisionTriangle* triangle,
                                              float distance, void* data);
// As the plain one, but a tile whose attribute has 0x4000 is passed through.
RpCollisionTriangle* CollisionWeatherTriangleAttrCheck(RpIntersection* intersection, RpCollisionTriangle* triangle,
                                                       float distance, void* data);
RpCollisionTriangle* CollisionWeatherTerrainIndoor(RpIntersection* intersection, RpWorldSector* sector,
                                                   RpCollisionTriangle* triangle, float distance, void* data);
RpWorldSector* CollisionWeatherTerrainOutdoor(RpIntersection* intersection, RpWorldSector* sector, void* data);
RpWorldSector* CollisionWeatherWaterOutdoor(RpIntersection* intersection, RpWorldSector* sector, void* data);
// The water atomics of the terrain sector records the indoor field manager maps to the engine sector.
RpWorldSector* CollisionWeatherWaterIndoor(RpIntersection* intersection, RpWorldSector* sector, void* data);
RpAtomic* CollisionWeatherAtomic(RpIntersection* intersection, RpWorldSector* sector, RpAtomic* atomic, float distance,
                                 void* data);

// The nearest hit of the line from start to end on one kind of surface
// (SPLWeatherParticle's HIT_TERRAIN, HIT_WATER or HIT_OBJECT); false for none.
bool WeatherCollisionSearch(std::uint32_t uiKind, bool bIndoor, const RwV3d& vStart, const RwV3d& vEnd, float& fRatio,
                            RwV3d& vPoint);
