// The core logic and its reused tick message.
#include "core/QelCoreLogic.h"

#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"

CQelCoreLogic* g_pCoreLogic = nullptr;
RWS::CMsg g_MsgTick;

namespace qelcorelogic_detail {

const RWS::SEventIdRow kCoreLogicEventIds[] = {QEL_CORE_LOGIC_EVENT_IDS(RWS_EVENT_ID_ROW)};

} // namespace qelcorelogic_detail

bool CQelCoreLogic::Create()
{
    RWS::RegisterMsgs(qelcorelogic_detail::kCoreLogicEventIds);
    return true;
}

void CQelCoreLogic::Destroy()
{
    RWS::UnRegisterMsgs(qelcorelogic_detail::kCoreLogicEventIds);
}

void CQelCoreLogic::Update(float elapsed)
{
    if (m_bUpdate != 1)
        return;
    m_fElapsedTime = elapsed;
    g_MsgTick.Id = g_EventUpdateTick.GetRegisteredMsgs();
    g_MsgTick.pData = &m_fElapsedTime;
    RWS::_SendMsg(g_MsgTick); // sends only when registered and linked
}
