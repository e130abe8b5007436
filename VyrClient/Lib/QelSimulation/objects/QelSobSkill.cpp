// CQelSobSkill: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/QelSobSkill.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"

// Fills a skill object from its creation message: owner and slot go into the object, table id,
// bonus type and record into its attribute. Every message then continues to CQelSob.
QEL_DEFINE_FREELIST(CQelSobSkill)

void CQelSobSkill::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSob::HandleEvents(msg);
}

void CQelSobSkill::CreateEventHandler(RWS::CMsg& msg)
{
    // The payload must be the skill form of the creation event; the cast does not check it.
    const auto& create = *static_cast<const SQelEventSobSkillCreate*>(msg.pData);
    auto* attr = dynamic_cast<CQelSobSkillAttr*>(m_pSobAttr);
    m_hOwnerSerialId = create.hOwnerSerialId;
    m_bySlot = create.bySlot;
    if (!attr)
        return;
    attr->m_uiTblidx = create.uiTblidx;
    attr->m_byRpBonusType = create.byRpBonusType;
    // An id without a record leaves the attribute's copy as it was.
    if (const sSKILL_TBLDAT* record = Logic_GetSkillDataFromTable(create.uiTblidx))
        attr->m_sSkillTbl = *record;
}
