// The check-point watcher.
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_CheckPoint.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

// Turns a direction notice of type 0 into tutorial condition 1 with value -1. Other types and
// notices without data are ignored, and Logic_SendTutorialCondition drops the condition when no
// tutorial runs.
void CVyrConditionCheck_CheckPoint::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventDirectionNfy || !msg.pData)
        return;
    if (static_cast<const SQelEventDirectionNfy*>(msg.pData)->iType == 0)
        Logic_SendTutorialCondition(1, -1);
}
