/*
 * Moves the actor towards the target held in its control record. Enter starts a ground move if the
 * target is out of range, and Update then has the base helpers follow it and watches for the actor
 * leaving the ground. The move form is the one thing kept between the two.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillFollowState.h"

#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillFollowState)

namespace skf_detail {
constexpr std::uint8_t kLeftGroundResult = 0x2;
}

CQelFSMCharActSkillFollowState::CQelFSMCharActSkillFollowState()
{
    SetStateId(CHARACT_STATE_SKILLFOLLOW);
    SetStateName("State_SkillFollow");
    SetFlags(0x02000024);
}

void CQelFSMCharActSkillFollowState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(data->sCtrlStuff.hTargetSerialId));
    // Already in range, so no move is started; the form keeps its default of 0 and the first
    // Update takes it from there.
    if (Logic_InFollowRange(m_pActor, target, data->sCtrlStuff.fTargetRange))
        return;
    m_byMoveForm = data->sMoveStuff.byForm;
    if (m_byMoveForm == QEL_MOVE_FORM_GROUND)
        AddFollowMove(QEL_MOVE_FORM_GROUND);
}

void CQelFSMCharActSkillFollowState::Update(float elapsed)
{
    CQelFSMCharActStateBase::Update(elapsed);
    // Read after the base Update has run. Losing the ground ends the follow in favour of falling.
    if (m_pActor->GetBehaviorData()->sMoveStuff.byMoveResult & skf_detail::kLeftGroundResult) {
        Finish();
        SetNextStateId(CHARACT_STATE_FALLING);
        return;
    }
    // The base Update may have finished the state, and then the move form must not be touched any
    // more.
    if (!IsFinish())
        UpdateFollowForm(m_byMoveForm);
}

// The same skill again changes nothing; another one restarts the order.
int CQelFSMCharActSkillFollowState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventActionMapSkillUse) {
        const auto* use = static_cast<const SQelEventActionMapSkillUse*>(msg.pData);
        // An event without data is blocked too.
        if (!use || use->bySkillSlotIdx == m_pActor->GetBehaviorData()->sSkillStuff.byFlag0)
            return FSM_RESULT_BLOCK;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
