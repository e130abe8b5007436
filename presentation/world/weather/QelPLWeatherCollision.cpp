// The collision callbacks of the weather: each keeps the nearest hit of the
// record's line; sector walks look at a sector's terrain or water atomic
// only when the line comes near its bounding sphere.
#include "presentation/world/weather/QelPLWeatherCollision.h"

#include <vector>

#include "engine/RpAtomic.h"
#include "engine/RpQelAtomic.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/environment/QelTestLineSphere.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/QelWorldFieldControl.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/weather/QelPLWeatherParticle.h"

namespace weather_collision_detail {
// Finds the nearest place where a line meets the terrain, the water or the placed objects.
// WeatherCollisionSearch puts the line into a fresh record and starts the engine walk that suits
// the surface and the kind of world. The callbacks narrow that walk down to atomics and triangles,
// and Keep writes the hits into the record. They return the item they were given, which lets the
// walk go on, so the result does not depend on the order in which the engine reports hits.
constexpr std::uint32_t kNoWeatherTile = 0x4000;
constexpr std::uint32_t kNoWeatherAtomic = 0x2000;

void Keep(SWeatherCollision& record, float distance)
{
    // A hit at the very start of the line (0) does not count, and of two equal distances the first
    // one stays.
    if (!(distance > 0.0f && distance < record.fMinRatio))
        return;
    const RwLine& line = record.intersection.t.line;
    record.fMinRatio = distance;
    // The distance is a fraction of the line: from height 10 down to 0, a distance of 0.25 gives
    // height 7.5.
    record.vPos = RwV3d{line.start.x + (line.end.x - line.start.x) * distance,
                        line.start.y + (line.end.y - line.start.y) * distance,
                        line.start.z + (line.end.z - line.start.z) * distance};
    record.bFound = 1;
}

bool PassesThrough(const RwV3d& point)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // Without a scene the answer is false, so the surface stops the weather.
    return scene && (scene->GetWorldAttribute(point) & kNoWeatherTile);
}

// Searches one atomic when the line comes near it.
void SearchAtomic(RpAtomic* atomic, SWeatherCollision& record, RpIntersectionCallBackGeometryTriangle callBack)
{
    if (!atomic)
        return;
    const RwSphere* sphere = RpAtomicGetWorldBoundingSphere(atomic);
    const RwLine& line = record.intersection.t.line;
    // An atomic without a sphere is searched rather than skipped.
    if (sphere && !QelTestLineSphere(&line.start, &line.end, sphere))
        return;
    RpAtomicForAllIntersections(atomic, &record.intersection, callBack, &record);
}

const CQelWorldSector* SectorOf(RpWorldSector* sector)
{
    // Null for a sector without locals, so callers have to check the result.
    const sQelWorldLocals* locals = RpQelWorldSectorGetLocals(sector);
    return locals ? locals->pQelSector : nullptr;
}
} // namespace weather_collision_detail

namespace wcol = weather_collision_detail;

RpCollisionTriangle* CollisionWeatherTriangle(RpIntersection*, RpCollisionTriangle* triangle, float distance,
                                              void* data)
{
    wcol::Keep(*static_cast<SWeatherCollision*>(data), distance);
    return triangle;
}

RpCollisionTriangle* CollisionWeatherTriangleAttrCheck(RpIntersection*, RpCollisionTriangle* triangle, float distance,
                                                       void* data)
{
    auto& record = *static_cast<SWeatherCollision*>(data);
    // The tile is looked up at the hit point, so a copy of the record takes the hit first and the
    // real one stays untouched until the tile is known to stop weather. With an open tile at 0.3
    // and a closed one at 0.6, the record ends at 0.6. The copy starts from FLT_MAX so that its
    // point belongs to this triangle and not to an earlier, nearer hit.
    SWeatherCollision probe = record;
    probe.fMinRatio = FLT_MAX;
    wcol::Keep(probe, distance);
    if (probe.bFound && !wcol::PassesThrough(probe.vPos))
        wcol::Keep(record, distance);
    return triangle;
}

RpCollisionTriangle* CollisionWeatherTerrainIndoor(RpIntersection* intersection, RpWorldSector*,
                                                   RpCollisionTriangle* triangle, float distance, void* data)
{
    return CollisionWeatherTriangleAttrCheck(intersection, triangle, distance, data);
}

