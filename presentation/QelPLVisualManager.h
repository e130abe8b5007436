// The scene manager: owns every entity it creates, files them by type, by
// update need and by render layer, and runs the frame's update and render.
#pragma once

#include <map>
#include <memory>

#include "presentation/QelPLRenderGroup.h"
#include "presentation/QelPLSceneManager.h"

class CQelPLVisualManager : public CQelPLSceneManager
{
public:
    using MapGroup = std::map<int, std::unique_ptr<CQelPLRenderGroup>>;

    CQelPLVisualManager();
    virtual ~CQelPLVisualManager();

    int Create() override;
    void Destroy() override;
    int Update(float fElapsed) override;
    int UpdateBeforeCamera(float fElapsed) override;
    int Render() override;
    int Render4RWWorld() override { return 1; }
    int PostRender() override { return 1; }
    void SetThreadLoad(int bThreadLoad) override { m_bThreadLoad = bThreadLoad; }
    CQelPLEntity* CreateEntity(EQelPLEntityType eType, const char* pName, const _SPLEntityCreateParam* pParam) override;
    void DeleteEntity(CQelPLEntity* pEntity) override;
    int AddPLEntity(CQelPLEntity* pEntity) override;
    void RemovePLEntity(CQelPLEntity* pEntity) override;
    void AddUpdate(CQelPLEntity* pEntity) override;
    void RemoveUpdate(CQelPLEntity* pEntity) override;
    int GetActiveWorldType() override { return 0; }
    void SetWorldPVSActivation(int bEnable) override;
    void SetSoundListener(CQelPLEntity* pEntity) override { m_pSoundListener = pEntity; }
    void SetEntityVisible(EQelPLEntityType eType, int bVisible) override { m_mapEntityVisible[eType] = bVisible; }
    void AlarmAutoDelete(CQelPLEntity*) override {}
    CQelPLEntity* GetSky() override { return m_pSky; }
    CQelPLEntity* GetFog() override { return m_pFog; }
    CQelPLEntity* GetPlant() override { return m_pPlant; }
    CQelPLEntity* GetWorld() override { return m_pWorld; }
    CQelPLEntity* GetRwWorld() override { return m_pRWWorld; }
    CQelPLEntity* GetWater() override { return m_pWater; }

    CQelPLRenderGroup* FindInstanceGroup(int iType);
    CQelPLRenderGroup* FindUpdateGroup(int iType);
    CQelPLRenderGroup* FindRenderLayerGroup(int iLayer);

private:
    CQelPLEntity** SlotOf(int iType);
    static CQelPLRenderGroup* FindOrCreate(MapGroup& map, int iKey);
    void UpdateEntities(float fElapsed);
    void ApplyReservedUpdates();

    int m_bThreadLoad = 0;
    CQelPLEntity* m_pRWWorld = nullptr;
    CQelPLEntity* m_pWorld = nullptr;
    CQelPLEntity* m_pSky = nullptr;
    CQelPLEntity* m_pFog = nullptr;
    CQelPLEntity* m_pPlant = nullptr;
    CQelPLEntity* m_pWater = nullptr;
    CQelPLEntity* m_pSoundListener = nullptr;
    MapGroup m_mapInstanceGroup;
    MapGroup m_mapUpdateGroup;
    MapGroup m_mapRenderLayerGroup;
    std::map<CQelPLEntity*, CQelPLEntity*> m_mapReservedAddUpdate;
    std::map<CQelPLEntity*, CQelPLEntity*> m_mapReservedRemoveUpdate;
    int m_bDistanceFilter = 1;
    float m_fDistanceFilterTime = 0.0f;
    float m_fDistanceFilterInterval = 0.0f;
    std::map<int, int> m_mapEntityVisible;
};
