/*
 * Finishes its step when a message reports the awaited condition, and ignores messages without
 * data.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTLCondition.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "core/RwsMsg.h"

void CVyrTLCondition::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventTLCondition) {
        // Waiting for type 21 with parameter 5, a type 21 message carrying 7 changes nothing; for
        // other types iParam1 is not compared.
        const auto& met = *static_cast<const SQelEventTLCondition*>(msg.pData);
        if (met.uiCondType == m_uiType && (m_uiType != kQuestCleared || met.iParam1 == m_iParam))
            m_bFinish = true;
    } else if (msg.Id == g_EventDirectionNfy && m_uiType == kCheckPoint) {
        if (static_cast<const SQelEventDirectionNfy*>(msg.pData)->iType == 0)
            m_bFinish = true;
    }
}
