// The interface through which every layer reaches the 3-D scene: entities
// made, filed, updated and rendered, and the questions about the world.
// The visual manager implements it. Slots keep the design's order.
#pragma once

#include "presentation/core/QelPLEntityType.h"

#include "engine/types/RwMatrix.h"
#include "engine/types/RwV3d.h"

class CQelPLDojoContainer;
class CQelPLEntity;
class CQelPLRenderGroup;
class CQelPLSky;
class CQelPicking;
struct _SPLEntityCreateParam;
struct _SWorldPickInfo;
struct sQEL_HEATHAZE;

struct RpWorld;
struct RwRGBA;

class CQelPLSceneManager
{
public:
    virtual int Create() = 0;
    virtual void Destroy() = 0;
    virtual int Update(float fElapsed) = 0;
    virtual int UpdateBeforeCamera(float fElapsed) = 0;
    virtual int Render() = 0;
    virtual int Render4RWWorld() = 0;
    virtual int PostRender() = 0;
    virtual void SetThreadLoad(int bThreadLoad) = 0;
    virtual void ResetGuiManager(int iWidth, int iHeight) = 0;
    virtual CQelPLEntity* CreateEntity(EQelPLEntityType eType, const char* pName,
                                       const _SPLEntityCreateParam* pParam) = 0;
    virtual void DeleteEntity(CQelPLEntity* pEntity) = 0;
    virtual int AddPLEntity(CQelPLEntity* pEntity) = 0;
    virtual void RemovePLEntity(CQelPLEntity* pEntity) = 0;
    virtual void AddUpdate(CQelPLEntity* pEntity) = 0;
    virtual void RemoveUpdate(CQelPLEntity* pEntity) = 0;
    virtual int AddDistanceFilter(CQelPLEntity* pEntity) = 0;
    virtual int RemoveDistanceFilter(CQelPLEntity* pEntity) = 0;
    virtual int GetActiveWorldType() = 0;
    virtual int IsWorldReady() = 0;
    virtual int GetWorldHeight(const RwV3d* pPos, float& fHeight, RwV3d* pNormal, float fLineLen) = 0;
    virtual int GetTerrainHeight(const RwV3d* pPos, float& fHeight) = 0;
    virtual int PickWorld(int iPosX, int iPosY, _SWorldPickInfo& sPickInfo, float fTerrainRange,
                          float fEntityRange) = 0;
    virtual int PickTerrian(RwV3d& vStart, RwV3d& vEnd, _SWorldPickInfo& sPickInfo) = 0;
    virtual int PickTerrianAndWater(RwV3d& vStart, RwV3d& vEnd, _SWorldPickInfo& sPickInfo) = 0;
    virtual int GetCameraCollision(const RwV3d* pCameraPos, const RwV3d* pLookAt, float fRadius, RwV3d& vNewPos) = 0;
    virtual RpWorld* GetWorldPtr() = 0;
    virtual void SetDistanceFilter(int bEnable) = 0;
    virtual int GetDistanceFilterEnable() = 0;
    virtual unsigned int GetWorldAttribute(RwV3d vPos) = 0;
    virtual unsigned int GetWorldNormalAttribute(RwV3d vPos) = 0;
    virtual unsigned int GetWorldSpecialAttribute(RwV3d vPos) = 0;
    virtual unsigned int GetWorldMaterialAttribute(RwV3d vPos) = 0;
    virtual float GetWorldWaterHeight(RwV3d vPos) = 0;
    virtual float GetActiveBloomFactor() = 0;
    virtual void SetActiveSky(CQelPLSky* pSky) = 0;
    virtual CQelPLDojoContainer* GetDojoContainer() = 0;
    virtual CQelPLEntity* GetSky() = 0;
    virtual CQelPLEntity* GetFog() = 0;
    virtual CQelPLEntity* GetPlant() = 0;
    virtual CQelPLEntity* GetWorld() = 0;
    virtual int GetAvailablePos(RwV3d& vPos) = 0;
    virtual void SetWorldPVSActivation(int bEnable) = 0;
    virtual int GetWorldTerrainRotate(RwMatrix* pMatrix, RwV3d* pPos, int bPosHeightChange, float fLineLen) = 0;
    virtual void SetSoundListener(CQelPLEntity* pEntity) = 0;
    virtual bool GetWorldShadowColor(RwV3d& vPos, RwRGBA* pOut) = 0;
    virtual bool GetWorldLightColor(RwV3d& vPos, RwRGBA* pOut, int bCharacter) = 0;
    virtual void SetEntityVisible(EQelPLEntityType eType, int bVisible) = 0;
    virtual void SetVisiblePlanet(int bVisible) = 0;
    virtual void RunableRainBloomLight(float fFadeIn, float fFadeOut) = 0;
    virtual void RunableRainSkyLight(float fFadeIn, float fFadeOut) = 0;
    virtual void AlarmAutoDelete(CQelPLEntity* pEntity) = 0;
    virtual CQelPLEntity* GetRwWorld() = 0;
    virtual CQelPLEntity* GetWater() = 0;
    virtual CQelPicking* GetPickingObject() = 0;
    // The settings of the first heat-haze area in the active camera's view; null when none is.
    virtual const sQEL_HEATHAZE* GetFirstVisibleHeatHaze() { return nullptr; }
    // The entities of one type the scene keeps; null when it keeps none of it.
    virtual CQelPLRenderGroup* FindInstanceGroup(int /*iType*/) { return nullptr; }
    // Whether the scene still holds the entity; one that keeps no record of its entities holds all.
    virtual bool HoldsEntity(CQelPLEntity* /*pEntity*/, int /*iType*/) { return true; }
    // One of the world's vision checks, for the libraries below the world; a scene without a world has all on.
    virtual bool GetWorldObjVisionCheck(unsigned int /*uiBit*/) { return true; }
};
