// CQelPLCharacter: a character model. Its drawing belongs to the layer that owns it; this is
// what the scene manager and the simulation's character proxy need of it. Until its model
// arrives the character only keeps what it is told.
#pragma once

#include "presentation/core/QelPLAttach.h"
#include <cstddef>
#include <cstdint>
#include <vector>
#include "engine/types/RwRGBA.h"
#include "presentation/core/QelAnimLayer.h"
#include "presentation/core/QelPLEntityFreeList.h"

class CQelPLCharacterProperty;
class CQelPLItem;
class CQelPLResource;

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

class CQelPLCharacter : public CQelPLAttach
{
public:
    CQelPLCharacter()
    {
        m_uiClassType = PLENTITY_CHARACTER;
        m_uiLayer = 4;
        m_uiFlags = 0x88;
    }

    // Entries of the pool of key PLENTITY_CHARACTER; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLCharacter) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_CHARACTER);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_CHARACTER, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override;
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    // The model has arrived: what was kept is applied.
    void CallSchedulingResource(CQelPLResource* pResource) override;
    int IsSchedulingLoadingComplete() override { return m_bCreated; }

    void SetPosition(const RwV3d* pPos) override;
    RwV3d GetPosition() override { return m_vPos; }
    void SetDirection(const RwV3d* pDir) override;
    RwV3d GetDirection() override;
    void SetAngleX(float fAngle) { m_fAngleX = fAngle; }
    void SetAngleY(float fAngle) { m_fAngleY = fAngle; }
    float GetAngleX() const { return m_fAngleX; }
    float GetAngleY() const { return m_fAngleY; }
    void SetScale(float fScale) override { m_fScale = fScale; }
    float GetScale() override { return m_fScale; }
    void SetAlpha(unsigned char byAlpha) override { m_byAlpha = byAlpha; }
    unsigned char GetAlpha() const { return m_byAlpha; }
    void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    void SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override;
    RwRGBA GetColor() const { return m_sColor; }
    RwRGBA GetAddColor() const { return m_sAddColor; }
    void SetInkThickness(float fThickness) { m_fInkThickness = fThickness; }
    float GetInkThickness() const { return m_fInkThickness; }
    void SetInkColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue);
    RwRGBA GetInkColor() const { return m_sInkColor; }
    void SetVisible(int bVisible) override;
    // Whether the character shows (before its model arrives: what it was told).
    int IsVisible(unsigned int uiCullFlags = 0) override;
    void SetPetrifyMaterial(int bOn) { m_bPetrify = bOn; }
    int IsPetrifyMaterial() const { return m_bPetrify; }

    bool SetBaseAnimation(unsigned int uiAnimKey, float fStartTime = 0.0f, int bLoop = 1);
    unsigned int GetCurBaseAnimKey() const { return m_uiCurAnimKey; }
    int GetBaseAnimLoop() const { return m_bAnimLoop; }
    float GetBaseAnimStartTime() const { return m_fAnimStart; }
    int GetBaseCurrentAnimEnd() const { return m_bAnimEnd; }
    int SetBlend(EBlendType eType, float fStartWeight, float fBlendTime);
    float GetBlendTime() const { return m_fBlendTime; }
    EBlendType GetBlendType() const { return m_eBlendType; }
    int IsExistAnim(unsigned int uiAnimKey);
    void SetAnimSpeed(float fSpeed) { m_fAnimSpeed = fSpeed; }
    float GetAnimSpeed() const { return m_fAnimSpeed; }
    // Fires the rest of the current animation's events at once.
    void OnAfterAnimEventRun() { ++m_uiAfterAnimEventRuns; }
    unsigned int GetAfterAnimEventRuns() const { return m_uiAfterAnimEventRuns; }

    RwMatrix* GetBoneMatrix(const char* pBoneName) override;
    RwFrame* GetBoneByName(const char* pBoneName);
    float GetWidth();
    float GetHeight();
    // The property's fade distance, or 1.5 times the height when it gives none.
    float GetAlphaDistance();
    float GetDepth();
    float GetBaseScale() { return 1.0f; }
    int IsApplyGroundPitchAngle();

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

    std::uint32_t GetClass() const { return m_sParam.uiClass; }
    std::uint32_t GetGender() const { return m_sParam.uiGender; }
    std::int32_t IsAdult() const { return m_sParam.bIsAdult; }
    const SPLCharacterCreateParam& GetCreateParam() const { return m_sParam; }

    // Every character's outline: non-zero draws none.
    static void SetSkipEdge(int bSkip) { m_SkipAdge = bSkip; }
    static int GetSkipEdge() { return m_SkipAdge; }
    static inline int m_SkipAdge = 0;

private:
    const CQelPLProperty* m_pProperty = nullptr;
    const CQelPLCharacterProperty* CharProperty() const;

    SPLCharacterCreateParam m_sParam;
    int m_bCreated = 0;
    int m_bVisible = 1;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    float m_fAngleX = 0.0f;
    float m_fAngleY = 0.0f;
    float m_fScale = 1.0f;
    unsigned char m_byAlpha = 255;
    RwRGBA m_sColor{255, 255, 255, 255};
    RwRGBA m_sAddColor{0, 0, 0, 255};
    RwRGBA m_sInkColor{0, 0, 0, 255};
    float m_fInkThickness = 1.7f;
    int m_bPetrify = 0;
    unsigned int m_uiCurAnimKey = 2;
    float m_fAnimStart = 0.0f;
    int m_bAnimLoop = 0;
    int m_bAnimEnd = 0;
    EBlendType m_eBlendType = BLEND_TWEEN;
    float m_fBlendTime = 0.1f;
    float m_fAnimSpeed = 1.0f;
    unsigned int m_uiAfterAnimEventRuns = 0;
    std::vector<SEquipRecord> m_vecEquip;
};
