/*
 * Moves an actor toward its combo target and takes a change of combo on the way. Enter queues the
 * ground follow move, and HandleEvents deals with g_EventActionMapQZBUse itself while other
 * messages go to the base state.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBFollowState.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

QEL_DEFINE_FREELIST(CQelFSMCharActQZBFollowState)

CQelFSMCharActQZBFollowState::CQelFSMCharActQZBFollowState()
{
    SetStateId(CHARACT_STATE_QZBFOLLOW);
    SetStateName("State_QZBFollow");
    SetFlags(0x06000024);
}

void CQelFSMCharActQZBFollowState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(data->sCtrlStuff.hTargetSerialId));
    // The move is queued only for an actor on the ground whose target is outside fTargetRange;
    // otherwise Enter adds no behaviour.
    if (!Logic_InFollowRange(m_pActor, target, data->sCtrlStuff.fTargetRange) &&
        data->sMoveStuff.byForm == QEL_MOVE_FORM_GROUND)
        AddFollowMove(QEL_MOVE_FORM_GROUND);
}

// The same combo again changes nothing; another turns the running move
// toward its target.
int CQelFSMCharActQZBFollowState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventActionMapQZBUse || !msg.pData)
        return CQelFSMCharActStateBase::HandleEvents(msg);
    const auto* use = static_cast<const SQelEventActionMapQZBUse*>(msg.pData);
    // With slot 2 stored, a message for slot 2 is blocked here without effect or event, while one
    // for slot 3 goes on to both calls below.
    if (use->bySlot == m_pActor->GetBehaviorData()->sQZBStuff.bySlot)
        return FSM_RESULT_BLOCK;
    Logic_SkillUseVisualEffect(m_pActor, use->hQZBSkillSerialId);
    FSMEvent_CharActActionMapQZBUse(m_pActor, use);
    return FSM_RESULT_BLOCK;
}
