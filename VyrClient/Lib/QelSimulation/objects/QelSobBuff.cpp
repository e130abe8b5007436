// CQelSobBuff: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/QelSobBuff.h"

#include "VyrClient/Lib/QelSimulation/objects/icons/QelSobBuffIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"

QEL_DEFINE_FREELIST(CQelSobBuff)

CQelSobBuff::CQelSobBuff() : CQelSobIconOwner(std::make_unique<CQelSobBuffIcon>()) {}

CQelSobBuff::~CQelSobBuff() = default;

int CQelSobBuff::Create()
{
    // CreateNamed makes the icon's Create and PostCreate run after the buff's own, and returns 0
    // if the buff itself fails.
    return CreateNamed("Sob_SlotBuff");
}

void CQelSobBuff::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSob::HandleEvents(msg);
}

void CQelSobBuff::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobBuffCreate*>(msg.pData);
    m_byBuffIndex = create.byBuffIndex;
    m_bySourceType = create.bySourceType;
    m_uiSourceTblidx = create.uiSourceTblidx;
    // The icon takes the same message once the buff's fields are set. Destroy resets m_pIcon, so
    // the creation message has to come before Destroy.
    m_pIcon->HandleEvents(msg);
}
