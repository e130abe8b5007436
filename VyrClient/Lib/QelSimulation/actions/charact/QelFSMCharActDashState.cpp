/*
 * Runs a dash as a ground-move behaviour and watches that behaviour's phase to decide when the
 * actor may act again. Orders arriving meanwhile are answered with QUEUE, and in phase 3 Update
 * ends the state if the agent has an event queued. Exit reports the dash only if one was really
 * started.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActDashState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActDashState)

namespace qel_dash_state_detail {
constexpr std::uint32_t kNoMoveFlag = 0x1;
} // namespace qel_dash_state_detail

CQelFSMCharActDashState::CQelFSMCharActDashState()
{
    SetStateId(7);
    SetStateName("State_Dash");
    SetFlags(0x040004ff);
}

void CQelFSMCharActDashState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    // Without behaviour data, or in any move form but the ground one, no dash is made: the pointer
    // stays null and only the base code runs.
    if (!data || data->sMoveStuff.byForm != QEL_MOVE_FORM_GROUND)
        return;
    m_pDashMove = new CQelBehaviorCharGroundMove;
    m_bDashMade = true;
    AddBehavior(m_pDashMove);
}

void CQelFSMCharActDashState::Update(float elapsed)
{
    CQelFSMCharActStateBase::Update(elapsed);
    // The behaviour list owns the dash, so the raw pointer is followed only while the list still
    // holds something; the base update just before may have changed the list.
    if (m_listBehavior.empty() || !m_pDashMove || m_pDashMove->GetDashPhase() != 3)
        return;
    CQelFSMAgent* agent = GetFSMAgent();
    // With nothing queued the state goes on, but the no-move bit is dropped so that the rest of
    // phase 3 no longer holds the actor.
    if (agent && agent->IsQueuingEventExist())
        Finish();
    else
        SetFlags(GetFlags() & ~qel_dash_state_detail::kNoMoveFlag);
}

int CQelFSMCharActDashState::HandleEvents(RWS::CMsg& msg)
{
    // Once the list is empty these orders take the base handler's path instead of being queued.
    if (m_pDashMove && !m_listBehavior.empty() &&
        (msg.Id == g_EventKeyboardMove || msg.Id == g_EventKeyboardMoveStop || msg.Id == g_EventTerrainClick ||
         msg.Id == g_EventSobAttackSelect || msg.Id == g_EventActionMapSkillUse || msg.Id == g_EventActionMapQZBUse ||
         msg.Id == g_EventActionMapItemUse))
        return FSM_RESULT_QUEUE;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActDashState::Exit()
{
    if (m_bDashMade)
        CQelSLEventGenerator::TSSkillUse_Dash(m_pActor->GetSerialID());
    m_pDashMove = nullptr;
    m_bDashMade = false;
    CQelFSMCharActStateBase::Exit();
}
