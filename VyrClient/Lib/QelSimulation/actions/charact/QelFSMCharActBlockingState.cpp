/*
 * Holds a guard pose whose course is set by messages rather than by behaviours. Enter picks the
 * staff or the plain animation and raises the guard effect; a release or a standing message starts
 * the matching end animation, and the report that it ended finishes the state. A guard crush takes
 * the same way out through its own animation, while Update counts the time since it. Exit removes
 * the effect, however the state was left.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActBlockingState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActBlockingState)

namespace blk_detail {
enum : unsigned int {
    BTL_DEF_BLOCK_START = 505,
    BTL_DEF_BLOCK_END = 506,
    BTL_DEF_GUARD_CRUSH = 514,
    BTL_STAFF_BLOCK_START = 544,
    BTL_STAFF_BLOCK_END = 545,
};
constexpr float kHurtAgainAfter = 0.5f;
constexpr std::uint32_t kNoHurtOnHit = 1u << 2;
} // namespace blk_detail

CQelFSMCharActBlockingState::CQelFSMCharActBlockingState()
{
    SetStateId(CHARACT_STATE_BLOCKING);
    SetStateName("State_Blocking");
    SetFlags(0x040004ff);
}

void CQelFSMCharActBlockingState::Enter()
{
    using namespace blk_detail;
    CQelFSMCharActStateBase::Enter();
    // With no weapon data the flag keeps its 0 and the plain animations are used.
    if (sITEM_TBLDAT* weapon = Logic_GetEquipedWeaponItemTableData(m_pActor))
        m_bStaff = Logic_IsEquipedStaffWeapon(weapon) ? 1 : 0;
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy())) {
        proxy->SetBaseAnimation(m_bStaff ? BTL_STAFF_BLOCK_START : BTL_DEF_BLOCK_START, 0, 0.0f);
        proxy->CreateGuardEffect();
    }
}

void CQelFSMCharActBlockingState::Update(float elapsed)
{
    // The base update is not called, and before a crush there is nothing to time.
    if (!m_bGuardCrushed)
        return;
    m_fCrushTime += elapsed;
    // The constructor's flag word has this bit set. With updates of 0.3 s it survives the first
    // after a crush and is cleared on the second, at 0.6 s.
    if (m_fCrushTime >= blk_detail::kHurtAgainAfter)
        m_uiFlags &= ~blk_detail::kNoHurtOnHit;
}

int CQelFSMCharActBlockingState::HandleEvents(RWS::CMsg& msg)
{
    using namespace blk_detail;
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy());
    const unsigned int blockEnd = m_bStaff ? BTL_STAFF_BLOCK_END : BTL_DEF_BLOCK_END;
    if (msg.Id == g_EventAnimEnd && msg.pData) {
        const unsigned int ended = static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey;
        // Either block end is accepted, whichever weapon is held; the message then still goes on
        // to the base.
        if (ended == BTL_DEF_BLOCK_END || ended == BTL_DEF_GUARD_CRUSH || ended == BTL_STAFF_BLOCK_END)
            Finish();
    } else if (msg.Id == g_EventSobStanding) {
        // After a crush its own animation is left to play out, since its end is what finishes the
        // state.
        if (!m_bGuardCrushed && proxy)
            proxy->SetBaseAnimation(blockEnd, 0, 0.0f);
        return FSM_RESULT_BLOCK;
    } else if (msg.Id == g_EventSobGuardCrush) {
        if (proxy)
            proxy->SetBaseAnimation(BTL_DEF_GUARD_CRUSH, 0, 0.0f);
        m_bGuardCrushed = 1;
        m_fCrushTime = 0.0f;
        return FSM_RESULT_BLOCK;
    } else if (msg.Id == g_EventActionMapBlocking && msg.pData) {
        if (static_cast<const SQelEventActionMapBlocking*>(msg.pData)->bStartOrEnd)
            return FSM_RESULT_BLOCK;
        // A release while an end animation already plays must not set it again, so it falls
        // through to the base handler instead.
        const bool ending = proxy && (proxy->GetBaseAnimationKey() == BTL_DEF_BLOCK_END ||
                                      proxy->GetBaseAnimationKey() == BTL_STAFF_BLOCK_END);
        if (!ending) {
            if (proxy)
                proxy->SetBaseAnimation(blockEnd, 0, 0.0f);
            return FSM_RESULT_PASS;
        }
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActBlockingState::Exit()
{
    CQelSLEventGenerator::TSSkillUse_Guard(m_pActor->GetSerialID());
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy()))
        proxy->DeleteGuardEffect();
    CQelFSMCharActStateBase::Exit();
}
