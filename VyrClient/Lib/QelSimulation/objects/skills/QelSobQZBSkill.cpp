// CQelSobQZBSkill: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobQZBSkill.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobQZBSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/QZBSetTable.h"

// Fills a skill object from its creation message and gives its icon the same message. HandleEvents
// runs that step first and then passes the message on to CQelSob, whatever its id.
QEL_DEFINE_FREELIST(CQelSobQZBSkill)

CQelSobQZBSkill::CQelSobQZBSkill() : CQelSobIconOwner(MakeIcon(EIcon::QZBSkill)) {}

CQelSobQZBSkill::~CQelSobQZBSkill() = default;

int CQelSobQZBSkill::Create()
{
    return CreateNamed("Sob_SlotQZBSkill");
}

void CQelSobQZBSkill::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSob::HandleEvents(msg);
}

void CQelSobQZBSkill::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobQZBSkillCreate*>(msg.pData);
    auto* attr = dynamic_cast<CQelSobQZBSkillAttr*>(m_pSobAttr);
    m_hOwnerSerialId = create.hOwnerSerialId;
    m_bySlot = create.bySlot;
    if (attr) {
        attr->m_uiTblidx = create.uiTblidx;
        // A missing record leaves a null pointer in the attribute beside the index that was asked
        // for, and the assert reports that index.
        attr->m_pQZBSetTbl = SLFindTableRecord<sQZB_SET_TBLDAT>(CTableContainer::TABLE_QZB_SET, create.uiTblidx);
        RWS_ASSERT(attr->m_pQZBSetTbl, "QZBSkill table is null (" << create.uiTblidx << ")");
    }
    // The icon comes last, when owner, slot and attribute are already set.
    m_pIcon->HandleEvents(msg);
}
