// The outdoor field manager over the sector table: so far the world's PVS
// file and the refresh that shows and hides the sectors around the camera.
#pragma once

#include "engine/RwIm3D.h"

#include <array>
#include <memory>
#include <vector>

#include "presentation/core/QelFieldProp.h"
#include "presentation/world/QelActiveWorldType.h"
#include "presentation/world/QelWorldFieldControl.h"
#include "presentation/world/QelWorldScheduler.h"
#include "presentation/world/QelWorldSectorManager.h"

struct RwRGBA;
struct RpAtomic;
struct RpWorld;
struct RpWorldSector;
struct RxD3D9InstanceData;
struct RxD3D9ResEntryHeader;
class CQelPLEntity;
class CQelWorldField;
class CQelPLPlanetHandler;
class CQelPLWeatherHandler;
class CQelWorldSector;
struct sQEL_HEATHAZE;

// The record of a ray pick.
struct sQelWorldCollisionInfo {
    RwV3d vRayStart;
    RwV3d vRayDir;
    RwV3d vHitPos;
    int bHit;
    unsigned int uiUserData;
    float fHitDist;
};

// Widens the picks to mini-indoor objects and stops them ignoring tiles with bit 0x4000.
extern int g_bCollsionInfoUpdate;

// The texture coordinates every terrain mesh shares: WorldSectorVertNum squared (u, v) pairs.
extern std::vector<float> QelCommonTexCoord;

// The terrain sectors in the camera's view this frame.
extern std::vector<int> g_vecVisibleSectors;
class CQelWorldFieldManager;
// The line's sector walk of the ray picks: the terrain atomic, or the water atomic, of each sector crossed.
struct FieldSectorWalk {
    CQelWorldFieldManager* pSelf;
    sQelWorldCollisionInfo* pInfo;
    RwV3d vStart, vEnd;
};
struct RpIntersection;
RpWorldSector* GetQelWorldOutdoorCollisionInfo(RpIntersection* pIntersection, RpWorldSector* pWorldSector, void* pData);
RpWorldSector* GetQelWorldOutdoorCollisionInfoWater(RpIntersection* pIntersection, RpWorldSector* pWorldSector,
                                                    void* pData);
// Frustum callback: appends the index of an engine sector that carries a terrain sector.
RpWorldSector* GetVisibleSectorsOutdoor(RpWorldSector* pWorldSector, void* pData);

// The walk for the first heat-haze area in view: outdoors the areas of each
// frustum sector's terrain sector, indoors those of every sector in order.
struct SHeatHazeWalk {
    int iWorldType;
    const CQelWorldSectorManager* pSectors;
    const sQEL_HEATHAZE* pFound;
};
RpWorldSector* GetFirstHeatHazeObject(RpWorldSector* pWorldSector, void* pData);

class CQelWorldFieldManager : public CQelWorldSectorManager, public CQelWorldFieldControl
{
public:
    static constexpr const char* kPVSFileName = "-------";
    static constexpr int kWindow = 6;
    static constexpr int kWindowCells = kWindow * kWindow;

    CQelWorldFieldManager();
    ~CQelWorldFieldManager() override;

    // The sector table's answers, for those that know the manager by its control.
    int GetSectorIdx(const RwV3d& vPos) const override { return CQelWorldSectorManager::GetSectorIdx(vPos); }
    int GetNeighborSectors(int iSectorIdx, std::vector<int>& vecOut) const override
    {
        return CQelWorldSectorManager::GetNeighborSectors(iSectorIdx, vecOut);
    }
    CQelWorldSector* GetSector(int iSectorIdx) const override { return CQelWorldSectorManager::GetSector(iSectorIdx); }
    int GetDatumDir() const override { return m_DatumDir; }

    // The engine world and its sector links, the sector and field tables, the PVS, the
    // environment entities and handlers; the player's field found from `vPos`, the window
    // not built. The world argument is not used.
    virtual void Init(RpWorld* pWorld, const RwV3d& vPos);
    virtual void Free();
    RpWorld* GetWorld() const { return m_pRpWorld; }
    // Made active even when it failed, so nothing draws a world of an earlier map.
    virtual bool CreateRpWorld();
    // Reports what was left in the world, takes it out, then destroys the world.
    virtual void DestroyRpWorld();
    // Links every leaf of the engine world to its terrain sector.
    virtual void CreateSectorMap(RpWorld* pWorld);
    // The terrain sector the engine sector is linked to, when there is one.
    void GetSectopMap(RpWorldSector* pWorldSector, std::vector<CQelWorldSector*>& vecOut) const override;
    // The process-wide managers that live as long as the world: music, specular, field colour,
    // occluders, the world light manager and the path engine.
    virtual void InitSingleInstance();
    virtual void FreeSingleInstance();
    // The frame's streaming step around the player.
    virtual void Update(const RwV3d& vPos, float fElapsed);
    // Ready once the first window build has run, until the window is unloaded on leaving.
    virtual bool GetWorldReady() const { return m_DatumDir != -1; }
    // Whether the fields lie as one indoor world's blocks rather than as the terrain's grid.
    bool IsIndoorLayout() const override { return false; }
    // The terrain draws through the engine world's sector callbacks; nothing is drawn here.
    void Render() {}
    // Fields are saved as they leave the window, so there is nothing left to save.
    bool SaveCurFields() { return true; }

