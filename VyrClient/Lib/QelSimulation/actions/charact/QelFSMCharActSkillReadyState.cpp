/*
 * Waits for the answer to a skill request. Normally nothing happens in Update; a cancel caused by
 * the target's distance starts a short timer there, which leads back to the follow state, while
 * other cancels end the state at once.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillReadyState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "presentation/core/QelPLEventGenerator.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillReadyState)

namespace skr_detail {
constexpr float kRefollowDelay = 0.5f;
// 512 the target is too far, 513 too close.
constexpr std::uint16_t kTargetRangeResult = 512;
} // namespace skr_detail

CQelFSMCharActSkillReadyState::CQelFSMCharActSkillReadyState()
{
    SetStateId(CHARACT_STATE_SKILLREADY);
    SetStateName("State_SkillReady");
    SetFlags(0x16001030);
}

void CQelFSMCharActSkillReadyState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    m_bWaitRefollow = 0;
    m_fWaitTime = 0.0f;
}

// No behaviour runs here: the state only waits.
void CQelFSMCharActSkillReadyState::Update(float elapsed)
{
    if (!m_bWaitRefollow)
        return;
    // A second range cancel during the wait doesn't restart this timer, as only Enter resets it.
    m_fWaitTime += elapsed;
    if (m_fWaitTime > skr_detail::kRefollowDelay) {
        Finish();
        SetNextStateId(CHARACT_STATE_SKILLFOLLOW);
    }
}

int CQelFSMCharActSkillReadyState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSobSkillCancel)
        return CQelFSMCharActStateBase::HandleEvents(msg);
    // Clean-up is done for every cancel, whether the target is followed again or not.
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy()))
        proxy->DetachRPBonusEffect();
    CQelPLEventGenerator::AnimEventSubWeaponDeActive(m_pActor->GetSerialID());
    const auto* cancel = static_cast<const SQelEventSobSkillCancel*>(msg.pData);
    // Dropping the lowest bit lets one comparison match both reasons: 512 and 513 give 512, while
    // 514 stays 514 and ends the state.
    if (cancel && (cancel->wReason & ~1u) == skr_detail::kTargetRangeResult) {
        m_bWaitRefollow = 1;
        return FSM_RESULT_BLOCK;
    }
    Finish();
    return FSM_RESULT_TRANSITION;
}
