/*
 * Moves the actor towards the target named in its control data and, on arrival, may go on to work
 * a trigger object. Enter either finishes at once or starts the move. Update lets the base class
 * advance, then adjusts the move form or, once finished, picks the next state.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFollowState.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFollowState)

CQelFSMCharActFollowState::CQelFSMCharActFollowState()
{
    SetStateId(CHARACT_STATE_FOLLOW);
    SetStateName("State_Follow");
    SetFlags(0x06000024);
}

void CQelFSMCharActFollowState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(data->sCtrlStuff.hTargetSerialId));
    // Already within range, no move is added. A target that is not found, or is no CQelSobActor,
    // does not end the state here: the move is still started.
    if (target && Logic_InFollowRange(m_pActor, target, data->sCtrlStuff.fTargetRange)) {
        Finish();
        return;
    }
    m_byForm = data->sMoveStuff.byForm;
    AddFollowMove(m_byForm);
}

void CQelFSMCharActFollowState::Update(float elapsed)
{
    // The base update runs first, so that a finish during it is acted on in the same call.
    CQelFSMCharActStateBase::Update(elapsed);
    if (!IsFinish()) {
        UpdateFollowForm(m_byForm);
        return;
    }
    // Walked up to a trigger object that can be worked: work it.
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(data->sCtrlStuff.hTargetSerialId));
    if (target && Logic_IsOperationTriggerActor(target)) {
        auto& operate = data->sCtrlStuff.uExtra.sTriggerOperate;
        operate.hTargetSerialId = target->GetSerialID();
        operate.wValue = 0;
        operate.uiDirectTblidx = Logic_GetDirectIdTriggerActor(target);
        SetNextStateId(CHARACT_STATE_TRIGGEROPERATE);
    }
}
