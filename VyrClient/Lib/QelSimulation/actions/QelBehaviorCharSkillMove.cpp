#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSkillMove.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "presentation/core/QelPLEvent.h"

int CQelBehaviorCharSkillMove::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventAnimTrigger || m_bFinish)
        return 1;
    OnTrigger(CQelSobManager::Find(Logic_GetActorTargetSerialId(m_pActor)));
    m_bFinish = 1;
    return 1;
}
