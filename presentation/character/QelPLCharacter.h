// CQelPLCharacter: an animated character model: players, NPCs, monsters and
// dialog previews. It loads its clump through the resource manager, plays its
// property's animations on the clump's skin hierarchy, scales its bones and
// thins out its updates by distance. Until its model arrives it only keeps
// what it is told, and applies it when the model comes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/types/RwRGBA.h"
#include "engine/types/RwSphere.h"
#include "presentation/core/QelAnimLayer.h"
#include "presentation/core/QelInstanceAnimTable.h"
#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLOccluderSlots.h"
#include "presentation/core/QelPLRenderHelpers.h"
#include "presentation/core/QelTypeAnimData.h"

class CQelPLCharacterProperty;
class CQelPLEquipItem;
class CQelPLLinkEffect;
class CQelInstanceEffect;
class CQelPLItem;
class CQelPLResource;
struct RpClump;
struct RpHAnimHierarchy;
struct RwTexture;
struct STypeBoneData;
struct STypeBoneEntry;

struct SPLCharacterCreateParam : public _SPLEntityCreateParam {
    std::uint32_t uiSerialId = 0xFFFFFFFFu;
    std::int32_t bPcFlag = 0;
    std::uint32_t uiClass = 0;
    std::uint32_t uiRace = 0;
    std::uint32_t uiGender = 0;
    std::uint32_t uiHeadType = 1;
    std::uint32_t uiFaceType = 1;
    std::uint32_t uiHeadColorType = 1;
    std::uint32_t uiSkinColorType = 1;
    std::int32_t bIsUIChar = 0;
    std::int32_t bIsAdult = 0;
};

// The current base animation and its hits in event order, which a normal attack plays through.
struct SPLBaseAnimPlayInfo {
    unsigned int uiAnimKey = 0;
    std::vector<SEventAnimHit*> vecAnimHit;
};

class CQelPLCharacter : public CQelPLAttach
{
public:
    CQelPLCharacter();
    ~CQelPLCharacter() override;

    // Entries of the pool of key PLENTITY_CHARACTER; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLCharacter) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_CHARACTER);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_CHARACTER, pObj); }

