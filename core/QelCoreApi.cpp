// One core frame: the queue filter message, due queued messages, the tick.
#include "core/QelCoreApi.h"

#include "core/QelCoreLogic.h"
#include "core/QelEventQueue.h"
#include "core/RwsMsg.h"

QEL_CORE_LOGIC_EVENT_IDS(RWS_EVENT_ID_DEFINE)
QEL_STAGE_EVENT_IDS(RWS_EVENT_ID_DEFINE)

namespace qelcoreapi_detail {

float g_fElapsedTime = 0.0f;

// Sending checks under the framework's lock that the id is registered and linked.
void SendIfLinked(RWS::CEventId& id, void* data)
{
    RWS::CMsg msg(id, data);
    RWS::_SendMsg(msg);
}

} // namespace qelcoreapi_detail

bool API_CoreInit()
{
    CQelEventQueue::Create();
    g_pCoreLogic = new CQelCoreLogic;
    g_pCoreLogic->Create();
    return true;
}

void API_CoreUpdate(float elapsed)
{
    qelcoreapi_detail::SendIfLinked(g_EventQueueProcessFilter, nullptr);
    CQelEventQueue::GetInstance()->Process(elapsed);
    if (g_pCoreLogic)
        g_pCoreLogic->Update(elapsed);
}

void API_CoreTerminate()
{
    if (g_pCoreLogic) {
        g_pCoreLogic->Destroy();
        delete g_pCoreLogic;
        g_pCoreLogic = nullptr;
    }
    CQelEventQueue::Destroy();
}

void API_CoreToggleFullScreenNotify(bool fullScreen)
{
    qelcoreapi_detail::SendIfLinked(g_EventToggleFullScreen, &fullScreen);
}

void g_SetElapsedTime(float elapsed)
{
    qelcoreapi_detail::g_fElapsedTime = elapsed;
}

float g_GetElapsedTime()
{
    return qelcoreapi_detail::g_fElapsedTime;
}
