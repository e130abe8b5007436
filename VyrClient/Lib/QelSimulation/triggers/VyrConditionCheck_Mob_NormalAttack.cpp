// The watcher of the avatar's normal attacks on monsters.
#include "VyrClient/Lib/QelSimulation/triggers/VyrConditionCheck_Mob_NormalAttack.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"

void CVyrConditionCheck_Mob_NormalAttack::HandleEvents(RWS::CMsg& msg)
{
    // The cast below is unchecked, so the id must match first: it is what says that the data is an
    // SQelEventSobAttack.
    if (msg.Id != g_EventSobAttack || !msg.pData)
        return;
    const auto* attack = static_cast<const SQelEventSobAttack*>(msg.pData);
    // Each matching hit sends condition 12 again, as nothing here remembers that one was already
    // announced.
    if (attack->hAttackerSerialId == Logic_GetAvatarHandle() && IsMonster(attack->hDefenderSerialId))
        Logic_SendTutorialCondition(12, -1);
}
