// CQelSobQuestItem: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobQuestItem.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"

// Sets up a quest item's icon and name and takes its slot from the creation message. Creation and
// update messages are passed to the attribute, if there is one, and the base class sees every
// message last.
QEL_DEFINE_FREELIST(CQelSobQuestItem)

CQelSobQuestItem::CQelSobQuestItem() : CQelSobIconOwner(MakeIcon(EIcon::QuestItem)) {}

CQelSobQuestItem::~CQelSobQuestItem() = default;

int CQelSobQuestItem::Create()
{
    return CreateNamed("Sob_SlotQuestItem");
}

void CQelSobQuestItem::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    else if (msg.Id != nullptr && msg.Id == g_EventSobQuestItemUpdate && msg.pData && m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    CQelSob::HandleEvents(msg);
}

void CQelSobQuestItem::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobQuestItemCreate*>(msg.pData);
    m_bySlot = create.byPos;
    // The slot is stored and the attribute filled before the icon gets the message, so an icon
    // that asks the item finds the new values.
    if (m_pSobAttr)
        m_pSobAttr->HandleEvents(msg);
    m_pIcon->HandleEvents(msg);
}
