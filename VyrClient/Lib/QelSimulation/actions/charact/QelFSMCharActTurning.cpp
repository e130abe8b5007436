/*
 * Plays a turn animation once and then flips the actor's facing by half a circle. Enter starts the
 * clip, and HandleEvents waits for its end or for a second move order; both go through TurnRound,
 * which sets the new direction and finishes the state with Idle as the next one.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTurning.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActTurning)

CQelFSMCharActTurning::CQelFSMCharActTurning()
{
    SetStateId(51);
    SetStateName("State_Turning");
    SetFlags(0x07007fff);
}

void CQelFSMCharActTurning::Enter()
{
    CQelFSMCharActStateBase::Enter();
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(kTurnAnim, 0, 0.0f);
}

void CQelFSMCharActTurning::TurnRound()
{
    // Each component is negated, so a facing of (0.6, 0, 0.8) becomes (-0.6, 0, -0.8) and keeps
    // its length.
    const RwV3d dir = m_pActor->GetDirection();
    const RwV3d back{-dir.x, -dir.y, -dir.z};
    m_pActor->SetDirection(&back);
    Finish();
    SetNextStateId(CHARACT_STATE_IDLE);
}

int CQelFSMCharActTurning::HandleEvents(RWS::CMsg& msg)
{
    // The key is compared because another clip's end must not flip the actor.
    if (msg.Id == g_EventAnimEnd && msg.pData &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == kTurnAnim) {
        TurnRound();
        return FSM_RESULT_TRANSITION;
    }
    // A new order cuts the clip short: the flip happens at once, and the message still goes on to
    // the base handler.
    if (msg.Id == g_EventSobSecondDestMove)
        TurnRound();
    if (msg.Id == g_EventSobStanding)
        return FSM_RESULT_BLOCK;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActTurning::Exit()
{
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy()))
        proxy->SetAnimBlendNoneOneTime();
    CQelFSMCharActStateBase::Exit();
}
