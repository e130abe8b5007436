// The watcher of the avatar's skills on monsters.
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_Mob_SkillAttack.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

void CVyrConditionCheck_Mob_SkillAttack::HandleEvents(RWS::CMsg& msg)
{
    // Other events carry other layouts, so the id is tested before the data is cast to
    // SQelEventSobSkillAction.
    if (msg.Id != g_EventSobSkillAction || !msg.pData)
        return;
    const auto* skill = static_cast<const SQelEventSobSkillAction*>(msg.pData);
    // The avatar must be the one acting and its target a monster; nothing is remembered, so
    // condition 13 goes out each time.
    if (skill->hSerialId == Logic_GetAvatarHandle() && IsMonster(skill->hTargetSerialId))
        Logic_SendTutorialCondition(13, -1);
}
