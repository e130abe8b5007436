// CQelWorldBGMManager: keeps the field's music ids.
#include "presentation/QelWorldBGMManager.h"

#include <algorithm>

#include "core/RwsMsg.h"
#include "presentation/core/QelFieldProp.h"
#include "presentation/core/QelPLEvent.h"

// Keeps seven ids copied from the latest field-change message, which the constructor links and the
// destructor unlinks; until one arrives with data they stay at -1.
CQelWorldBGMManager* g_pQelWorldBGMManager = nullptr;

CQelWorldBGMManager::CQelWorldBGMManager()
{
    LinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED, nullptr, 0x8000);
}

CQelWorldBGMManager::~CQelWorldBGMManager()
{
    UnLinkMsg(NPEI_IS_ANOTHER_FIELD_CHANGED);
}

void CQelWorldBGMManager::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr || !(msg.Id == NPEI_IS_ANOTHER_FIELD_CHANGED) || msg.pData == nullptr)
        return;
    const auto* pProp = static_cast<const sQEL_FIELD_PROP*>(msg.pData);
    m_iBGM[0] = pProp->m_iBgmId;
    m_iBGM[1] = pProp->m_iEnvSoundId;
    // Slots 0 and 1 are taken above, so the shared ids start at 2 and at most five fit.
    std::copy(std::begin(pProp->m_aiShareBgmId), std::end(pProp->m_aiShareBgmId), m_iBGM.begin() + 2);
}
