// The base of every presentation entity: type, layer, flags, identifiers,
// the per-frame cull state, the weights, the two controllers it may own, and
// the virtual interface through which the scene manager drives any entity.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/types/RwBBox.h"
#include "engine/types/RwMatrix.h"
#include "engine/types/RwSphere.h"
#include "engine/types/RwV3d.h"
#include "presentation/core/QelPLEntityType.h"

struct RwCamera;
class CQelPLProperty;
class CQelPLResource;
class CQelElapsedControllerGroup;
class CQelPLEntityBlendController;

// The base record of every creation parameter.
struct _SPLEntityCreateParam {
    const RwV3d* pPos = nullptr;
    void* pReserved = nullptr;
    void* pUserData = nullptr;
};

enum : unsigned int {
    QEL_PLEFLAG_NOT_UPDATE = 0x1,
    QEL_PLEFLAG_PICKING = 0x8,
    QEL_PLEFLAG_NOT_PROPERTY = 0x20,
    QEL_PLEFLAG_NOT_VISIBLE = 0x40,
    QEL_PLEFLAG_ATTACH = 0x80,
    QEL_PLEFLAG_COLLISION = 0x100,
    QEL_PLEFLAG_WEIGHT_ELAPSED_TIME = 0x200,
    QEL_PLEFLAG_TRIGGER = 0x800,
    QEL_PLEFLAG_FADE = 0x8000,
};

enum : unsigned int {
    QEL_CULL_PVS = 0x1,
    QEL_CULL_FRUSTUM = 0x2,
    QEL_CULL_OCCLUDER = 0x4,
};

class CQelPLEntity
{
public:
    CQelPLEntity();
    virtual ~CQelPLEntity();