    // The world-wide environment entities, each replacing the one before; false when the
    // scene manager could not make it.
    bool CreateSky();
    bool CreateDjinnSky();
    bool CreateFog();
    bool CreatePlant();
    bool CreateWater();
    bool CreateLight();
    bool CreateBloom();
    void UpdateEntityHandler(float fElapsed);
    void SetVisiblePlanet(int bVisible);
    bool OnDjinnSkyAppearence(int bAppear);
    float GetMonoFactor() const;
    void RenderWater(CQelWorldSector* pSector, RxD3D9InstanceData* pInstance, RxD3D9ResEntryHeader* pHeader);
    virtual void UpdateAnotherField();
    virtual void UpdateMsg(const RwV3d& vPos);
    void UpdateCurMapName(const RwV3d& vPos);

    CQelPLEntity* m_pSkyEntity = nullptr;
    CQelPLEntity* m_pDjinnSkyEntity = nullptr;
    CQelPLEntity* m_pFogEntity = nullptr;
    CQelPLEntity* m_pWaterEntity = nullptr;
    CQelPLEntity* m_pLightEntity = nullptr;
    CQelPLEntity* m_pBloomEntity = nullptr;
    CQelPLEntity* m_pPlantEntity = nullptr;
    CQelPLPlanetHandler* m_pPlanetHandler = nullptr;
    CQelPLWeatherHandler* m_pWeatherHandler = nullptr;
    EActiveWorldType m_eActiveWorldType = AW_HEIGHTFIELD;
    int m_CurMapNameNum = -1;
    int m_bAnotherFieldChanged = 0;

    // The window follows the field under `vPos`; false outside the world.
    virtual bool UpdateFieldMap(const RwV3d& vPos);
    void UpdateDatumDir();
    bool IsThereNewRegion2Load() const;
    void UpdateNeighborFields(const RwV3d& vPos);
    bool CreateFields(int iField);
    bool DeleteFields(int iField);
    virtual bool CreateFieldFromFile(int iField);
    virtual bool CreateFieldInMemory(int iField);
    bool DeleteFieldInMemory(int iField, int iFlag) override;
    // Writes the field's sector records into "wfif<N>" in the current folder, then its properties.
    virtual bool DeleteFieldIntoFile(int iField);
    // A field counts as loaded while its property record is in memory.
    bool IsFieldLoaded(int iField) const override;
    // Removes the field's files and its sectors' swap files (an editing operation).
    virtual void DeleteFiles4Field(int iField);
    virtual bool SaveCurFieldsBeforeExit();
    // Field work queued with the world scheduler; what the world type allows.
    void QueueCreateField(int iField);
    void QueueDeleteField(int iField);

    int GetFieldIdx(const RwV3d& vPos) const;
    // The map-name code last announced, -1 for none.
    int GetCurMapNameNum() const { return m_CurMapNameNum; }
    // The origin of field b less the origin of field a; zero when either is not a field.
    RwV3d GetFieldRelativeCoord(int iFieldA, int iFieldB) const;
    virtual bool DeleteFieldThenCreateNew(int) { return true; }
    // The terrain atomic of the sector under vPos; null without a loaded sector there.
    RpAtomic* GetAtomic(const RwV3d& vPos) const;
    CQelWorldField* GetField(int iField) const override;

    int m_DatumDir = -1;
    int m_DatumFieldIdx = -1;
    int m_CurFieldIdx = -1;
    std::array<int, kWindowCells> m_OldNeighborFields{};
    std::array<int, kWindowCells> m_NewNeighborFields{};
    std::unique_ptr<CQelWorldField[]> m_pFields;
    CQelWorldScheduler m_WorldScheduler;
    int m_iFreeCountTest = 0;
    RpWorld* m_pRpWorld = nullptr;

