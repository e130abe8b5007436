// CQelSobActionSkill: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionSkill.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobActionSkillAttr.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/ActionTable.h"

QEL_DEFINE_FREELIST(CQelSobActionSkill)

CQelSobActionSkill::CQelSobActionSkill() : CQelSobIconOwner(MakeIcon(EIcon::ActionSkill)) {}

CQelSobActionSkill::~CQelSobActionSkill() = default;

int CQelSobActionSkill::Create()
{
    return CreateNamed("Sob_SlotActionSkill");
}

// The creation is read before the base sees the same message, so the slot and the attribute are
// already filled in by then.
void CQelSobActionSkill::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSob::HandleEvents(msg);
}

// The payload is cast unchecked; HandleEvents has made sure that it is there and that the id is
// the creation's. The slot is kept even when the attribute is of another kind.
void CQelSobActionSkill::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobActionSkillCreate*>(msg.pData);
    auto* attr = dynamic_cast<CQelSobActionSkillAttr*>(m_pSobAttr);
    m_bySlot = create.bySlot;
    if (attr) {
        attr->m_uiTblidx = create.uiTblidx;
        // The id stays stored when the table has no such record; the record pointer is then null
        // and the assert reports the id.
        attr->m_pActionTbl = SLFindTableRecord<sACTION_TBLDAT>(CTableContainer::TABLE_ACTION, create.uiTblidx);
        RWS_ASSERT(attr->m_pActionTbl, "ActionSkill table is null (" << create.uiTblidx << ")");
    }
    // Passed on last, so whatever the icon reads of the attribute is already set.
    m_pIcon->HandleEvents(msg);
}
