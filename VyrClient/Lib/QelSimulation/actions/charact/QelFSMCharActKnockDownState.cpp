/*
 * Runs the knock-down behaviour and decides what a further hit or a faint does to an actor already
 * in this state. A create message sets m_bCreateKnockDown, which Enter reads, so the message has
 * to be handled before Enter to have an effect. With the flag set, the behaviour is put straight
 * into LYING; otherwise it starts from the push direction of the stored hit. HandleEvents passes
 * messages it does not know to the character base.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActKnockDownState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharKnockDown.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActKnockDownState)

CQelFSMCharActKnockDownState::CQelFSMCharActKnockDownState()
{
    SetStateId(CHARACT_STATE_KNOCKDOWN);
    SetStateName("State_KnockDown");
    SetFlags(0x050005f9);
}

void CQelFSMCharActKnockDownState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    // A hit ends the avatar's talk with an NPC.
    if (m_pActor->GetClassID() == 1 && Logic_IsActivePlayConcept(WORLD_PLAY_NPC_COMMU))
        CQelSLEventGenerator::NPCCommuExit();
    auto* knockDown = new CQelBehaviorCharKnockDown;
    // An object created lying has no push to follow here, so its own facing is used; otherwise the
    // direction comes from the hit stuff in the behaviour data.
    const RwV3d dir = m_bCreateKnockDown ? m_pActor->GetDirection() : m_pActor->GetBehaviorData()->sHitStuff.vPushDir;
    knockDown->SetKnockDownDir(&dir);
    AddBehavior(knockDown);
    if (m_bCreateKnockDown)
        knockDown->ChangeKnockDownState(CQelBehaviorCharKnockDown::LYING);
}

int CQelFSMCharActKnockDownState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobCreate) {
        m_bCreateKnockDown = 1;
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventSobFainting) {
        // This calls CQelFSMStateBase directly and so skips the handling in
        // CQelFSMCharActStateBase; the default hit case below does the same.
        CQelFSMStateBase::HandleEvents(msg);
        FSMEvent_CharActFainting(m_pActor);
        SetNextStateId(CHARACT_STATE_DIE);
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobHit && msg.pData) {
        const SHitStuff& hit = static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff;
        FSMEvent_CharActHit(m_pActor, &hit);
        // The script hook is optional and is skipped when null. It runs after FSMEvent_CharActHit
        // and before the state change is chosen, so it is called for hits that change nothing too.
        if (const auto hurt = API_GetActionScriptHooks().pfnHurt)
            hurt(hit.hAttackerSerialId, m_pActor->GetSerialID(), &hit);
        switch (HitTargetBehavior(hit)) {
        // A target behaviour of 2 asks for this same state again, and 3 asks for sliding. With any
        // other value the actor stays in the present knock-down and the message is blocked.
        case 2: return ChangeTo(CHARACT_STATE_KNOCKDOWN);
        case 3: return ChangeTo(CHARACT_STATE_SLIDING);
        default: CQelFSMStateBase::HandleEvents(msg); return FSM_RESULT_BLOCK;
        }
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
