// CQelPLWorldEntity: the terrain world of the current map. It owns the
// field manager, hands it the player's position every frame and answers the
// world queries through it; the terrain itself is drawn by the world layer.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "engine/RwIm3D.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/world/QelWorldEntityControl.h"

class CQelWorldFieldManager;
class CQelWorldSector;
struct RpAtomic;
struct RxD3D9InstanceData;
struct RxD3D9ResEntryHeader;

class CQelPLWorldEntity : public CQelPLAttach, public CQelWorldEntityControl
{
public:
    CQelPLWorldEntity();
    ~CQelPLWorldEntity() override;

    // Entries of the pool of key PLENTITY_WORLD; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLWorldEntity) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_WORLD);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_WORLD, pObj); }

    void Init();
    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override;
    int Update(float fElapsed) override;
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override { return pProperty != nullptr ? 1 : 0; }

    // Builds the outdoor or, for WorldType 1, the indoor field manager around `vPos`; the
    // first update loads the fields.
    bool CreateWorld(const RwV3d& vPos);
    void SetPlayerPosition(const RwV3d& vPos) { m_vPlayerPos = vPos; }
    bool GetPlayerPosition(RwV3d& vOut) const override;
    bool GetWorldReady() const;
    bool SetDNEffect(int iLevel) override;
    int GetActiveWorldType() const;
    int GetWorldFieldIdx(const RwV3d& vPos, RwV3d& vOrigin) const;
    int GetMapNameCode(const RwV3d& vPos) const;
    // The terrain atomic of the sector under vPos, or null.
    RpAtomic* GetAtomic(const RwV3d& vPos) const override;
    // The next update rebuilds the field window around vPos; the camera jumps there too when asked.
    bool SetPortalPosition(const RwV3d& vPos, int moveCamera);
    // -999 without a field manager.
    float GetWorldSectorHeight(const RwV3d& vPos) const override;
    // The terrain triangles under a decal's footprint, by the field manager; false without one.
    bool GetWorldDecal(const RwV3d& vPos, const RwV3d& vSize, int iMaxVerts, int& iVertCount, float& fRadius,
                       RwIm3DVertex* pVerts, float fYOffset) const;
    // The picks of the field manager: terrain only, or terrain and water.
    bool PickTerrain(int iX, int iY, RwV3d& vOut) const override;
    bool PickTerrain(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut) const;
    unsigned int Pick(int iX, int iY, RwV3d& vOut) const;
    unsigned int Pick(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut) const;
    unsigned int PickTerrainAndWater(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut) const;
    // The environment of the field manager: 2.4 or nothing without one.
    void OnDjinnSkyAppearence(int bAppear) override;
    void SetVisiblePlanet(int bVisible);
    float GetMonoFactor() const;
    void RenderWater(CQelWorldSector* pSector, RxD3D9InstanceData* pInstance, RxD3D9ResEntryHeader* pHeader) override;
    // Within 513 units inside the world's value range on x and z, bounds included.
    static bool IsAvailablePos(const RwV3d& vPos);

    // Null until CreateWorld has finished building it.
    CQelWorldFieldManager* GetFieldManager() const override { return Fields(); }

private:
    CQelWorldFieldManager* Fields() const { return m_pReadyFields.load(std::memory_order_acquire); }

    // Owned here, built on the loading thread; the main thread reaches it
    // only through m_pReadyFields, set once it is whole.
    std::unique_ptr<CQelWorldFieldManager> m_pQelWorldFieldManger;
    std::atomic<CQelWorldFieldManager*> m_pReadyFields{nullptr};
    RwV3d m_vPlayerPos{0.0f, 0.0f, 0.0f};
};
