// CQelSobActionSkill: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/QelSobActionSkill.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSobActionSkillAttr.h"

// Takes the slot and table index of an action skill from its creation message. The message then
// goes on to CQelSob, so the base handles it after these values are stored.
QEL_DEFINE_FREELIST(CQelSobActionSkill)

void CQelSobActionSkill::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSob::HandleEvents(msg);
}

void CQelSobActionSkill::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobActionSkillCreate*>(msg.pData);
    auto* attr = dynamic_cast<CQelSobActionSkillAttr*>(m_pSobAttr);
    m_bySlot = create.bySlot;
    // The cast gives null when the attributes are missing or of another type; the slot is stored
    // even then.
    if (attr)
        attr->m_uiTblidx = create.uiTblidx;
}
