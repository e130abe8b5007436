/*
 * Builds on the idle state but holds one exhausted animation and a strict set of flags. Enter
 * compares the actor's height with the ground and picks an idle sub-state; ChangeIdleState stores
 * it and, on the ground, briefly loosens the flags so that the agent can process its events.
 * HandleEvents lets a knock-down hit break the state and leaves the rest to the idle handler.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharTransformSequela.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"

QEL_DEFINE_FREELIST(CQelFSMCharTransformSequela)

namespace sequela_detail {
constexpr std::uint32_t kSequelaFlags = 0x070077FF;
constexpr std::uint32_t kReplayFlags = 0x02001020;
constexpr float kSlipHeight = 0.1f;
} // namespace sequela_detail

CQelFSMCharTransformSequela::CQelFSMCharTransformSequela()
{
    SetStateId(CHARACT_STATE_SEQUELA);
    SetStateName("State_Sequela");
    SetFlags(sequela_detail::kSequelaFlags);
}

// The requested kind is ignored, so any call that asks for an idle animation through this virtual
// method gets the sequela clip.
void CQelFSMCharTransformSequela::SetAnim(std::uint8_t)
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(kSequelaAnim, 1, 0.0f);
}

void CQelFSMCharTransformSequela::Enter()
{
    // The common base is called directly, which bypasses the idle state's own Enter; the ground
    // check below takes its place.
    CQelFSMCharActStateBase::Enter();
    if (CheckSwimming())
        return;
    SetAnim(0);
    const RwV3d pos = m_pActor->GetPosition();
    // Starting from the actor's own height means that a lookup which writes nothing counts as
    // standing on the ground.
    float ground = pos.y;
    Logic_GetWorldHeight(&pos, ground, nullptr);
    // With the ground at 10.0, a height of 9.95 gives the loop, 10.05 the slipping state, and
    // 10.3, more than 0.1 above, the top-down state.
    if (pos.y < ground) {
        ChangeIdleState(STATE_IDLE_LOOP);
    } else if (pos.y <= ground + sequela_detail::kSlipHeight) {
        ChangeIdleState(STATE_IDLE_SLIPPING);
    } else {
        RWS_WARNING(false, "GO IDLE 4");
        ChangeIdleState(STATE_IDLE_TOPDOWN);
    }
}

void CQelFSMCharTransformSequela::ChangeIdleState(std::uint8_t idleState)
{
    m_byIdleState = idleState;
    // On the ground the queued order is replayed under the looser flags; then all is blocked again.
    if (idleState == STATE_IDLE_SLIPPING) {
        // The flags must change before EventProc runs, as they are in force only during that call;
        // the strict set returns right after it.
        m_uiFlags = sequela_detail::kReplayFlags;
        if (CQelFSMAgent* agent = GetFSMAgent())
            agent->EventProc();
    }
    m_uiFlags = sequela_detail::kSequelaFlags;
}

int CQelFSMCharTransformSequela::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobHit && msg.pData) {
        const std::uint32_t behavior = HitTargetBehavior(static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff);
        if (behavior == 2 || behavior == 3) {
            Finish();
            SetNextStateId(CHARACT_STATE_KNOCKDOWN);
            return FSM_RESULT_BLOCK;
        }
    }
    return CQelFSMCharActIdleState::HandleEvents(msg);
}
