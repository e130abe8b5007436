// CQelSobItem: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/QelSobItem.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSobItemAttr.h"

// A creation message fills the item and its attribute object before the base class handles the
// same message; other messages go straight to the base. The parent pointer stored then is what
// later tells which slot the holding bag occupies.
QEL_DEFINE_FREELIST(CQelSobItem)

void CQelSobItem::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSob::HandleEvents(msg);
}

void CQelSobItem::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobItemCreate*>(msg.pData);
    auto* attr = dynamic_cast<CQelSobItemAttr*>(m_pSobAttr);
    m_byPlace = create.byPlace;
    m_bySlot = create.bySlot;
    m_pParentItem = static_cast<CQelSob*>(create.pParentSobObj);
    if (attr) {
        attr->m_uiTblidx = create.uiTblidx;
        attr->m_sOptionSet = create.sOptionSet;
        attr->m_byStackCount = create.byStackCount;
        attr->m_byDurability = create.byDurability;
    }
}

std::uint8_t CQelSobItem::GetParentItemSlotIdx() const
{
    // The cast gives null for a missing parent and for one that is not an item, so 0 can also mean
    // a bag in slot 0.
    const auto* parent = dynamic_cast<const CQelSobItem*>(m_pParentItem);
    return parent ? parent->GetItemSlotIdx() : 0;
}
