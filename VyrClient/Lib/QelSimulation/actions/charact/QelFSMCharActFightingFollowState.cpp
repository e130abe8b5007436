/*
 * Makes an actor follow its control target until it is in range. Enter copies target and range
 * from sCtrlStuff into sMoveStuff, then either finishes at once or announces and starts the
 * follow, which Update carries on. Auto attack mode is signalled as 1 once the follow is set up
 * and as 0 on Exit.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFightingFollowState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFightingFollowState)

CQelFSMCharActFightingFollowState::CQelFSMCharActFightingFollowState()
{
    SetStateId(CHARACT_STATE_FIGHTINGFOLLOW);
    SetStateName("State_FightingFollow");
    SetFlags(0x06000024);
}

void CQelFSMCharActFightingFollowState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    // Reset before the new type, target and range are written, so that it acts on the old follow
    // only.
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    move.hFollowSerialId = data->sCtrlStuff.hTargetSerialId;
    move.fFollowRange = data->sCtrlStuff.fTargetRange;
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(move.hFollowSerialId));
    // A target that is not found counts as out of range, so the follow still starts.
    if (target && Logic_InFollowRange(m_pActor, target, move.fFollowRange)) {
        Finish();
        return;
    }
    if (m_pActor->GetClassID() == 1) {
        if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
            generator->SendCharFollowMove(move.hFollowSerialId, move.fFollowRange, 1, m_pActor->GetAvatarType());
        CQelSLEventGenerator::SobSendAttackEnd(m_pActor->GetSerialID());
    }
    m_byForm = move.byForm;
    // Other forms get no behaviour here and are left to UpdateFollowForm.
    if (m_byForm == QEL_MOVE_FORM_GROUND)
        AddFollowMove(m_byForm);
    CQelSLEventGenerator::SobAutoAttackMode(m_pActor->GetSerialID(), 1);
}

void CQelFSMCharActFightingFollowState::Update(float elapsed)
{
    CQelFSMCharActStateBase::Update(elapsed);
    // When Enter finishes early it has not yet taken m_byForm from the move data, so the form is
    // not used then.
    if (!IsFinish())
        UpdateFollowForm(m_byForm);
}

void CQelFSMCharActFightingFollowState::Exit()
{
    CQelSLEventGenerator::SobAutoAttackMode(m_pActor->GetSerialID(), 0);
    CQelFSMCharActStateBase::Exit();
}
