/*
 * Moves an action's id to and from the "taid" property and ties its type record to the entity's.
 */
#include "QelLib/Shared/QelTrigger/QelTSAction.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CQelTSAction::s_RTTI("CQelTSAction", &CQelTSEntity::s_RTTI);

void CQelTSAction::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "taid", m_byActionId);
}

void CQelTSAction::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWriteInt(properties, "taid", m_byActionId);
}
