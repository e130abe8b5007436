// CQelSobDynamicObject: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/QelSobDynamicObject.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobDynamicObjectAttr.h"

QEL_DEFINE_FREELIST(CQelSobDynamicObject)

CQelSobDynamicObject::CQelSobDynamicObject()
{
    // Set in the constructor, so the kind is already known when the manager calls Create on the
    // new object.
    m_uiAttrKindFlags = SLATTR_LIFE;
}

void CQelSobDynamicObject::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSobActor::HandleEvents(msg);
}

void CQelSobDynamicObject::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobDynamicObjectCreate*>(msg.pData);
    // The cast gives null when there is no attribute or it is of another kind. The table index is
    // then dropped, while the owner and the position are still taken.
    auto* attr = dynamic_cast<CQelSobDynamicObjectAttr*>(m_pSobAttr);
    m_hOwnerSerialId = create.hOwnerSerialId;
    if (attr)
        attr->m_uiTblidx = create.uiTblidx;
    SetPosition(&create.vLoc);
}