RpWorldSector* CollisionWeatherTerrainOutdoor(RpIntersection*, RpWorldSector* sector, void* data)
{
    if (const CQelWorldSector* terrain = wcol::SectorOf(sector))
        wcol::SearchAtomic(terrain->m_pAtomic, *static_cast<SWeatherCollision*>(data),
                           CollisionWeatherTriangleAttrCheck);
    return sector;
}

RpWorldSector* CollisionWeatherWaterOutdoor(RpIntersection*, RpWorldSector* sector, void* data)
{
    const CQelWorldSector* terrain = wcol::SectorOf(sector);
    // Water uses the plain callback, so the tile attribute that opens terrain has no effect on it.
    if (terrain && terrain->m_pWater)
        wcol::SearchAtomic(terrain->m_pWater->pAtomic, *static_cast<SWeatherCollision*>(data),
                           CollisionWeatherTriangle);
    return sector;
}

RpWorldSector* CollisionWeatherWaterIndoor(RpIntersection*, RpWorldSector* sector, void* data)
{
    auto& record = *static_cast<SWeatherCollision*>(data);
    // Without a field manager there are no sector records to ask for, and the search finds no
    // water.
    if (record.pFields == nullptr)
        return sector;
    std::vector<CQelWorldSector*> sectors;
    record.pFields->GetSectopMap(sector, sectors);
    // One engine sector can map to several records; they share the one collision record, which
    // keeps the nearest hit among them.
    for (const CQelWorldSector* terrain : sectors)
        if (terrain != nullptr && terrain->m_pWater)
            wcol::SearchAtomic(terrain->m_pWater->pAtomic, record, CollisionWeatherTriangle);
    return sector;
}

// Only visible placed objects stop the weather, and no atomic flagged to let it through.
RpAtomic* CollisionWeatherAtomic(RpIntersection*, RpWorldSector*, RpAtomic* atomic, float, void* data)
{
    if (RpQelAtomicGetFlag(atomic) & wcol::kNoWeatherAtomic)
        return atomic;
    auto* owner = static_cast<CQelPLEntity*>(RpQelAtomicGetData(atomic));
    // An atomic without an owner, or with one of another class, lets the weather through.
    if (!owner || owner->GetClassType() != PLENTITY_OBJECT || !owner->IsVisible(0))
        return atomic;
    auto& record = *static_cast<SWeatherCollision*>(data);
    RpAtomicForAllIntersections(atomic, &record.intersection, CollisionWeatherTriangle, &record);
    return atomic;
}

bool WeatherCollisionSearch(std::uint32_t uiKind, bool bIndoor, const RwV3d& vStart, const RwV3d& vEnd, float& fRatio,
                            RwV3d& vPoint)
{
    RpWorld* world = CQelPLGlobal::m_pRpWorld;
    if (!world)
        return false;
    SWeatherCollision record;
    record.intersection.type = rpINTERSECTLINE;
    record.intersection.t.line.start = vStart;
    record.intersection.t.line.end = vEnd;
    if (uiKind == SPLWeatherParticle::HIT_TERRAIN) {
        // Indoors the walk reports the world's own triangles; outdoors it reports sectors, and the
        // callback searches the terrain atomic of each.
        if (bIndoor)
            RpCollisionWorldForAllIntersections(world, &record.intersection, CollisionWeatherTerrainIndoor, &record);
        else
            RpWorldForAllWorldSectorIntersections(world, &record.intersection, CollisionWeatherTerrainOutdoor, &record);
    } else if (uiKind == SPLWeatherParticle::HIT_WATER) {
        // Set before the walk, because the indoor callback reads it from the record.
        record.pFields = bIndoor ? CQelWorldStateControl::GetInstance().GetActiveFieldManager() : nullptr;
        RpWorldForAllWorldSectorIntersections(world, &record.intersection,
                                              bIndoor ? CollisionWeatherWaterIndoor : CollisionWeatherWaterOutdoor,
                                              &record);
    } else if (uiKind == SPLWeatherParticle::HIT_OBJECT) {
        RpWorldForAllAtomicIntersections(world, &record.intersection, CollisionWeatherAtomic, &record);
    }
    // With no hit, or a kind that matches none of the three, fRatio and vPoint keep the caller's
    // values.
    if (!record.bFound)
        return false;
    fRatio = record.fMinRatio;
    vPoint = record.vPos;
    return true;
}
