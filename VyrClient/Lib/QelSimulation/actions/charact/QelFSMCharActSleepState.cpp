/*
 * Keeps an actor asleep: Enter sets the idle loop and creates the sleep effect, Exit deletes it.
 * In between only events matter, either a standing event, which finishes the state, or a hit,
 * which may loosen its flags.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSleepState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSleepState)

CQelFSMCharActSleepState::CQelFSMCharActSleepState()
{
    SetStateId(26);
    SetStateName("State_Sleep");
    SetFlags(0x060005ff);
}

void CQelFSMCharActSleepState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(NML_IDLE_LOOP, 1, 0.0f);
    m_Effect.Create(m_pActor, "GME_STS_SLEEP", true, false);
}

void CQelFSMCharActSleepState::Exit()
{
    m_Effect.Delete();
    CQelFSMCharActStateBase::Exit();
}

int CQelFSMCharActSleepState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobStanding) {
        Finish();
    } else if (msg.Id == g_EventSobHit && msg.pData) {
        const std::uint32_t behavior = HitTargetBehavior(static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff);
        // Behaviours 2 and 3 are the hits that may wake the sleeper. Clearing bit 2 turns
        // 0x060005ff into 0x060005fb, and this is done before the base handler gets the hit, so it
        // already sees the new flags.
        if (behavior == 2 || behavior == 3)
            SetFlags(GetFlags() & ~((1u << 2) | (1u << 9)));
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
