/*
 * Sets the actor's LP to zero and plays the collapse, then hands over to CHARACT_STATE_DIE. Enter
 * does the one-time work. Update is empty in this class, so no timer here ends the collapse: the
 * step to death waits for g_EventAnimEnd to reach HandleEvents.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFaintingState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobStatusAnimSyncManager.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/core/QelPLEvent.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFaintingState)

CQelFSMCharActFaintingState::CQelFSMCharActFaintingState()
{
    SetStateId(CHARACT_STATE_FAINTING);
    SetStateName("State_Fainting");
    SetFlags(0x07003fff);
}

void CQelFSMCharActFaintingState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // Either manager may be null, and the actor then simply skips leaving the animation sync.
    if (CQelSobManager* manager = CQelSobManager::GetInstance())
        if (CQelSobStatusAnimSyncManager* sync = manager->GetStatusAnimSyncManager())
            sync->RemoveAnimSyncTarget(m_pActor->GetSerialID());
    Logic_SetLp(m_pActor, 0);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(FAINTING, 0, 0.0f);
}

// Whoever dealt the last blow to a monster learns of its end.
void CQelFSMCharActFaintingState::Exit()
{
    CQelFSMCharActStateBase::Exit();
    // Sent on leaving the state, not on entering it; actors of other class ids report nothing.
    if (m_pActor->GetClassID() == 4)
        CQelSLEventGenerator::MobDie(m_pActor->GetFinialHurtSerialId());
}

int CQelFSMCharActFaintingState::HandleEvents(RWS::CMsg& msg)
{
    // The animation's end still goes on to the base class after ChangeTo, while the two cancel
    // events return early and never reach it.
    if (msg.Id == g_EventAnimEnd)
        ChangeTo(CHARACT_STATE_DIE);
    else if (msg.Id == g_EventSobSkillCancel || msg.Id == g_EventSobItemCancel)
        return FSM_RESULT_BLOCK;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
