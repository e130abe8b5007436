/*
 * Holds an actor in one of several stun looks, chosen by a detail byte in its behaviour data.
 * Enter applies the look as an animation, a stopped animation speed, a material or an effect,
 * except for candy, which waits for the first Update and moves on to the idle loop when its
 * animation ends. Exit gives back the speed saved on entry, the material and the effect. Hits are
 * sorted by their behaviour before the base state handles them, and the standing message finishes
 * the state.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStunState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurt.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActStunState)

namespace qelfsmcharactstunstate_detail {
// Knock-down and sliding hits are let through to the base's hit handling.
constexpr std::uint32_t kHitBits = (1u << 2) | (1u << 9);
} // namespace qelfsmcharactstunstate_detail

CQelFSMCharActStunState::CQelFSMCharActStunState()
{
    SetStateId(25);
    SetStateName("State_Stun");
    SetFlags(0x060005ff);
}

void CQelFSMCharActStunState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // Kept for the whole state because the next state's orders may overwrite the behaviour data
    // before Exit, which must undo the kind that was entered.
    m_byStunKind = m_pActor->GetBehaviorData()->sCtrlStuff.uExtra.byStateDetail;
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy());
    switch (m_byStunKind) {
    case STUN:
        // Skills may still be used.
        SetFlags(0x060005ef);
        if (proxy)
            proxy->SetBaseAnimation(BTL_DEF_STUN, 1, 0.0f);
        m_Effect.Create(m_pActor, "GME_STS_STUN", true, true);
        break;
    case FREEZE:
        if (proxy) {
            // Saved before the stop, since Exit puts it back: a speed of 1.2 becomes 0 here and
            // 1.2 again afterwards.
            m_fAnimSpeed = proxy->GetAnimSpeed();
            proxy->SetAnimSpeed(0.0f);
        }
        m_Effect.Create(m_pActor, "GME_STS_FREEZE", false, true);
        break;
    case IDLE_STUN:
        if (proxy)
            proxy->SetBaseAnimation(Logic_GetIdleAnimationID(m_pActor), 1, 0.0f);
        break;
    case STONE:
        if (proxy) {
            m_fAnimSpeed = proxy->GetAnimSpeed();
            proxy->SetAnimSpeed(0.0f);
            proxy->SetStoneMaterial(1);
        }
        break;
    // Candy also lands here and gets its look from Update.
    default: break;
    }
}

// Behaviours do not run here; only the candy starts, once.
void CQelFSMCharActStunState::Update(float)
{
    if (m_byStunKind != CANDY || m_bCandyStarted)
        return;
    CQelSLEventGenerator::SobTransformCandy(m_pActor->GetSerialID(), 1);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(TRANS_IDLE, 0, 0.0f);
    m_bCandyStarted = 1;
}

void CQelFSMCharActStunState::Exit()
{
    auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy());
    if (m_byStunKind == CANDY) {
        CQelSLEventGenerator::SobTransformCandy(m_pActor->GetSerialID(), 0);
    } else if (m_byStunKind == STONE && proxy) {
        proxy->SetAnimSpeed(m_fAnimSpeed);
        proxy->SetStoneMaterial(0);
    } else if (m_byStunKind == FREEZE && proxy) {
        proxy->SetAnimSpeed(m_fAnimSpeed);
    }
    m_Effect.Delete();
    CQelFSMCharActStateBase::Exit();
}

int CQelFSMCharActStunState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobStanding) {
        // Does not return: the base still gets the standing message, and its answer is the one
        // passed back.
        Finish();
    } else if (msg.Id == g_EventSobHit && msg.pData) {
        const SHitStuff& hit = static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff;
        const std::uint32_t behavior = HitTargetBehavior(hit);
        if (behavior == 2 || behavior == 3) {
            // These hits go on to the base with the bits cleared, so flags of 0x060005ff become
            // 0x060005fb; they stay cleared for later messages too.
            SetFlags(GetFlags() & ~qelfsmcharactstunstate_detail::kHitBits);
        } else if (behavior <= 1) {
            if (m_byStunKind == STUN)
                AddBehavior(new CQelBehaviorCharHurt);
            // The base runs for what it does with the hit, but its answer is dropped: behaviours 0
            // and 1 are blocked whatever it returns.
            CQelFSMCharActStateBase::HandleEvents(msg);
            return FSM_RESULT_BLOCK;
        }
    } else if (msg.Id == g_EventAnimEnd && msg.pData && m_byStunKind == CANDY &&
               static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == TRANS_IDLE) {
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->SetBaseAnimation(NML_IDLE_LOOP, 1, 0.0f);
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
