// CQelPLItem: an item model: a weapon, armour, a head or face part, a costume
// or an item on the ground. It loads its clump through the resource manager,
// plays its own animations and is worn by a character in one of two ways: a
// skinned item moves its atomics into the wearer's clump and binds them to
// its skeleton; a bone-attached item stays a clump of its own on one bone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/types/RwRGBA.h"
#include "presentation/core/QelAnimLayer.h"
#include "presentation/core/QelInstanceAnimTable.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLRenderHelpers.h"

class CQelPLCharacter;
class CQelPLItemEMUVController;
class CQelPLLinkEffect;
class CQelPLItemProperty;
class CQelInstanceEffect;
struct SEventTrace;
struct SEventVisualEffect;

// The hands a weapon trail runs between: right start, right end, left start, left end.
extern const char* const g_strTraceBoneName[4];
class CQelPLResource;
struct RpAtomic;
struct RpClump;
struct RpHAnimHierarchy;
struct RwTexture;

// An item's creation: the upgrade grade on top of the base record.
struct SPLItemCreateParam : public _SPLEntityCreateParam {
    std::uint8_t byUpgrade = 0;
};

class CQelPLItem : public CQelPLAttach
{
public:
    // The item's own animation ids, as its animation table keys them.
    enum EItemAnimKey : unsigned int { ITEM_IDLE = 1, ITEM_ATTACK = 2 };
    static constexpr unsigned int kIdleAnim = ITEM_IDLE;
    static constexpr unsigned int kAttackAnim = ITEM_ATTACK;

    CQelPLItem();
    ~CQelPLItem() override;

    // Entries of the pool of key PLENTITY_ITEM; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLItem) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_ITEM);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_ITEM, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    int CreateScheduling(const _SPLEntityCreateParam* pParam);
    void Destroy() override;
    int Update(float fElapsed) override;
    int CullingTest(RwCamera* pCamera, unsigned short uiFrame) override;
    int Render() override { return 1; }
    int RenderToTexture() override;
    int SetProperty(const CQelPLProperty* pProperty) override;
    int SetThreadSafeProperty(const CQelPLProperty* pProperty);
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    CQelPLResource* GetResource() const { return m_pResourceClump; }
    RpClump* GetClump() const;
    // The model has arrived.
    void CallSchedulingResource(CQelPLResource* pResource) override;
    int IsSchedulingLoadingComplete() override { return m_bLoadComplete; }
    void AddWorld() override;
    void RemoveWorld() override;

    // The property's attach type: 0 skinned, another value on a bone.
    int GetResType() const;
    // The property's slot type (0 without one) and attach offset.
    int GetSlotType() const { return m_eSlotType; }
    RwV3d GetAttachOffset() const;
    int GetUpgradeGrade() const { return m_iUpgradeGrade; }
    // 0 takes the glow off every atomic the item draws; otherwise the glow controller's texture, matrix and state go
    // on.
    void SetEMUVController(int bOn);
    CQelPLItemEMUVController* GetEMUVController() const { return m_pEMUVController; }
    void SetTraceEnable(int bEnable) { m_bTraceEnable = bEnable; }
    int IsTraceEnable() const { return m_bTraceEnable; }
    // A weapon trail from each hand the item has; kind 1 takes the item's own trace look.
    int ActiveTraceEffect(SEventTrace* pEventTrace);
    // The effect on the event's bone, carrying the item's serial id; 0 for a missing argument.
    int AttachVisualEffect(CQelInstanceEffect* pEffect, SEventVisualEffect* pEvent);

    // Plays an item animation (kept until the model arrives); the last two arguments are not used.
    int SetAnimation(unsigned int uiAnimKey, float fStartTime = 0.0f, int bLoop = 1);
    unsigned int GetCurrentAnimKey() const { return m_uiCurAnimKey; }
    int IsHaveAnimData() const;
    // The animation layer's events: the end of the attack goes back to idle.
    int CallBackBaseAnim(void* pEvent);

    void SetPosition(const RwV3d* pPos) override;
    void SetMatrix(RwMatrix& matrix) override;
    RwMatrix& GetMatrix() override { return m_matWorld; }
    RwFrame* GetFrame() override;
    RwFrame* GetBoneByName(const char* pBoneName);
    RwMatrix* GetBoneMatrix(const char* pBoneName) override;

