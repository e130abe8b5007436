// CQelSobQuestItem: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/QelSobQuestItem.h"

#include "VyrClient/Lib/QelSimulation/QelSobQuestItemIcon.h"

#include "VyrClient/Lib/QelSimulation/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSobQuestItemAttr.h"

// Pairs a quest item with the icon it owns from construction until Destroy. A creation message
// sets slot, table id and count and then goes to the icon; a later update message changes only the
// count. Both are handed to the base class afterwards.
QEL_DEFINE_FREELIST(CQelSobQuestItem)

CQelSobQuestItem::CQelSobQuestItem() : m_pIcon(std::make_unique<CQelSobQuestItemIcon>())
{
    m_pIcon->SetSobObj(this);
}

// The icon type is complete here, as its owning pointer needs in order to delete it.
CQelSobQuestItem::~CQelSobQuestItem() = default;

int CQelSobQuestItem::Create()
{
    SetClassName("Sob_SlotQuestItem");
    // A failed base creation returns before the icon is touched.
    if (!CQelSob::Create())
        return 0;
    m_pIcon->Create();
    m_pIcon->PostCreate();
    return 1;
}

void CQelSobQuestItem::Destroy()
{
    if (m_pIcon) {
        m_pIcon->Destroy();
        m_pIcon.reset();
    }
    CQelSob::Destroy();
}

void CQelSobQuestItem::Update(float elapsed)
{
    if (m_pIcon)
        m_pIcon->Update(elapsed);
}

CQelSobIcon* CQelSobQuestItem::GetIcon() const
{
    return m_pIcon.get();
}

void CQelSobQuestItem::HandleEvents(RWS::CMsg& msg)
{
    // The update branch writes the count straight into the attributes and does not notify the
    // icon; without a matching attribute object the new count is dropped.
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    else if (msg.Id != nullptr && msg.Id == g_EventSobQuestItemUpdate && msg.pData)
        if (auto* attr = dynamic_cast<CQelSobQuestItemAttr*>(m_pSobAttr))
            attr->m_byCount = static_cast<const SQelEventSobQuestItemUpdate*>(msg.pData)->byCount;
    CQelSob::HandleEvents(msg);
}

void CQelSobQuestItem::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobQuestItemCreate*>(msg.pData);
    auto* attr = dynamic_cast<CQelSobQuestItemAttr*>(m_pSobAttr);
    m_bySlot = create.byPos;
    if (attr) {
        attr->m_uiTblidx = create.uiTblidx;
        attr->m_byCount = create.byCount;
    }
    m_pIcon->HandleEvents(msg);
}