    virtual int Create(const _SPLEntityCreateParam* pParam) = 0;
    virtual int PostCreate() { return 1; }
    virtual void Destroy() = 0;
    virtual int Update(float fElapsed);
    virtual int CullingTest(RwCamera* pCamera, unsigned short uiFrame);
    virtual void Finish() {}
    virtual int Render() = 0;
    virtual int RenderToTexture() { return 1; }
    virtual int SetProperty(const CQelPLProperty* pProperty) = 0;
    virtual void AddWorld() {}
    virtual void RemoveWorld() {}
    virtual void CallPreSchedulingResource() {}
    virtual void CallSchedulingResource(CQelPLResource* pResource) { (void)pResource; }
    virtual void CallSchedulingResourceOnly() {}
    virtual int IsSchedulingLoadingComplete() { return 1; }
    virtual void SetPosition(const RwV3d* pPos) { (void)pPos; }
    virtual void SetDirection(const RwV3d* pDir) { (void)pDir; }
    virtual RwV3d GetDirection();
    virtual RwV3d GetPosition();
    virtual void SetScale(float fScale) { (void)fScale; }
    virtual float GetScale() { return 1.0f; }
    virtual const RwV3d* GetScaleVector() const { return nullptr; }
    virtual void SetRotate(float fX, float fY, float fZ) { (void)fX, (void)fY, (void)fZ; }
    virtual const RwV3d* GetRotate() const { return nullptr; }
    virtual RwSphere* GetBoundingSphere() { return nullptr; }
    virtual RwBBox* GetBoundingBox() { return nullptr; }
    virtual void SetMatrix(RwMatrix& matrix) { (void)matrix; }
    virtual RwMatrix& GetMatrix();
    virtual void SetAlpha(unsigned char byAlpha) { (void)byAlpha; }
    virtual void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue);
    virtual void SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue);
    virtual void SetVisibleCullingDistance(float fDistance) { m_fVisibleCullingDistance = fDistance; }
    virtual float GetVisibleCullingDistance() const { return m_fVisibleCullingDistance; }
    virtual void SetWeightAlpha(float fWeightAlpha) { m_fWeightAlpha = fWeightAlpha; }
    virtual void SetAtomicWeightAlpha(const char* pAtomicName, float fWeightValue);
    virtual int CreateWeightElapsedController(float fLifeTime, float fWeightValue);
    virtual void DeleteWeightElapsedController();
    virtual void SetVisible(int bVisible);
    virtual int IsVisible(unsigned int uiCullFlags);
    virtual void SetCullFlags(unsigned int uiFlags, int bEnable);
    virtual void SetCullFlags(unsigned int uiFlags) { m_uiCullFlags = uiFlags; }
    virtual unsigned int GetCullFlags() { return m_uiCullFlags; }
    virtual void SetPicking(int bEnable);
    virtual unsigned short GetPickingOrder() { return m_uiPickingOrder; }
    virtual void SetPickingOrder(unsigned short uiOrder) { m_uiPickingOrder = uiOrder; }
    virtual void EnableWeightElapsedTime(int bEnable);
    virtual void SetFlags(unsigned int uiFlags) { m_uiFlags = uiFlags; }
    virtual int IsAutoDelete() { return 0; }
    virtual void OnDjinnSkyAppearence(int bAppear) { (void)bAppear; }
    virtual void OnClicked() {}
    virtual void OnDbClicked() {}
    virtual void OnGotFocus() {}
    virtual void OnLostFocus() {}
    virtual RwBBox GetTriggerAABBInfo() { return RwBBox{}; }
    virtual RwBBox GetTriggerAABBInfo(const RwV3d& vPos, const RwV3d& vRot, const RwV3d& vScale);

    // The prefetch steps come after the operations every entity class is laid out by.
    // Asks for the memory the next Update walks, so a crowd's cache misses
    // overlap with the work before them.
    virtual void PrefetchUpdate() const {}
    // PrefetchUpdate in kPrefetchStages steps, step 0 one entity ahead of the update and each step one entity
    // before the next: a step reads only what the step before it asked for, so none waits on memory as one
    // call would along a chain of records. An entity without steps asks for all at step 0.
    static constexpr int kPrefetchStages = 4;
    virtual void PrefetchUpdateStage(int stage) const
    {
        if (stage == 0)
            PrefetchUpdate();
    }
    // The same steps for the memory the next Render reads; an entity asks for none unless it says so.
    virtual void PrefetchRenderStage(int stage) const { (void)stage; }
    // The walk's rule: before the walk's entry at is handled, entry at + 1 + s is asked for step s; the walk
    // starts with at = -kPrefetchStages .. -1. entityAt(k) is the walk's k-th entity, or null where there is
    // none to ask.
    template <class EntityAt>
    static void PrefetchAhead(std::size_t count, std::ptrdiff_t at, EntityAt entityAt,
                              void (CQelPLEntity::*step)(int) const)
    {
        for (int stage = 0; stage < kPrefetchStages; ++stage) {
            const std::ptrdiff_t k = at + 1 + stage;
            if (k < 0 || k >= static_cast<std::ptrdiff_t>(count))
                continue;
            if (const CQelPLEntity* pEntity = entityAt(static_cast<std::size_t>(k)))
                (pEntity->*step)(stage);
        }
    }
    // The rule over a walk of entities, present(k) saying whether walk[k] is still there to be asked.
    template <class Entity, class Present>
    static void PrefetchAhead(std::span<Entity* const> walk, std::ptrdiff_t at, Present present,
                              void (CQelPLEntity::*step)(int) const = &CQelPLEntity::PrefetchUpdateStage)
    {
        PrefetchAhead(
            walk.size(), at, [&](std::size_t k) -> const CQelPLEntity* { return present(k) ? walk[k] : nullptr; },
            step);
    }

    EQelPLEntityType GetClassType() const { return static_cast<EQelPLEntityType>(m_uiClassType); }
    void SetClassType(EQelPLEntityType eType) { m_uiClassType = static_cast<unsigned int>(eType); }
    unsigned int GetLayer() const { return m_uiLayer; }
    void SetLayer(unsigned int uiLayer) { m_uiLayer = uiLayer; }
    unsigned int GetFlags() const { return m_uiFlags; }
    unsigned int GetSerialID() const { return m_uiSerialID; }
    void SetSerialID(unsigned int uiSerialID) { m_uiSerialID = uiSerialID; }
    unsigned int GetObjectID() const { return m_uiObjectID; }
    void SetObjectID(unsigned int uiObjectID) { m_uiObjectID = uiObjectID; }
    unsigned int GetObjectUserID() const { return m_uiObjectUserID; }
    void SetObjectUserID(unsigned int uiID) { m_uiObjectUserID = uiID; }
    const char* GetName() const { return m_strName.c_str(); }
    void SetName(const char* pName) { m_strName = pName ? pName : ""; }
    unsigned short GetCullTestFrame() const { return m_uiCullTestFrame; }
    float GetWeightAlpha() const { return m_fWeightAlpha; }
    float GetWeightElapsedTime() const { return m_fWeightElapsedTime; }
    void SetWeightElapsedTime(float fWeight) { m_fWeightElapsedTime = fWeight; }
    bool IsValid() const { return m_uiLayer != 0 && m_uiClassType != 0xFFFFFFFFu; }
    CQelElapsedControllerGroup* GetElapsedController() const { return m_pElapsedController.get(); }
    CQelPLEntityBlendController* GetAlphaBlendController();
    bool HasAlphaBlendController() const { return m_pBlendController != nullptr; }

protected:
    unsigned short m_uiCullTestFrame = 0xFFFF;
    std::string m_strName;
    unsigned int m_uiClassType = 0xFFFFFFFFu;
    unsigned int m_uiLayer = 0;
    unsigned int m_uiAuxWord = 0;
    unsigned int m_uiFlags = 0;
    unsigned int m_uiObjectID = 0xFFFFFFFFu;
    unsigned int m_uiSerialID = 0xFFFFFFFFu;
    unsigned int m_uiObjectUserID = 0xFFFFFFFFu;
    unsigned short m_uiPickingOrder = 0;
    unsigned int m_uiCullFlags = 0;
    float m_fWeightAlpha = 1.0f;
    float m_fWeightElapsedTime = 1.0f;
    float m_fVisibleCullingDistance = 500.0f;
    std::unique_ptr<CQelElapsedControllerGroup> m_pElapsedController;
    std::unique_ptr<CQelPLEntityBlendController> m_pBlendController;
};