    // Reads every sector's PVS record; a missing or short file gives no sector PVS data (false).
    virtual bool LoadPVS();
    virtual void RefreshOldSectorPVS(int iSectorIdx);
    virtual void RefreshCurSectorPVS(int iSectorIdx);
    // The PVS step of the frame for a camera at `vCamera`: the refresh when it entered another sector.
    void UpdateSectorsPVS(const RwV3d& vCamera);
    // The terrain sectors in the active camera's frustum into g_vecVisibleSectors.
    virtual void UpdateVisibleSectors();
    // The visible sectors' own updates, then the PVS step for the active camera (the player without one).
    void UpdateSectors();
    // Readies for drawing a few loaded sectors that have never been drawn, so
    // that the frame that first shows them does not pay for it.
    void PrepareSectorsAhead();
    static constexpr int kSectorsPreparedPerFrame = 16;
    // Set by a whole build of the window: that frame readies all it loaded.
    bool m_bPrepareAll = false;

    int m_CurPVSSectorIdx = -1;

    // Terrain queries at a position; outside the world or with nothing loaded they give
    // all bits set, 0, -9999 (water) or -999 (terrain).
    // A copy of the field's properties: the loaded record, else read from its file.
    bool GetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& out) const override;
    // An edit of one group of the field's properties: in the loaded record, else in its file.
    virtual bool SetAFieldProp(const RwV3d& vPos, sQEL_FIELD_PROP& in, eQEL_FIELD_PROPID eId);
    virtual unsigned int GetMapTileProp(const RwV3d& vPos) const;
    virtual unsigned int GetMaterialTileProp(const RwV3d& vPos) const;
    float GetWaterHeight(const RwV3d& vPos) const;
    virtual float GetWorldSectorHeight(const RwV3d& vPos) const;
    virtual bool GetWorldShadowColor(const RwV3d& vPos, RwRGBA* pOut) const;
    // The world lights' colour at vPos over the field colour, darkened by the sector's shadow when asked.
    virtual bool GetWorldLightColor(const RwV3d& vPos, RwRGBA* pOut, int bApplyShadow) const;
    // The nearest terrain (and, for Pick, water) point on the line, within 0.9 of the far plane.
    virtual bool PickTerrain(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut);
    virtual unsigned int Pick(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut, sQelWorldCollisionInfo* pInfo);
    // The nearest hit on one atomic's triangles after its bounding-sphere pre-test.
    void PickAtomic(RpAtomic* pAtomic, sQelWorldCollisionInfo& info, const RwV3d& vStart, const RwV3d& vEnd,
                    bool bAttributeTest);
    // The screen forms: the pixel's ray through the active camera.
    bool PickTerrain(int iX, int iY, RwV3d& vOut);
    unsigned int Pick(int iX, int iY, RwV3d& vOut, sQelWorldCollisionInfo* pInfo);
    // A terrain-following grid of triangles under a size.x by size.z rectangle centred on vPos.
    virtual bool GetWorldDecal(const RwV3d& vPos, const RwV3d& vSize, int iMaxVerts, int& iVertCount, float& fRadius,
                               RwIm3DVertex* pVerts, float fYOffset) const;

    // Arms the delayed field message: 0.01 s when `iFlag` is set or the window is being built, else 5 s.
    virtual void SetAnotherField(int iFlag);
    // -999 while no delayed field message is armed.
    float m_fAnotherFieldTime = -999.0f;
    // The terrain LOD levels of the window's sectors (nothing while WorldLODEnable is 0).
    void UpdateLODAttr(const RwV3d& vPos);
    void UpdateLODAttrLvl(const RwV3d& vPos);
    // The next UpdateFieldMap rebuilds the window around the position it is given.
    bool SetPortalPosition(const RwV3d& vPos, int bMoveCamera);

protected:
    // The field's sector indices in file order: rows along +z, x fastest.
    std::vector<int> GetFieldSectors(int iField) const;

private:
    template <typename Visit>
    void ForFieldSectors(int iField, Visit visit) const;
    // The terrain pass starts the record; the water pass goes on from it.
    bool PickRay(const RwV3d& vStart, const RwV3d& vEnd, bool bWater, sQelWorldCollisionInfo& info);
    template <typename Visit>
    void ForNeighborhood(int iSectorIdx, Visit visit);
    bool IsSynchronous() const { return m_DatumDir == -1 || m_DatumDir == 8 || m_DatumDir == 9; }
    void DrainScheduler();
    void FullBuild(const RwV3d& vPos);
    void MoveWindow(const RwV3d& vPos);
    bool CreateEnvironmentEntity(CQelPLEntity*& pSlot, int iType, const char* pName, const int* pKind);
    void DeleteEnvironmentEntity(CQelPLEntity*& pSlot, int iType);

    int m_iFieldCount = 0;
    RwV3d m_vLastSchedulePos{0.0f, 0.0f, 0.0f};
};
