// The scene manager: owns every entity it creates, files them by type, by
// update need and by render layer, and runs the frame's update and render.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/core/QelPLDistanceFilterGroup.h"
#include "presentation/world/object/QelPLDojoContainer.h"
#include "presentation/core/QelPLRenderGroup.h"
#include "presentation/core/QelPLSceneManager.h"

// Answers the scene interface from two kinds of state: helpers held by unique_ptr, which die with
// the manager, and raw entity pointers, which start null and are handed out as they are, so
// callers must test them. Groups live in three separate maps with int keys, so a type, an update
// key and a layer of the same number do not collide. Changes to the update groups can be reserved
// in two further maps and applied by their own steps. The normal and special attribute queries
// both go through GetWorldAttribute.
struct RwLine;
struct _SWorldIntersect;

class CQelPLVisualManager : public CQelPLSceneManager
{
public:
    using MapGroup = std::map<int, std::unique_ptr<CQelPLRenderGroup>>;

    CQelPLVisualManager();
    // Defined out of line, so the unique_ptr members are destroyed in one source file, which must
    // see the full types they hold. An inline body would ask that of each file including this
    // header.
    virtual ~CQelPLVisualManager();

    int Create() override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int UpdateBeforeCamera(float fElapsed) override;
    int Render() override;
    int Render4RWWorld() override;
    int PostRender() override;
    void SetThreadLoad(int bThreadLoad) override { m_bThreadLoad = bThreadLoad; }
    void ResetGuiManager(int iWidth, int iHeight) override;
    CQelPLEntity* CreateEntity(EQelPLEntityType eType, const char* pName, const _SPLEntityCreateParam* pParam) override;
    void DeleteEntity(CQelPLEntity* pEntity) override;
    int AddPLEntity(CQelPLEntity* pEntity) override;
    void RemovePLEntity(CQelPLEntity* pEntity) override;
    void AddUpdate(CQelPLEntity* pEntity) override;
    void RemoveUpdate(CQelPLEntity* pEntity) override;
    int AddDistanceFilter(CQelPLEntity* pEntity) override;
    int RemoveDistanceFilter(CQelPLEntity* pEntity) override;
    void SetDistanceFilter(int bEnable) override;
    int GetDistanceFilterEnable() override { return m_bDistanceFilter; }
    float GetDistanceFilterInterval() const { return m_fDistanceFilterInterval; }
    CQelPLDistanceFilterGroup* GetDistanceFilterGroup() const { return m_pDistanceFilterGroup.get(); }
    int GetActiveWorldType() override;
    int GetWorldHeight(const RwV3d* pPos, float& fHeight, RwV3d* pNormal, float fLineLen) override;
    int PickWorld(int iPosX, int iPosY, _SWorldPickInfo& sPickInfo, float fTerrainRange, float fEntityRange) override;
    int PickTerrian(RwV3d& vStart, RwV3d& vEnd, _SWorldPickInfo& sPickInfo) override;
    int PickTerrianAndWater(RwV3d& vStart, RwV3d& vEnd, _SWorldPickInfo& sPickInfo) override;
    int GetCameraCollision(const RwV3d* pCameraPos, const RwV3d* pLookAt, float fRadius, RwV3d& vNewPos) override;
    int GetWorldTerrainRotate(RwMatrix* pMatrix, RwV3d* pPos, int bPosHeightChange, float fLineLen) override;
    RpWorld* GetWorldPtr() override;
    // The terrain answers through the world entity's field manager; without a world the sentinels.
    float GetWorldWaterHeight(RwV3d vPos) override;
    int GetTerrainHeight(const RwV3d* pPos, float& fHeight) override;
    unsigned int GetWorldAttribute(RwV3d vPos) override;
    unsigned int GetWorldNormalAttribute(RwV3d vPos) override { return GetWorldAttribute(vPos); }
    // Takes the high 16 bits: a word of 0x00030005 gives 3, while GetWorldNormalAttribute returns
    // it whole, high half included. A sentinel is shifted like other values.
    unsigned int GetWorldSpecialAttribute(RwV3d vPos) override { return GetWorldAttribute(vPos) >> 16; }
    unsigned int GetWorldMaterialAttribute(RwV3d vPos) override;
    bool GetWorldShadowColor(RwV3d& vPos, RwRGBA* pOut) override;
    bool GetWorldLightColor(RwV3d& vPos, RwRGBA* pOut, int bCharacter) override;
    int IsWorldReady() override;
    int GetAvailablePos(RwV3d& vPos) override;
    // The world's bloom mono factor; 2.4 without a world.
    float GetActiveBloomFactor() override;
    void SetWorldPVSActivation(int bEnable) override;
    // Borrows the pointer: nothing here keeps the entity alive, so set null or another listener
    // before the old one goes away.
    void SetSoundListener(CQelPLEntity* pEntity) override { m_pSoundListener = pEntity; }
    // Records the flag and touches no entity itself; a later call overwrites it. A type never set
    // has no entry, so look it up with find: operator[] would insert 0, which reads as hidden.
    void SetEntityVisible(EQelPLEntityType eType, int bVisible) override { m_mapEntityVisible[eType] = bVisible; }
    void SetVisiblePlanet(int bVisible) override;
    // The bloom's lightning belongs to the environment layer: nothing to forward to yet.
    void RunableRainBloomLight(float fFadeIn, float fFadeOut) override;
    void RunableRainSkyLight(float fFadeIn, float fFadeOut) override;
    const sQEL_HEATHAZE* GetFirstVisibleHeatHaze() override;
    void AlarmAutoDelete(CQelPLEntity*) override {}
    void SetActiveSky(CQelPLSky* pSky) override;
    CQelPLDojoContainer* GetDojoContainer() override { return m_pDojoContainer.get(); }
    CQelPLEntity* GetSky() override { return m_pSky; }
    CQelPLEntity* GetFog() override { return m_pFog; }
    CQelPLEntity* GetPlant() override { return m_pPlant; }
    CQelPLEntity* GetWorld() override { return m_pWorld; }
    CQelPLEntity* GetRwWorld() override { return m_pRWWorld; }
    CQelPLEntity* GetWater() override { return m_pWater; }
    CQelPicking* GetPickingObject() override { return m_pPickingObject.get(); }
    bool GetWorldObjVisionCheck(unsigned int uiBit) override;

