// The interface through which every layer reaches the 3-D scene: entities
// made, filed, updated and rendered. The visual manager implements it.
#pragma once

#include "presentation/QelPLEntityType.h"

// Declares a purely abstract interface to the scene, so that callers need neither the implementing
// class nor the full entity types, which are only named here. Entities travel as CQelPLEntity
// pointers: CreateEntity hands one out, and the add, remove and delete calls take it back.
// Belonging to the scene and being updated are separate matters, each with its own pair of add and
// remove calls.
class CQelPLEntity;
struct _SPLEntityCreateParam;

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
    virtual CQelPLEntity* CreateEntity(EQelPLEntityType eType, const char* pName,
                                       const _SPLEntityCreateParam* pParam) = 0;
    virtual void DeleteEntity(CQelPLEntity* pEntity) = 0;
    virtual int AddPLEntity(CQelPLEntity* pEntity) = 0;
    virtual void RemovePLEntity(CQelPLEntity* pEntity) = 0;
    virtual void AddUpdate(CQelPLEntity* pEntity) = 0;
    virtual void RemoveUpdate(CQelPLEntity* pEntity) = 0;
    virtual int GetActiveWorldType() = 0;
    virtual void SetWorldPVSActivation(int bEnable) = 0;
    virtual void SetSoundListener(CQelPLEntity* pEntity) = 0;
    virtual void SetEntityVisible(EQelPLEntityType eType, int bVisible) = 0;
    virtual void AlarmAutoDelete(CQelPLEntity* pEntity) = 0;
    virtual CQelPLEntity* GetSky() = 0;
    virtual CQelPLEntity* GetFog() = 0;
    // Typed as the base entity, so calls that CQelPLPlant adds, such as RenderSector, need a cast.
    virtual CQelPLEntity* GetPlant() = 0;
    virtual CQelPLEntity* GetWorld() = 0;
    virtual CQelPLEntity* GetRwWorld() = 0;
    virtual CQelPLEntity* GetWater() = 0;
};
