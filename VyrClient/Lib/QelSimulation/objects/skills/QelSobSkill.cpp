// CQelSobSkill: its pool and what it hands its attribute and icon.
#include "VyrClient/Lib/QelSimulation/objects/skills/QelSobSkill.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"

// Takes owner and slot from the creation message and shares that message with the attribute and
// the icon. Later upgrade and bonus messages change the attribute alone. A message without id or
// data is dropped, and nothing is passed to the base class.
QEL_DEFINE_FREELIST(CQelSobSkill)

CQelSobSkill::CQelSobSkill() : CQelSobIconOwner(MakeIcon(EIcon::Skill)) {}

CQelSobSkill::~CQelSobSkill() = default;

int CQelSobSkill::Create()
{
    return CreateNamed("Sob_SlotSkill");
}

void CQelSobSkill::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobCreate) {
        const auto& create = *static_cast<const SQelEventSobSkillCreate*>(msg.pData);
        m_hOwnerSerialId = create.hOwnerSerialId;
        if (m_pSobAttr)
            m_pSobAttr->HandleEvents(msg);
        // Set before the icon gets the message, and after the attribute has taken its share of it.
        m_bySlot = create.bySlot;
        if (m_pIcon)
            m_pIcon->HandleEvents(msg);
    } else if (msg.Id == g_EventSobSkillUpgrade || msg.Id == g_EventRpBonusSetupRes) {
        if (m_pSobAttr)
            m_pSobAttr->HandleEvents(msg);
    }
}
