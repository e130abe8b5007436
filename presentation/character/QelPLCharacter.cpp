// The presentation character: what it keeps until its model arrives, and
// what the simulation reads back from it.
#include "presentation/character/QelPLCharacter.h"

#include <algorithm>
#include <cmath>

#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelPLGlobal.h"

int CQelPLCharacter::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr) {
        RWS_ASSERT(false, "NULL Param");
        return 0;
    }
    m_sParam = *static_cast<const SPLCharacterCreateParam*>(pParam);
    m_sParam.pPos = nullptr;
    if (pParam->pPos)
        m_vPos = *pParam->pPos;
    SetSerialID(m_sParam.uiSerialId);
    if (CQelPLGlobal::m_pRpWorld == nullptr)
        RWS_ASSERT(false, "CQelPLGlobal::m_pRpWorld Failed");
    return 1;
}

int CQelPLCharacter::SetProperty(const CQelPLProperty* pProperty)
{
    if (pProperty == nullptr) {
        RWS_ASSERT(false, "pData Failed");
        return 0;
    }
    m_pProperty = pProperty;
    return 1;
}

const CQelPLCharacterProperty* CQelPLCharacter::CharProperty() const
{
    return dynamic_cast<const CQelPLCharacterProperty*>(m_pProperty);
}

void CQelPLCharacter::CallSchedulingResource(CQelPLResource* pResource)
{
    if (pResource == nullptr) {
        RWS_ASSERT(false, "m_pResourceClump Failed");
        return;
    }
    m_bCreated = 1;
    SetVisible(m_bVisible);
}

void CQelPLCharacter::SetPosition(const RwV3d* pPos)
{
    if (pPos)
        m_vPos = *pPos;
}

void CQelPLCharacter::SetDirection(const RwV3d* pDir)
{
    if (pDir == nullptr || !m_bCreated)
        return;
    const float length = std::sqrt(pDir->x * pDir->x + pDir->y * pDir->y + pDir->z * pDir->z);
    if (length <= 0.0f)
        return;
    m_fAngleY += std::atan2(pDir->x, pDir->z) * 57.295776f;
    m_fAngleX += std::asin(-pDir->y / length) * 57.295776f;
}

RwV3d CQelPLCharacter::GetDirection()
{
    constexpr float kDegToRad = 0.017453292f;
    const float pitch = m_fAngleX * kDegToRad;
    const float yaw = m_fAngleY * kDegToRad;
    return RwV3d{std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

void CQelPLCharacter::SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sColor = RwRGBA{byRed, byGreen, byBlue, 255};
}

void CQelPLCharacter::SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sAddColor = RwRGBA{byRed, byGreen, byBlue, 255};
}

void CQelPLCharacter::SetInkColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sInkColor = RwRGBA{byRed, byGreen, byBlue, 255};
}

void CQelPLCharacter::SetVisible(int bVisible)
{
    m_bVisible = bVisible;
    CQelPLAttach::SetVisible(bVisible);
}

int CQelPLCharacter::IsVisible(unsigned int uiCullFlags)
{
    return m_bVisible && CQelPLAttach::IsVisible(uiCullFlags);
}

bool CQelPLCharacter::SetBaseAnimation(unsigned int uiAnimKey, float fStartTime, int bLoop)
{
    m_uiCurAnimKey = uiAnimKey;
    m_fAnimStart = fStartTime;
    // The idle loop always loops.
    m_bAnimLoop = uiAnimKey == 2 && !m_bCreated ? 1 : bLoop;
    m_bAnimEnd = 0;
    return true;
}

int CQelPLCharacter::SetBlend(EBlendType eType, float fStartWeight, float fBlendTime)
{
    (void)fStartWeight;
    m_eBlendType = eType;
    m_fBlendTime = fBlendTime;
    return 1;
}

int CQelPLCharacter::IsExistAnim(unsigned int uiAnimKey)
{
    (void)uiAnimKey;
    // The animations are the property's table; no table, no animation.
    return 0;
}

RwMatrix* CQelPLCharacter::GetBoneMatrix(const char* pBoneName)
{
    (void)pBoneName;
    return nullptr; // no bones before the model
}

RwFrame* CQelPLCharacter::GetBoneByName(const char* pBoneName)
{
    (void)pBoneName;
    return nullptr;
}

float CQelPLCharacter::GetWidth()
{
    const CQelPLCharacterProperty* property = CharProperty();
    return property ? (property->m_bboxAnim.sup.x - property->m_bboxAnim.inf.x) * m_fScale : 0.0f;
}

float CQelPLCharacter::GetHeight()
{
    const CQelPLCharacterProperty* property = CharProperty();
    return property ? (property->m_bboxAnim.sup.y - property->m_bboxAnim.inf.y) * m_fScale : 0.0f;
}

float CQelPLCharacter::GetAlphaDistance()
{
    const CQelPLCharacterProperty* property = CharProperty();
    const float fade = property ? property->m_fAlphaDist : 0.0f;
    return fade != 0.0f ? fade : GetHeight() * 1.5f;
}

float CQelPLCharacter::GetDepth()
{
    const CQelPLCharacterProperty* property = CharProperty();
    return property ? (property->m_bboxAnim.sup.z - property->m_bboxAnim.inf.z) * m_fScale : 0.0f;
}

int CQelPLCharacter::IsApplyGroundPitchAngle()
{
    return m_pProperty && (m_pProperty->GetFlag() & 0x1) ? 1 : 0;
}

int CQelPLCharacter::SetChangeEquipItem(CQelPLItem* pItem, int bAttach, unsigned int uiSlotFlags)
{
    if (pItem == nullptr)
        return 0;
    m_vecEquip.push_back(SEquipRecord{pItem, bAttach, uiSlotFlags});
    return 1;
}

int CQelPLCharacter::SetRemoveEquipItem(CQelPLItem* pItem, unsigned int uiSlotFlags)
{
    (void)uiSlotFlags;
    std::erase_if(m_vecEquip, [pItem](const SEquipRecord& record) { return record.pItem == pItem; });
    return 1;
}
