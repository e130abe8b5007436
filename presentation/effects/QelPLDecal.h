// CQelPLDecal: the base of decals; its allocation functions take the
// entries of the decal pool for every decal class.
#pragma once

#include <cstddef>
#include <string>

#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLPlaced.h"

// What a decal is made from.
struct SPLDecalParam : public _SPLEntityCreateParam {
    std::string strTexture;
    std::string strTexturePath;
    float fSize = 0.0f;
    RwV3d vSize{0.0f, 1.0f, 0.0f};
    float fScale = 1.0f;
    // Compared with the squared distance to the camera.
    float fVisibleDistance = 0.0f;
    float fYOffset = 0.0f;
    // The texture address mode.
    int iAddressMode = 3;
    unsigned int uiDecalFlags = 0;
    int bLast = 0;
};

// A texture scroll: direction, speed and the largest offset (0 for none).
struct SQelPrtStdEmitterPrtUVAnim {
    RwV3d vDir{1.0f, 0.0f, 0.0f};
    float fSpeed = 0.0f;
    float fMaxOffset = 0.0f;
};

// The engine's blend function numbers that decals use.
enum : int {
    QEL_BLEND_SRCALPHA = 5,
    QEL_BLEND_INVSRCALPHA = 6,
};

class CQelPLDecal : public CQelPLPlaced<CQelPLAttach>
{
public:
    // Sized for the largest decal class; a larger one gets no entry.
    static constexpr std::size_t kEntrySize = 512;

    static void* operator new(std::size_t size) noexcept
    {
        return size > kEntrySize ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_WORLD_DECAL);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_WORLD_DECAL, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        if (pParam == nullptr)
            return 1;
        SetPosition(pParam->pPos);
        const auto* pDecal = static_cast<const SPLDecalParam*>(pParam);
        m_strTexture = pDecal->strTexture;
        m_vSize = pDecal->vSize;
        m_iAddressMode = pDecal->iAddressMode;
        m_uiDecalFlags = pDecal->uiDecalFlags;
        return 1;
    }
    void SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue) override
    {
        m_byColor[0] = byRed;
        m_byColor[1] = byGreen;
        m_byColor[2] = byBlue;
    }
    void SetAlpha(unsigned char byAlpha) override { m_byColor[3] = byAlpha; }
    void SetAlphaBlend(int bOn, int iSrcBlend, int iDestBlend)
    {
        m_bAlphaBlend = bOn;
        m_iSrcBlend = iSrcBlend;
        m_iDestBlend = iDestBlend;
    }
    // The animations a decal may run; each sets its bit in the decal flags. A time of 0 sets nothing.
    static constexpr unsigned int kRotateAction = 0x8;
    static constexpr unsigned int kSizeAction = 0x10;
    static constexpr unsigned int kUVAnimAction = 0x8000;
    void Set2DRoateAction(float fAngle, float fTime)
    {
        if (fTime == 0.0f)
            return;
        m_fRotateAngle = fAngle;
        m_fRotateTime = fTime;
        m_fRotateSpeed = fAngle / fTime;
        m_uiDecalFlags |= kRotateAction;
    }
    void SetSizeAction(float fStart, float fEnd, float fTime)
    {
        if (fTime == 0.0f)
            return;
        m_fBaseScale = fStart;
        m_fEndScale = fEnd;
        m_fScaleTime = fTime;
        m_uiDecalFlags |= kSizeAction;
    }
    // The scroll runs in the texture's plane: the direction's x and z, normalised.
    void SetUVAnimAction(const SQelPrtStdEmitterPrtUVAnim& sAnim);
    const SQelPrtStdEmitterPrtUVAnim& GetUVChunk() const { return m_sUVAnim; }
    void GetRotateActionValue(float& fAngle, float& fTime) const
    {
        fAngle = m_fRotateAngle;
        fTime = m_fRotateTime;
    }
    void GetScaleActionValue(float& fStart, float& fEnd, float& fTime) const
    {
        fStart = m_fBaseScale;
        fEnd = m_fEndScale;
        fTime = m_fScaleTime;
    }
    float GetRotateSpeed() const { return m_fRotateSpeed; }

    // Width and depth; the height stays.
    virtual void SetSize(float fX, float fZ)
    {
        m_vSize.x = fX;
        m_vSize.z = fZ;
    }
    virtual const RwV3d& GetSize() const { return m_vSize; }
    const std::string& GetTextureName() const { return m_strTexture; }
    int GetAddressMode() const { return m_iAddressMode; }
    unsigned int GetDecalFlags() const { return m_uiDecalFlags; }
    const unsigned char* GetColor() const { return m_byColor; }
    int IsAlphaBlend() const { return m_bAlphaBlend; }

private:
    std::string m_strTexture;
    RwV3d m_vSize{0.0f, 1.0f, 0.0f};
    int m_iAddressMode = 3;
    unsigned int m_uiDecalFlags = 0;
    unsigned char m_byColor[4] = {255, 255, 255, 255};
    int m_bAlphaBlend = 0;
    int m_iSrcBlend = 0;
    int m_iDestBlend = 0;
    float m_fRotateSpeed = 0.0f;
    float m_fRotateAngle = 0.0f;
    float m_fRotateTime = 0.0f;
    float m_fBaseScale = 0.0f;
    float m_fEndScale = 0.0f;
    float m_fScaleTime = 0.0f;
    SQelPrtStdEmitterPrtUVAnim m_sUVAnim;
};
