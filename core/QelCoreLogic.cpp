// The core logic and its reused tick message.
#include "core/QelCoreLogic.h"

#include "core/QelCoreApi.h"
#include "core/RwsEventHandler.h"

CQelCoreLogic* g_pCoreLogic = nullptr;
RWS::CMsg g_MsgTick;

bool CQelCoreLogic::Create()
{
    RWS::CEventHandler::RegisterMsg(g_EventUpdateTick, "g_EventUpdateTickStr", "float");
    RWS::CEventHandler::RegisterMsg(g_EventQueueProcessFilter, "g_EventQueueProcessFilterStr",
                                    "EventQueueProcessFilterStr");
    RWS::CEventHandler::RegisterMsg(g_EventToggleFullScreen, "g_EventToggleFullScreen", "bool");
    return true;
}

void CQelCoreLogic::Destroy()
{
    RWS::CEventHandler::UnRegisterMsg(g_EventUpdateTick);
    RWS::CEventHandler::UnRegisterMsg(g_EventQueueProcessFilter);
    RWS::CEventHandler::UnRegisterMsg(g_EventToggleFullScreen);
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
