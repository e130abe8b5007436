/*
 * Plays a start, loop and end animation around a charge, led by messages. The end of the start
 * clip brings in the loop; a key release or a standing message calls the shared release step,
 * which starts the end clip and lets Update's clock run. Enter and Exit pair the charge effect
 * and, for the client's own actor, the charging notices 1 and 0.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActChargingState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActChargingState)

namespace chg_detail {
enum : unsigned int {
    NML_CHARGE_START = 43,
    NML_CHARGE_LOOP = 44,
    NML_CHARGE_END = 45,
};
constexpr float kEndAtTheLatest = 2.0f;
constexpr std::uint32_t kIdleFlags = 0x02001000;
} // namespace chg_detail

CQelFSMCharActChargingState::CQelFSMCharActChargingState()
{
    SetStateId(CHARACT_STATE_CHARGING);
    SetStateName("State_Charging");
    SetFlags(0x040004ff);
}

void CQelFSMCharActChargingState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy());
    if (proxy)
        proxy->SetBaseAnimation(chg_detail::NML_CHARGE_START, 0, 0.0f);
    if (m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED)
        CQelSLEventGenerator::ChargingNfy(1);
    if (proxy)
        proxy->CreateRpChargeEffect();
}

// An end animation that never reports its end still ends the state.
void CQelFSMCharActChargingState::Update(float elapsed)
{
    // The clock stands still while charging. After the release, 1.5 s waits on and a further 0.6 s
    // makes 2.1 s, which finishes the state.
    if (m_bCharging)
        return;
    m_fReleaseTime += elapsed;
    if (m_fReleaseTime >= chg_detail::kEndAtTheLatest)
        Finish();
}

int CQelFSMCharActChargingState::HandleEvents(RWS::CMsg& msg)
{
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy());
    // Clearing m_bCharging is what starts the time limit, so the state can end even without a
    // proxy to play the end clip. The whole flag word is replaced, not just some bits of it.
    auto release = [this, proxy] {
        m_bCharging = 0;
        if (proxy)
            proxy->SetBaseAnimation(chg_detail::NML_CHARGE_END, 0, 0.0f);
        m_uiFlags = chg_detail::kIdleFlags;
    };
    if (msg.Id == g_EventAnimEnd && msg.pData) {
        const auto& end = *static_cast<const SQelEventAnimEnd*>(msg.pData);
        if (end.uiAnimKey == chg_detail::NML_CHARGE_END)
            Finish();
        else if (end.uiAnimKey == chg_detail::NML_CHARGE_START && proxy)
            proxy->SetBaseAnimation(chg_detail::NML_CHARGE_LOOP, 1, 0.0f);
    } else if (msg.Id == g_EventActionMapCharging && msg.pData) {
        if (static_cast<const SQelEventActionMapCharging*>(msg.pData)->bStartOrEnd)
            return FSM_RESULT_BLOCK;
        // Only the first release acts; a repeated one goes to the base handler and leaves the end
        // clip alone.
        if (m_bCharging) {
            release();
            return FSM_RESULT_PASS;
        }
    } else if (msg.Id == g_EventSobStanding) {
        // Standing releases the charge as the key does, but answers BLOCK where the key's release
        // answers PASS.
        release();
        return FSM_RESULT_BLOCK;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActChargingState::Exit()
{
    if (m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED)
        CQelSLEventGenerator::ChargingNfy(0);
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy()))
        proxy->DeleteRpChargeEffect();
    // Unlike the notice above, this event is raised for any actor, whether or not this client
    // controls it.
    CQelSLEventGenerator::TSSkillUse_Charging(m_pActor->GetSerialID());
    CQelFSMCharActStateBase::Exit();
}
