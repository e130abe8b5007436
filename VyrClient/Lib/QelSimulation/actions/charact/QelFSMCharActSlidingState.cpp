/*
 * Slides an actor along the push direction of the hit it last took. Enter hands that direction to
 * a sliding behaviour, which does the moving, while HandleEvents keeps other movement out until
 * the slide is over.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSlidingState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSliding.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSlidingState)

CQelFSMCharActSlidingState::CQelFSMCharActSlidingState()
{
    SetStateId(24);
    SetStateName("State_Sliding");
    SetFlags(0x060005fd);
}

void CQelFSMCharActSlidingState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    auto* sliding = new CQelBehaviorCharSliding;
    // Without behaviour data the slide is still added, only with no direction set.
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
        sliding->SetSlidingDir(&data->sHitStuff.vPushDir);
    AddBehavior(sliding);
}

int CQelFSMCharActSlidingState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobFainting) {
        // Fainting is recorded on the actor and named as the next state; the event goes no
        // further.
        FSMEvent_CharActFainting(m_pActor);
        SetNextStateId(CHARACT_STATE_FAINTING);
        return FSM_RESULT_BLOCK;
    }
    // Moves are queued rather than dropped, so they don't compete with the slide.
    if (msg.Id == g_EventSobMove || msg.Id == g_EventSobFollowMove)
        return FSM_RESULT_QUEUE;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