    // Stores the parameters and schedules the model; without a world nothing is built (and 0 is returned).
    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float fElapsed) override;
    // The skeleton: bone frames, bone matrices, node records, the layer's poses.
    void PrefetchUpdate() const override;
    // Step 3 the figure, 2 its hierarchies and resource, 1 their node records, matrices and clump,
    // 0 frames and poses.
    void PrefetchUpdateStage(int stage) const override;
    int CullingTest(RwCamera* pCamera, unsigned short uiFrame) override;
    // The attach base's, then the same on every worn item.
    void SetCullFlags(unsigned int uiFlags, int bEnable) override;
    void SetCullFlags(unsigned int uiFlags) override;
    int Render() override { return 1; }
    // Draws the model and its bone-attached items into the current camera; 0 before the model exists.
    int RenderToTexture() override;
    // One atomic through its render callback, in the states its client flags ask for.
    static RpAtomic* RenderToTextureAtomic(RpAtomic* pAtomic, void* pData);
    int SetProperty(const CQelPLProperty* pProperty) override;
    int SetThreadSafeProperty(const CQelPLProperty* pProperty);
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    void AddWorld() override;
    void RemoveWorld() override;
    int IsExistWorld() const;
    // The model has arrived: the character is built and what was kept is applied.
    void CallSchedulingResource(CQelPLResource* pResource) override;
    int IsSchedulingLoadingComplete() override { return m_bCreated; }
    int CreateScheduling(const _SPLEntityCreateParam* pParam);
    void CreateThreadSafe();
    int CreateAnim(unsigned int uiAnimKey, float fStartTime, int bLoop);

    void SetPosition(const RwV3d* pPos) override;
    RwV3d GetPosition() override;
    void SetDirection(const RwV3d* pDir) override;
    RwV3d GetDirection() override;
    RwV3d GetUp();
    RwV3d GetRight();
    void SetMatrix(RwMatrix& matrix) override;
    RwMatrix& GetMatrix() override;
    void SetAngleX(float fAngle);
    void SetAngleY(float fAngle);
    float GetAngleX() const { return m_fAngleX; }
    float GetAngleY() const { return m_fAngleY; }
    void SetScale(float fScale) override;
    float GetScale() override { return m_vScale.x; }
    const RwV3d* GetScaleVector() const override { return &m_vScale; }
    RwSphere* GetBoundingSphere() override;
    void SetAlpha(unsigned char byAlpha) override;
    void SetWeightAlpha(float fWeightAlpha) override;
    // The first atomic of that name draws at the weight's share of the character's alpha.
    void SetAtomicWeightAlpha(const char* pAtomicName, float fWeightValue) override;
    // Atomic flag 0x10000 on every atomic: drawn with the translucent ones.
    void SetApplyRunTimeAlpha(int bApply);
    // Material flag 0x400 on every material: the base texture's alpha is checked.
    void SetDXT1AlphaCheck(int bCheck);
    int IsRunTimeAlpha() const { return m_bRunTimeAlpha; }
    unsigned char GetAlpha() const { return m_byAlpha; }
    void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    void SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    RwRGBA GetColor() const { return m_sColor; }
    RwRGBA GetAddColor() const { return m_sAddColor; }
    void SetSkinColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue);
    void SetHeadColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue);
    RwRGBA GetSkinColor() const { return m_sSkinColor; }
    RwRGBA GetHeadColor() const { return m_sHeadColor; }
    void SetInkThickness(float fThickness);
    float GetInkThickness() const { return m_fInkThickness; }
    void SetInkColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue);
    RwRGBA GetInkColor() const { return m_sInkColor; }
    void SetVisible(int bVisible) override;
    // Whether the character shows (before its model arrives: what it was told).
    int IsVisible(unsigned int uiCullFlags = 0) override;
    // Ink and paint the character's items share once worn.
    const SToonData* GetToonData() const { return &m_ToonData; }
    void SetPetrifyMaterial(int bOn);
    // The equipment's default and attached items take it with the character.
    void SetPicking(int bEnable) override;
    int IsPetrifyMaterial() const { return m_bPetrify; }
    int IsSimpleMaterial() const { return m_bSimpleMaterial; }
    // The environment map the model's atomics name, loaded with the model; null when none names one.
    RwTexture* GetEnvMapTexture() const { return m_pEnvTexture; }

    bool SetBaseAnimation(unsigned int uiAnimKey, float fStartTime = 0.0f, int bLoop = 1);
    unsigned int GetCurBaseAnimKey() const { return m_uiCurAnimKey; }
    int GetBaseAnimLoop() const { return m_bAnimLoop; }
    float GetBaseAnimStartTime() const { return m_fAnimStart; }
    int GetBaseCurrentAnimEnd() const;
    float GetBaseCurrentAnimTime() const;
    float GetBaseDurationAnimTime() const;
    void SetBaseCurrentAnimTime(float fTime);
    float GetDurationAnimTime(unsigned int uiAnimKey);
    // Null before creation or when the current animation is unknown.
    SPLBaseAnimPlayInfo* GetBaseAnimPlayInfo();
    // A stretch attack turns the bone below `pBone` towards `vTarget`; an empty name ends it.
    void SetSBoneStretchTargetPos(const RwV3d& vTarget, const char* pBone);
    int SetBlend(EBlendType eType, float fStartWeight, float fBlendTime);
    float GetBlendTime() const { return m_fBlendTime; }
    EBlendType GetBlendType() const { return m_eBlendType; }
    int IsExistAnim(unsigned int uiAnimKey);
    void SetAnimSpeed(float fSpeed) { m_fAnimSpeed = fSpeed; }
    float GetAnimSpeed() const { return m_fAnimSpeed; }
    void SetAnimUpdate(int bUpdate) { m_bAnimUpdate = bUpdate; }
    int GetAnimUpdate() const { return m_bAnimUpdate; }
    // The bone-scale table drawn with; writing through it gives this character its own copy
    // first, so that the others of its model keep theirs.
    STypeBoneData* GetOwnBoneData();
    // The table's entry of the named bone; null when the model has no such bone.
    STypeBoneEntry* GetBoneScaleEntry(const char* pBoneName);
    // Fires the rest of the current animation's events at once (a cancelled skill keeps its hits).
    void OnAfterAnimEventRun();
    unsigned int GetAfterAnimEventRuns() const { return m_uiAfterAnimEventRuns; }
    // The base animation's events arrive here.
    int CallBackBaseAnim(void* pData);
    virtual void OnEventAnimEnd(SEventAnimEnd* pEvent);
    virtual void OnEventHit(SEventAnimHit* pEvent);
    virtual void OnEventVisualEffect(SEventVisualEffect* pEvent);
    virtual void OnEventVisualSound(SEventSound* pEvent);
    virtual void OnEventFootStep(SEventFootStep* pEvent);
    virtual void OnEventWeightTime(SEventWeightTime* pEvent);
    virtual void OnEventTraceEffect(SEventTrace* pEvent);
    virtual void OnEventSubWeapon(SEventSubWeapon* pEvent);
    virtual void OnEventPostEffect(SEventPostEffect* pEvent);
    virtual void OnEventSummonPet(SEventSummonPet* pEvent);
    virtual void OnEventAlphaFade(SEventAlpha* pEvent);
    virtual void OnEventDirect(SEventDirect* pEvent);
    virtual void OnEventColorChange(SEventColorChange* pEvent);
    virtual void OnEventStretch(SEventStretch* pEvent);
    virtual void OnEventTrigger(SEventTrigger* pEvent);
    virtual void OnEventSkillCancel(SEventSkillCancel* pEvent);
    // The looping sounds the current base animation's events started.
    const std::vector<unsigned int>& GetLoopSounds() const { return m_vecLoopSound; }
    // An effect the current base animation started and that lives until the animation changes.
    struct SAnimBoundEffect {
        CQelInstanceEffect* pEffect;
        const char* pBoneName;
    };
    const std::vector<SAnimBoundEffect>& GetAnimBoundEffects() const { return m_vecAnimEffect; }

    RwMatrix* GetBoneMatrix(const char* pBoneName) override;
    RwFrame* GetFrame() override;
    RwFrame* GetBoneByName(const char* pBoneName);
    // The index of the hierarchy node carrying that bone; -1 when none does.
    int GetBoneIndex(const char* pBoneName);
    RpClump* GetClump() const;
    RpHAnimHierarchy* GetBaseHierarchy() const { return m_pBaseHierarchy; }
    const std::vector<SEntityAtomicData*>& GetAtomicList() const { return m_vecAtomicList; }
    float GetWidth();
    float GetHeight();
    // The property's fade distance, or 1.5 times the height when it gives none.
    float GetAlphaDistance();
    float GetDepth();
    float GetBaseScale();
    int IsApplyGroundPitchAngle();
    int IsCullingTestAllAtomic();
    // One occlusion slot per atomic and one for the whole model, each retested every half second.
    int CreateOccluderProxy();
    // Whether the slot's sphere is hidden by an occluder that hides characters.
    bool Occluded(RwSphere* pSphere, unsigned int uiSlot);
    CQelPLOccluderSlots* GetOccluderSlots() const { return m_pOccluderSlots.get(); }
    void UpdatePreBoneScale();
    void UpdatePostBoneScale();
    static RpAtomic* DrawToonAtomic(RpAtomic* pAtomic, SToonData* pToonData);
    static RpAtomic* RenderItemAtomic(RpAtomic* pAtomic, CQelPLItem* pItem, CQelPLCharacter* pOwner);
    int StretchBoneIndex();
    float StretchAngle();
    void UpdateCharacterAtomicList();
    void UpdateMaterialSkinInfo();

    // Equipment: 0xFFFFFFFF registers a plain item, any other mask a costume that hides those body parts.
    int SetChangeEquipItem(CQelPLItem* pItem, int bAttach, unsigned int uiSlotFlags);
    int SetRemoveEquipItem(CQelPLItem* pItem, unsigned int uiSlotFlags);
    // What is registered now: the item with its attach switch and mask.
    struct SEquipRecord {
        CQelPLItem* pItem;
        int bAttach;
        unsigned int uiSlotFlags;
    };
    const std::vector<SEquipRecord>& GetEquipRecords() const { return m_vecEquip; }
    CQelPLEquipItem* GetEquipItem() const { return m_pEquipItem.get(); }

    std::uint32_t GetClass() const { return m_sParam.uiClass; }
    std::uint32_t GetGender() const { return m_sParam.uiGender; }
    std::int32_t IsAdult() const { return m_sParam.bIsAdult; }
    const SPLCharacterCreateParam& GetCreateParam() const { return m_sParam; }

    // The atomics' render callback: the character's looks go into the materials, then the atomic's own draws.
    CQelPLLinkEffect* GetLinkEffect() const { return m_pLinkEffect.get(); }
    static RpAtomic* RenderCallBack(RpAtomic* pAtomic);
    // The material render callback: hands the mesh to the pipe its material and the device call for.
    static void* fpRenderCB(void* pParam);

    // Every character's outline: non-zero draws none.
    static void SetSkipEdge(int bSkip) { m_SkipAdge = bSkip; }
    static int GetSkipEdge() { return m_SkipAdge; }
    static void SetSkipAnimUpdate(int bSkip) { m_SkipAnimUpdate = bSkip; }
    static void SetSkipSimpleMaterial(int bSkip) { m_SkipSimpleMaterial = bSkip; }
    static int GetSkipSimpleMaterial() { return m_SkipSimpleMaterial; }
    static inline int m_SkipAdge = 0;
    static inline int m_SkipAnimUpdate = 0;
    // Departure [far-away-pipe-skip-off-at-start]: off at start like the other
    // switches, so distant characters may take the flat pipe until a cinematic turns it on.
    static inline int m_SkipSimpleMaterial = 0;

