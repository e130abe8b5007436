/*
 * Plays the reactions of an actor caught in a combo and holds it until it has been released and
 * its last reaction is over. Each hit message is applied to the actor's data, passed to the script
 * hook and then turned into a behaviour by DetermineBehavior, which keeps at most one in the list.
 * The standing and fainting messages only set flags that Update weighs each frame, apart from a
 * tossed actor being brought down on release. Exit puts the actor's flight flags back in order.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBSandbagState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHomingDown.h"
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurt.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurtTossDown.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHurtTossUp.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharKnockDown.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"

#include <cstring>

QEL_DEFINE_FREELIST(CQelFSMCharActQZBSandbagState)

namespace qzs_detail {
constexpr std::uint32_t kTossed = 0x2000;
constexpr std::uint32_t kTossUpPhase = 4;

} // namespace qzs_detail

CQelFSMCharActQZBSandbagState::CQelFSMCharActQZBSandbagState()
{
    SetStateId(CHARACT_STATE_QZBSANDBAG);
    SetStateName("State_QZBSandbag");
    SetFlags(0x060000fd);
}

void CQelFSMCharActQZBSandbagState::Enter()
{
    StandOnGround();
    Logic_ShowSandBagRPSelectGUI(m_pActor);
    CQelFSMCharActStateBase::Enter();
}

// Chooses the reaction from the hit stored in the behaviour data, not from msg. Kinds 2, 4 and 5
// replace the running behaviour, 0 and 1 go on to the plain hurt below, and other kinds change
// nothing.
void CQelFSMCharActQZBSandbagState::DetermineBehavior(RWS::CMsg& msg)
{
    RWS_ASSERT(m_listBehavior.size() <= 1, "CQelFSMCharActQZBSandbagState::DeterBehavior => behavior count is over 1");
    const SHitStuff& hit = m_pActor->GetBehaviorData()->sHitStuff;
    switch (HitTargetBehavior(hit)) {
    case 2: BehaviorKnockDownProc(); return;
    case 4: BehaviorTossUp(); return;
    case 5: BehaviorTossDown(); return;
    case 0:
    case 1: break;
    default: return;
    }
    const std::uint32_t result = HitResult(hit);
    // Results 1 and 2 cause no hurt reaction; the knock-down and tosses above have returned before
    // this test.
    if (result == 1 || result == 2)
        return;
    // A plain hit does not replace a running reaction but is handed to it, so an actor hit while
    // tossed up stays in the toss. A new hurt behaviour starts only when the list is empty.
    if (!m_listBehavior.empty())
        m_listBehavior.front()->HandleEvents(msg);
    else
        AddBehavior(new CQelBehaviorCharHurt);
}

void CQelFSMCharActQZBSandbagState::BehaviorKnockDownProc()
{
    RemoveAllBehavior();
    auto* knockDown = new CQelBehaviorCharKnockDown;
    RwV3d push;
    // A bytewise copy, so vPushDir must hold at least the size of an RwV3d.
    std::memcpy(&push, &m_pActor->GetBehaviorData()->sHitStuff.vPushDir, sizeof push);
    knockDown->SetKnockDownDir(&push);
    AddBehavior(knockDown);
}

void CQelFSMCharActQZBSandbagState::BehaviorTossUp()
{
    // The ground-fly flag is taken off for the toss, and the later descents do not put it back;
    // Exit does.
    m_pActor->SetFlags((m_pActor->GetFlags() & ~SLFLAG_GROUND_FLY) | qzs_detail::kTossed);
    RemoveAllBehavior();
    AddBehavior(new CQelBehaviorCharHurtTossUp);
    m_uiPhase = qzs_detail::kTossUpPhase;
}

void CQelFSMCharActQZBSandbagState::BehaviorTossDown()
{
    m_pActor->SetFlags(m_pActor->GetFlags() & ~qzs_detail::kTossed);
    RemoveAllBehavior();
    AddBehavior(new CQelBehaviorCharHurtTossDown);
}

void CQelFSMCharActQZBSandbagState::BehaviorHomingDown()
{
    m_pActor->SetFlags(m_pActor->GetFlags() & ~qzs_detail::kTossed);
    RemoveAllBehavior();
    AddBehavior(new CQelBehaviorCharHomingDown);
}

int CQelFSMCharActQZBSandbagState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobHit && msg.pData) {
        const SHitStuff& hit = static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff;
        // This has to run before DetermineBehavior, which reads the hit from the actor's data.
        FSMEvent_CharActHit(m_pActor, &hit);
        if (const auto hurt = API_GetActionScriptHooks().pfnHurt)
            hurt(hit.hAttackerSerialId, m_pActor->GetSerialID(), &hit);
        DetermineBehavior(msg);
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobStanding) {
        // Released with the phase at 4, the actor first gets a homing-down behaviour, and Update
        // holds the state until that has left the list.
        if (m_uiPhase == qzs_detail::kTossUpPhase)
            BehaviorHomingDown();
        m_bStanding = 1;
        CQelFSMCharActStateBase::HandleEvents(msg);
        return FSM_RESULT_BLOCK;
    }
    // Select messages stop here and do not reach the base handler.
    if (msg.Id == g_EventSobTargetSelect || msg.Id == g_EventSobAttackSelect)
        return FSM_RESULT_BLOCK;
    if (msg.Id == g_EventSobFainting) {
        // The faint is only remembered; the actor goes on taking hits until it is released.
        m_bFainting = 1;
        return FSM_RESULT_BLOCK;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

// Only the server's release and the end of the last reaction end it.
void CQelFSMCharActQZBSandbagState::Update(float elapsed)
{
    CQelFSMCharActStateBase::Update(elapsed);
    // Overwrites whatever the base update left in the flag, so an empty list between two hits does
    // not end the state before the release.
    m_bFinish = m_bStanding && m_listBehavior.empty() ? 1 : 0;
    // Departure [sandbag-faint-follows]: the faint the server reported during the combo is named as the next
    // state when the state finishes, since a next state set in the exit comes after the next one is chosen and
    // the actor would fade out standing instead of fainting.
    if (m_bFinish && m_bFainting)
        SetNextStateId(CHARACT_STATE_FAINTING);
}

void CQelFSMCharActQZBSandbagState::Exit()
{
    m_pActor->SetFlags(m_pActor->GetFlags() & ~qzs_detail::kTossed);
    // Only actors that Logic_IsGroundFlyActor accepts get the flag back that a toss took from
    // them.
    if (Logic_IsGroundFlyActor(m_pActor))
        m_pActor->SetFlags(m_pActor->GetFlags() | SLFLAG_GROUND_FLY);
    if (m_bFainting) {
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->AddVisualSystemEffectAlphaBlend(1.0f, 0.0f, 1.0f, 0.0f, 1, 0);
    }
    CQelFSMCharActStateBase::Exit();
}
