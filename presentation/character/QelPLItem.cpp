// The presentation item: what the equipment asks of it and reads back.
#include "presentation/character/QelPLItem.h"

#include "core/RwsDebugStream.h"
#include "presentation/character/QelPLItemProperty.h"

int CQelPLItem::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam != nullptr)
        m_iUpgradeGrade = static_cast<const SPLItemCreateParam*>(pParam)->byUpgrade;
    if (m_pProperty == nullptr)
        RWS_WARNING(false, "CQelPLItem::CreateScheduling - Property is null.");
    return 1;
}

int CQelPLItem::SetProperty(const CQelPLProperty* pProperty)
{
    if (pProperty == nullptr) {
        RWS_ASSERT(false, "pData Failed");
        return 0;
    }
    m_pProperty = pProperty;
    if (const CQelPLItemProperty* property = ItemProperty()) {
        m_eSlotType = property->m_eSlotType;
        m_bTraceEnable = property->m_bTraceEnable;
    }
    return 1;
}

const CQelPLItemProperty* CQelPLItem::ItemProperty() const
{
    return dynamic_cast<const CQelPLItemProperty*>(m_pProperty);
}

void CQelPLItem::CallSchedulingResource(CQelPLResource* pResource)
{
    if (pResource == nullptr) {
        RWS_ASSERT(false, "m_pResourceClump Failed");
        return;
    }
    m_bLoadComplete = 1;
    SetVisible(m_bVisible);
}

RwV3d CQelPLItem::GetAttachOffset() const
{
    const CQelPLItemProperty* property = ItemProperty();
    return property ? property->m_vAttachOffset : RwV3d{0.0f, 0.0f, 0.0f};
}

int CQelPLItem::SetAnimation(unsigned int uiAnimKey, float, int)
{
    if (!IsHaveAnimData())
        return 0;
    m_uiCurAnimKey = uiAnimKey;
    return 1;
}

int CQelPLItem::IsHaveAnimData() const
{
    const CQelPLItemProperty* property = ItemProperty();
    return property && !property->m_TypeAnimTable.GetTypeAnimMap().empty() ? 1 : 0;
}

void CQelPLItem::SetVisible(int bVisible)
{
    m_bVisible = bVisible;
    CQelPLAttach::SetVisible(bVisible);
}

int CQelPLItem::IsVisible(unsigned int uiCullFlags)
{
    return m_bVisible && CQelPLAttach::IsVisible(uiCullFlags);
}

void CQelPLItem::SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sColor.red = byRed;
    m_sColor.green = byGreen;
    m_sColor.blue = byBlue;
}
