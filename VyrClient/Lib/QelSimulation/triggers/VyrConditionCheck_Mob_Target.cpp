// The monster-target watcher.
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_Mob_Target.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

void CVyrConditionCheck_Mob_Target::HandleEvents(RWS::CMsg& msg)
{
    // An event of another id, or one without data, ends here before the unchecked cast reads it.
    if (msg.Id != g_EventSobTargetInfoUpdate || !msg.pData)
        return;
    const auto* target = static_cast<const SQelEventSobTargetChanged*>(msg.pData);
    // With bShow zero nothing is announced, whatever handle the event carries, and the handle is
    // not looked up.
    if (target->bShow && IsMonster(target->hSerialId))
        Logic_SendTutorialCondition(11, -1);
}
