// CQelSobDynamicObject: it stands on the ground, takes its records and its
// owner, and follows the states the server gives it.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobDynamicObject.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobDynamicObjectProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"
#include "presentation/core/QelPLEvent.h"

// Follows a server-placed object from its creation message through its later state changes.
// Creation puts it on the ground, sets both state fields alike and passes the message to the
// attributes and then the proxy, whose direction it takes over. A state message shifts the current
// state into the previous one before the proxy hears of it. Whatever the message, the base actor
// handles it last.
QEL_DEFINE_FREELIST(CQelSobDynamicObject)

CQelSobDynamicObject::CQelSobDynamicObject()
{
    // Updated every frame, and one may talk to it.
    m_uiFlags = 0x10001;
    m_uiAttrKindFlags = SLATTR_LIFE;
}

int CQelSobDynamicObject::Create()
{
    if (!CQelSobActor::Create())
        return 0;
    AdoptNewSobProxy<CQelSobDynamicObjectProxy>(0);
    SetClassName("Sob_DynamicObject");
    return 1;
}

void CQelSobDynamicObject::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData) {
        CreateEventHandler(msg);
    } else if (msg.Id != nullptr && msg.Id == g_EventDynamicObjectUpdateState && msg.pData) {
        // The states are shifted before the proxy is called, so GetState and GetPrevState already
        // give the new pair there: in state 1, an update to 2 leaves 2 and 1. A null pState
        // changes neither, but the proxy still gets the message.
        const auto& update = *static_cast<const SQelEventDynamicObjectUpdateState*>(msg.pData);
        if (update.pState) {
            m_byPrevState = m_byState;
            m_byState = *reinterpret_cast<const std::uint8_t*>(update.pState);
        }
        if (m_pSobProxy)
            m_pSobProxy->HandleEvents(msg);
    } else if (msg.Id != nullptr && msg.Id == g_EventAnimEnd && m_pSobProxy) {
        m_pSobProxy->HandleEvents(msg);
    }
    CQelSobActor::HandleEvents(msg);
}

void CQelSobDynamicObject::CreateEventHandler(RWS::CMsg& msg)
{
    auto& create = *static_cast<SQelEventSobDynamicObjectCreate*>(msg.pData);
    // The server's own height stands if no ground is found. The payload itself is corrected, so
    // the attributes, the proxy and the base handler all read the grounded point.
    float ground = create.vLoc.y;
    if (Logic_GetWorldHeight(&create.vLoc, ground, nullptr))
        create.vLoc.y = ground;
    m_byState = m_byPrevState = create.byState;
    if (m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    if (m_pSobProxy) {
        m_pSobProxy->HandleEvents(msg);
        // Read back only after the proxy has handled the creation message.
        const RwV3d dir = m_pSobProxy->GetDirection();
        SetDirection(&dir);
    }
    m_hOwnerSerialId = create.hOwnerSerialId;
    SetPosition(&create.vLoc);
}

void CQelSobDynamicObject::SetDirection(const RwV3d* dir)
{
    if (dir)
        m_vDir = *dir;
}
