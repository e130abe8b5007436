// What the terrain, the surroundings, the weather, the collision queries and
// the world's other top classes ask of the scene's world entity: its field
// manager, the day/night level, a terrain pick under the screen, the player's
// position, the terrain height and atomic under a position, and the water
// drawn for a sector. The world entity implements it;
// they find it as the scene's world.
#pragma once

#include "engine/types/RwV3d.h"

class CQelWorldFieldManager;
class CQelWorldSector;
struct RpAtomic;
struct RxD3D9InstanceData;
struct RxD3D9ResEntryHeader;

class CQelWorldEntityControl
{
public:
    // Null until the world has been built whole.
    virtual CQelWorldFieldManager* GetFieldManager() const = 0;
    virtual bool SetDNEffect(int iLevel) = 0;
    virtual bool PickTerrain(int iX, int iY, RwV3d& vOut) const = 0;
    virtual bool GetPlayerPosition(RwV3d& vOut) const = 0;
    // -999 without a field manager.
    virtual float GetWorldSectorHeight(const RwV3d& vPos) const = 0;
    // The terrain atomic of the sector under vPos, or null.
    virtual RpAtomic* GetAtomic(const RwV3d& vPos) const = 0;
    virtual void RenderWater(CQelWorldSector* pSector, RxD3D9InstanceData* pInstance,
                             RxD3D9ResEntryHeader* pHeader) = 0;

protected:
    virtual ~CQelWorldEntityControl() = default;
};