private:
    // PrefetchUpdate's last step: the bone frames and the layer's poses.
    void PrefetchFramesAndPoses() const;
    const CQelPLCharacterProperty* CharProperty() const;
    // The clump's frame built again from the angles, scales and position.
    void RebuildFrame();
    void UpdateHierarchyMatrices();

    const CQelPLProperty* m_pProperty = nullptr;
    CQelPLResource* m_pResourceClump = nullptr;
    std::vector<SEntityAtomicData*> m_vecAtomicList;
    RpHAnimHierarchy* m_pBaseHierarchy = nullptr;
    int m_nNodeCount = 0;
    std::map<std::string, RwFrame*> m_mapFrame;
    const STypeBoneData* m_pTypeBoneData = nullptr;
    // Players of the two other races scale their own bones.
    std::unique_ptr<STypeBoneData> m_pOwnBoneData;

    SPLCharacterCreateParam m_sParam;
    int m_bVisible = 1;
    int m_bCreated = 0;
    unsigned int m_uiCurAnimKey = 2;
    float m_fAnimStart = 0.0f;
    int m_bAnimLoop = 0;
    // Seconds waited for the model; the pending animation starts that far in.
    float m_fPendingElapsed = 0.0f;

    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    RwV3d m_vScale{1.0f, 1.0f, 1.0f};
    float m_fAngleX = 0.0f;
    float m_fAngleY = 0.0f;

    CQelAnimLayer m_BaseAnimLayer;
    CQelInstanceAnimTable m_InstanceAnimTable;
    SPLBaseAnimPlayInfo m_sBaseAnimPlayInfo;
    RwV3d m_vStretchTarget{0.0f, 0.0f, 0.0f};
    char m_chStretchBoneName[32] = {};
    int m_bAnimUpdate = 0;
    float m_fAnimSpeed = 1.0f;
    float m_fAnimElapsed = 0.0f;
    float m_fAnimUpdateInterval = 0.001f;
    EBlendType m_eBlendType = BLEND_TWEEN;
    float m_fBlendTime = 0.1f;
    unsigned int m_uiAfterAnimEventRuns = 0;

    float m_fMaxExtent = 1.0f;
    RwSphere m_BSphere{};

    RwRGBA m_sHeadColor{255, 255, 255, 255};
    RwRGBA m_sSkinColor{255, 255, 255, 255};
    RwRGBA m_sColor{255, 255, 255, 255};
    unsigned char m_byAlpha = 255;
    RwRGBA m_sAddColor{0, 0, 0, 255};
    RwRGBA m_sInkColor{0, 0, 0, 255};
    float m_fInkThickness = 1.7f;
    SToonData m_ToonData;
    RwTexture* m_pToonTexture = nullptr;
    RwTexture* m_pEnvTexture = nullptr;
    int m_bSimpleMaterial = 0;
    int m_bPetrify = 0;

    std::vector<SEquipRecord> m_vecEquip;
    std::vector<unsigned int> m_vecLoopSound;
    std::vector<SAnimBoundEffect> m_vecAnimEffect;
    int m_bRunTimeAlpha = 0;
    // A non-player switches to translucent drawing while faded; true when it switched.
    bool SwitchRunTimeAlpha();
    // Stops what the base animation's events started, when another animation takes over.
    void ClearAnimBound();
    // The first worn item of the event's bone type that has the event's bone.
    CQelPLItem* FindEffectItem(const SEventVisualEffect& event) const;
    std::unique_ptr<CQelPLEquipItem> m_pEquipItem;
    std::unique_ptr<CQelPLLinkEffect> m_pLinkEffect;
    std::unique_ptr<CQelPLOccluderSlots> m_pOccluderSlots;
};
