// CQelSobWorldItem: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/QelSobWorldItem.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"

// Takes a dropped item's kind and position from its creation message before CQelSobActor handles
// the same message.
QEL_DEFINE_FREELIST(CQelSobWorldItem)

void CQelSobWorldItem::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSobActor::HandleEvents(msg);
}

void CQelSobWorldItem::CreateEventHandler(RWS::CMsg& msg)
{
    // The cast is unchecked, so the creation message must carry the world item's own payload type.
    const auto& create = *static_cast<const SQelEventSobWorldItemCreate*>(msg.pData);
    m_iDropKind = create.iDropKind;
    SetPosition(&create.vLoc);
}
