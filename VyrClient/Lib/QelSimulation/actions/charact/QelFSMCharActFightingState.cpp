#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharNormalAttack.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingState)

CQelFSMCharActFightingState::CQelFSMCharActFightingState()
{
    SetStateId(CHARACT_STATE_FIGHTING);
    SetStateName("State_Fighting");
    SetFlags(0x0600016c);
}

void CQelFSMCharActFightingState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    AddBehavior(new CQelBehaviorCharNormalAttack);
    CQelSLEventGenerator::SobAutoAttackMode(m_pActor->GetSerialID(), 1);
}

void CQelFSMCharActFightingState::Exit()
{
    CQelSLEventGenerator::SobAutoAttackMode(m_pActor->GetSerialID(), 0);
    CQelFSMCharActStateBase::Exit();
}

// Sitting waits for the blow to end. A knock-down or sliding hit breaks the
// attack off into a knock-down, a slide too; its record is translated first,
// so the fall takes the direction of this hit.
int CQelFSMCharActFightingState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventActionMapSitAndStand)
        return FSM_RESULT_QUEUE;
    if (msg.Id == g_EventSobHit && msg.pData) {
        const std::uint32_t behavior = HitTargetBehavior(static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff);
        if (behavior == 2 || behavior == 3) {
            CQelFSMCharActStateBase::HandleEvents(msg);
            ChangeTo(CHARACT_STATE_KNOCKDOWN);
            return FSM_RESULT_BLOCK;
        }
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
