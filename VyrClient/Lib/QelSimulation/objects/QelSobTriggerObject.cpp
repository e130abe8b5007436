// CQelSobTriggerObject: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/QelSobTriggerObject.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobTriggerObjectAttr.h"

// Sets up a trigger object from its creation message and keeps the latest main and sub state sent
// to it. Both messages are read here first and then passed on to CQelSobActor, as is every other
// message.
QEL_DEFINE_FREELIST(CQelSobTriggerObject)

CQelSobTriggerObject::CQelSobTriggerObject()
{
    m_uiFlags = 0x18001;
    m_uiAttrKindFlags = SLATTR_LIFE;
}

void CQelSobTriggerObject::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    // States are stored before the base sees the message, so base code handling it already finds
    // the new ones.
    if (msg.Id != nullptr && msg.Id == g_EventTObjectUpdateState && msg.pData) {
        const auto& state = *static_cast<const SQelEventTObjectUpdateState*>(msg.pData);
        m_byMainState = state.byMainState;
        m_bySubState = state.bySubState;
    }
    CQelSobActor::HandleEvents(msg);
}

void CQelSobTriggerObject::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobTriggerObjectCreate*>(msg.pData);
    auto* attr = dynamic_cast<CQelSobTriggerObjectAttr*>(m_pSobAttr);
    if (attr) {
        attr->m_uiTblidx = create.uiTblidx;
        attr->m_pTriggerObjTbl = create.pRecord;
    }
    // Placed even when the attribute is missing or of another class.
    SetPosition(&create.vLoc);
}
