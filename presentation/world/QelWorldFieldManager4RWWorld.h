// The field manager of an indoor world: its geometry is one engine BSP world
// with lightmaps and an engine PVS; the terrain grid's sectors still carry
// what the sector files place, found through a map from each BSP leaf to the
// grid sectors under it, and the environment comes per block.
#pragma once

#include "engine/RwIm3D.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/types/RwV3d.h"
#include "engine/RtIntersection.h"
#include "presentation/world/QelWorldFieldManager.h"

struct RpWorld;
struct RpWorldSector;
class CQelWorldBlockMananger;
struct sQEL_BLOCK_PROP;
enum eQEL_BLOCK_PROPID : int;

struct sIndoorSectorMap {
    std::vector<CQelWorldSector*> vecSector;
    RwSphere Sphere{};
};

class CQelWorldFieldManager4RWWorld : public CQelWorldFieldManager
{
public:
    // The room the world's file path and image search path have.
    static constexpr std::size_t kPathBuffer = 260;

    CQelWorldFieldManager4RWWorld();
    ~CQelWorldFieldManager4RWWorld() override;

    // The base's tables, the BSP world and its sector map, then the block grid and its properties.
    void Init(RpWorld* pWorld, const RwV3d& vPos) override;
    void Free() override;
    bool CreateRpWorld() override;
    bool IsIndoorLayout() const override { return true; }
    void DestroyRpWorld() override;
    void CreateSectorMap(RpWorld* pWorld) override;
    void SetWorldSectorIndoor(RpWorldSector* pLeaf);

    bool LoadPVS() override { return true; }
    void RefreshCurSectorPVS(int) override {}
    void RefreshOldSectorPVS(int) override {}
    void UpdateMsg(const RwV3d&) {}
    bool UpdateFieldMap(const RwV3d& vPos) override;
    void Update(const RwV3d& vPos, float fElapsed) override;
    void UpdateVisibleSectors() override;
    void SetAnotherField(int iFlag) override;

    bool CreateFieldInMemory(int iField) override;
    bool CreateFieldFromFile(int iField) override;
    bool DeleteFieldInMemory(int iField, int iFlag) override;
    bool DeleteFieldIntoFile(int iField) override;
    bool IsFieldLoaded(int iField) const override;
    bool SaveCurFieldsBeforeExit() override;

    float GetWorldSectorHeight(const RwV3d& vPos) const override;
    unsigned int GetMapTileProp(const RwV3d& vPos) const override;
    unsigned int GetMaterialTileProp(const RwV3d&) const override { return 0; }
    bool GetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& out) const override;
    bool SetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& in, eQEL_FIELD_PROPID eId) override;
    bool GetWorldShadowColor(const RwV3d&, RwRGBA*) const override { return false; }
    using CQelWorldFieldManager::Pick;
    using CQelWorldFieldManager::PickTerrain;
    unsigned int Pick(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut, sQelWorldCollisionInfo* pInfo) override;
    bool PickTerrain(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut) override;
    bool GetWorldDecal(const RwV3d& vPos, const RwV3d& vSize, int iMaxVerts, int& iVertCount, float& fRadius,
                       RwIm3DVertex* pVerts, float fYOffset) const override;
    void GetSectopMap(RpWorldSector* pLeaf, std::vector<CQelWorldSector*>& vecOut) const override;

    virtual bool SaveCurFields() { return CQelWorldFieldManager::SaveCurFields(); }
    bool GetABlockProp(const RwV3d& vPos, sQEL_BLOCK_PROP& out) const;
    bool SetABlockProp(const RwV3d& vPos, sQEL_BLOCK_PROP& in, eQEL_BLOCK_PROPID eId);
    bool LoadProperty();
    bool SaveProperty() { return true; }

    // The frame's walk over the BSP leaves drawn: their grid sectors' water and plants follow.
    void BeginRenderSector();
    void AddRenderSector(RpWorldSector* pLeaf);
    void EndRenderSector();
    // True when the leaf is not to be drawn.
    bool RpSectorOccluderQuery(RpWorldSector* pLeaf);

    CQelWorldBlockMananger* GetBlockManager() const { return m_pBlockManager.get(); }
    const std::vector<CQelWorldSector*>& GetRenderSectors() const { return m_vecRenderSector; }

    std::unique_ptr<CQelWorldBlockMananger> m_pBlockManager;
    std::map<RpWorldSector*, std::unique_ptr<sIndoorSectorMap>> m_mapSectorMap;
    std::vector<CQelWorldSector*> m_vecRenderSector;

private:
    // The triangles of the engine world and, for Pick, the water of the leaves along the line.
    bool PickIndoor(const RwV3d& vStart, const RwV3d& vEnd, bool bWater, sQelWorldCollisionInfo& info);
};