    void UpdateSound(float fElapsed);

    CQelPLAtomicSorterContainter* GetAtomicSorter() const { return m_pAtomicSorter.get(); }
    CQelPLRenderGroup* FindInstanceGroup(int iType) override;
    bool HoldsEntity(CQelPLEntity* pEntity, int iType) override;
    CQelPLRenderGroup* FindUpdateGroup(int iType);
    CQelPLRenderGroup* FindRenderLayerGroup(int iLayer);

private:
    // Gives the address of the slot, not the entity in it, so one lookup by type serves to read,
    // fill or clear the slot.
    CQelPLEntity** SlotOf(int iType);
    // Static, with the map passed in, so one routine serves the instance, update and layer maps
    // alike. The map owns the group through its unique_ptr, so the returned pointer stays good
    // while other keys are added.
    static CQelPLRenderGroup* FindOrCreate(MapGroup& map, int iKey);
    void UpdateEntities(float fElapsed);
    void RemoveReservedUpdate();
    void AddReservedUpdate();
    void RenderWorldLayer();
    // The two sector passes of the world: terrain, plants and water, then the atomics.
    void RenderSectorsInFrustum();
    // The indoor world's field manager collects the sectors drawn between these two.
    void BeginIndoorRenderSector();
    void EndIndoorRenderSector();
    int CreatePickingObject();
    void DeletePickingObject();
    void StepDistanceFilter(float fElapsed);
    // The interval that spreads one round over the filter frequency; the number of sets.
    int RetuneDistanceFilter();

    RwV3d CameraPosition() const;
    // The height test of GetWorldHeight with the terrain intersection of the active world type.
    using TerrainLineTest = int (*)(RwLine&, _SWorldIntersect&);
    // The terrain test comes in as a plain function pointer, so the height logic is written once
    // for the different world types; such a test cannot capture state.
    int GetWorldHeightBy(TerrainLineTest pfnTerrain, const char* pName, const RwV3d* pPos, float& fHeight,
                         RwV3d* pNormal, float fLineLen);
    TerrainLineTest ActiveTerrainLineTest();

    int m_bThreadLoad = 0;
    std::unique_ptr<CQelPLAtomicSorterContainter> m_pAtomicSorter;
    std::unique_ptr<CQelPLDojoContainer> m_pDojoContainer;
    CQelPLEntity* m_pRWWorld = nullptr;
    CQelPLEntity* m_pWorld = nullptr;
    CQelPLEntity* m_pSky = nullptr;
    CQelPLEntity* m_pFog = nullptr;
    CQelPLEntity* m_pPlant = nullptr;
    CQelPLEntity* m_pWater = nullptr;
    std::unique_ptr<CQelPicking> m_pPickingObject;
    CQelPLEntity* m_pSoundListener = nullptr;
    // Members are destroyed in reverse order of declaration, so the layer groups go first, then
    // the update groups, then these. Moving the declarations changes that order.
    MapGroup m_mapInstanceGroup;
    MapGroup m_mapUpdateGroup;
    MapGroup m_mapRenderLayerGroup;
    // Keyed by the entity, so reserving it twice leaves one entry. A walk goes by address, not by
    // order of reservation. The removal map is separate and can hold the same entity, so the order
    // in which the two are applied decides the result.
    std::map<CQelPLEntity*, CQelPLEntity*> m_mapReservedAddUpdate;
    std::map<CQelPLEntity*, CQelPLEntity*> m_mapReservedRemoveUpdate;
    int m_bDistanceFilter = 1;
    float m_fDistanceFilterTime = 0.0f;
    float m_fDistanceFilterInterval = 0.0f;
    std::unique_ptr<CQelPLDistanceFilterGroup> m_pDistanceFilterGroup;
    std::map<int, int> m_mapEntityVisible;
    // The update walk's copy of a group, kept so that a frame allocates none.
    std::vector<CQelPLEntity*> m_vecUpdateWalk;
};
