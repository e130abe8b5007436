// CQelSobEventObject: updated every tick, never a target; its creation goes
// to the proxy that borrows the world's object.
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobEventObject.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobEventObjectProxy.h"

QEL_DEFINE_FREELIST(CQelSobEventObject)

CQelSobEventObject::CQelSobEventObject()
{
    m_uiFlags = 0x40001;
}

int CQelSobEventObject::Create()
{
    AdoptNewSobProxy<CQelSobEventObjectProxy>(0);
    if (!CQelSobActor::Create())
        return 0;
    SetClassName("Sob_EventObject");
    return 1;
}

void CQelSobEventObject::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id && msg.Id == g_EventSobCreate && m_pSobProxy)
        m_pSobProxy->HandleEvents(msg);
    CQelSobActor::HandleEvents(msg);
}