    // Wearing: the owner and the mode (0 only takes the owner's looks); applied at once when the owner is loaded.
    void SetChangeEquip(CQelPLCharacter* pOwner, int bAttach);
    void SetApplyEquipData();
    void SetRemoveEquip();
    void SetApplyEquipDataOwner(RpAtomic* pAtomic, CQelPLCharacter* pOwner);
    CQelPLCharacter* GetOwner() const { return m_pOwner; }
    int IsApplied() const { return m_bApplied; }
    const std::vector<SEntityAtomicData*>& GetAtomicList() const { return m_vecAtomicList; }
    const std::map<std::string, RwFrame*>& GetBoneList() const { return m_mapFrame; }

    void SetVisible(int bVisible) override;
    int IsVisible(unsigned int uiCullFlags = 0) override;
    void SetAlpha(unsigned char byAlpha) override;
    void SetWeightAlpha(float fWeightAlpha) override;
    int IsTranslucent() const { return m_bTranslucent; }
    void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    void SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    RwRGBA GetColor() const { return m_sColor; }
    RwRGBA GetAddColor() const { return m_sAddColor; }
    void SetDogiEditedColor(RwRGBA& color) { m_sDogiColor = RwRGBA{color.red, color.green, color.blue, 255}; }
    RwRGBA GetDogiEditedColor() const { return m_sDogiColor; }
    SToonData* GetToonData() { return &m_ToonData; }
    // Each keeps one reference on its texture and gives back the one it held.
    void SetBaseTexture(RwTexture* pTexture);
    void SetMultiTexture(RwTexture* pTexture);
    RwTexture* GetBaseTexture() const { return m_pBaseTexture; }
    RwTexture* GetMultiTexture() const { return m_pMultiTexture; }

    // Material switches the character's drawing puts around each item atomic.
    void SetPetrify(int bOn) { m_bPetrify = bOn; }
    void SetSimpleMaterial(int bOn) { m_bSimpleMaterial = bOn; }
    int IsSimpleMaterial() const { return m_bSimpleMaterial; }
    void CreatePetrifyMaterial();
    void RestorePetrifyMaterial();
    void CreateSimpleMaterial();
    void RestoreSimpleMaterial();

private:
    const CQelPLItemProperty* ItemProperty() const;
    int CreateThreadSafe();
    int CreateAnimData(unsigned int uiAnimKey);
    void SetMaterialFlag(std::uint32_t uiFlag, bool bOn);
    void ReleaseToon();
    // The key of the linked-item transform list: the mesh file name up to its second underscore.
    std::string TransformKey() const;

    const CQelPLProperty* m_pProperty = nullptr;
    CQelPLResource* m_pResourceClump = nullptr;
    RwMatrix m_matWorld{};
    std::map<std::string, RwFrame*> m_mapFrame;
    std::vector<SEntityAtomicData*> m_vecAtomicList;
    CQelPLCharacter* m_pOwner = nullptr;
    int m_bEquipRequest = 0;
    int m_bAttach = 0;
    int m_bVisible = 1;
    int m_bApplied = 0;
    int m_bLoadComplete = 0;
    unsigned int m_uiPendingAnimKey = 0;
    int m_eSlotType = 0;
    RwRGBA m_sColor{255, 255, 255, 255};
    RwRGBA m_sAddColor{0, 0, 0, 255};
    int m_bTranslucent = 0;
    RwTexture* m_pBaseTexture = nullptr;
    RwTexture* m_pMultiTexture = nullptr;
    SToonData m_ToonData;
    int m_bTraceEnable = 0;
    RpHAnimHierarchy* m_pHierarchy = nullptr;
    std::unique_ptr<CQelAnimLayer> m_pAnimLayer;
    std::unique_ptr<CQelPLLinkEffect> m_pLinkEffect;
    std::unique_ptr<CQelInstanceAnimTable> m_pInstanceAnimTable;
    unsigned int m_uiCurAnimKey = 0;
    int m_bAnimPlaying = 0;
    int m_iUpgradeGrade = 0;
    CQelPLItemEMUVController* m_pEMUVController = nullptr;
    RwRGBA m_sDogiColor{255, 255, 255, 255};
    int m_bSimpleMaterial = 0;
    int m_bPetrify = 0;
};
