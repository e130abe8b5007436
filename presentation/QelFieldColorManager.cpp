// CQelFieldColorManager: the field's colour bytes scaled to 0..1.
#include "presentation/QelFieldColorManager.h"

#include "core/RwsMsg.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"

CQelFieldColorManager::~CQelFieldColorManager()
{
    Destroy();
}

int CQelFieldColorManager::Create()
{
    if (!m_bCreated)
        LinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED, nullptr, 0x8000);
    m_bCreated = 1;
    return 1;
}

void CQelFieldColorManager::Update(float) {}

void CQelFieldColorManager::Destroy()
{
    if (m_bCreated)
        UnLinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED);
    m_bCreated = 0;
}

void CQelFieldColorManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr || !(msg.Id == NPEI_IS_ANOTHER_FIELD_CHANGED) || msg.pData == nullptr)
        return;
    const auto* pProp = static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    m_Color = RwRGBAReal{pProp->clrField[0] / 255.0f, pProp->clrField[1] / 255.0f, pProp->clrField[2] / 255.0f,
                         pProp->clrField[3] / 255.0f};
}
