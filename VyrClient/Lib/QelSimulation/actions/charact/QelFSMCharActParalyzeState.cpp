/*
 * Freezes the actor by setting its proxy's animation speed to zero on entry and attaching an
 * effect, and undoes both on exit. Update is empty, so time alone does not end the state:
 * HandleEvents calls Finish when g_EventSobStanding arrives.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActParalyzeState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"

QEL_DEFINE_FREELIST(CQelFSMCharActParalyzeState)

CQelFSMCharActParalyzeState::CQelFSMCharActParalyzeState()
{
    SetStateId(27);
    SetStateName("State_Paralyze");
    SetFlags(0x060005ef);
}

void CQelFSMCharActParalyzeState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy())) {
        // The speed must be read before it is zeroed, or Exit would have only zero to restore.
        m_fAnimSpeed = proxy->GetAnimSpeed();
        proxy->SetAnimSpeed(0.0f);
    }
    m_Effect.Create(m_pActor, "GME_STS_PARALYZE", true, false);
}

void CQelFSMCharActParalyzeState::Exit()
{
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetAnimSpeed(m_fAnimSpeed);
    m_Effect.Delete();
    CQelFSMCharActStateBase::Exit();
}

int CQelFSMCharActParalyzeState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobStanding)
        Finish();
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
