/*
 * Runs a lasting skill as a chain of three clips taken from the skill table. Enter plays the start
 * clip and stores the loop and end clips; from then on HandleEvents drives the chain. A finished
 * clip leads into the loop, the server's standing report leads into the end clip, and the end
 * clip's own finish ends the state.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharKeepingEffect.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/SkillTable.h"

QEL_DEFINE_FREELIST(CQelFSMCharKeepingEffect)

CQelFSMCharKeepingEffect::CQelFSMCharKeepingEffect()
{
    SetStateId(CHARACT_STATE_KEEPINGEFFECT);
    SetStateName("State_KeepingEffect");
    SetFlags(0x02001000);
}

void CQelFSMCharKeepingEffect::Enter()
{
    CQelFSMCharActStateBase::Enter();
    const std::uint32_t tblidx = m_pActor->GetBehaviorData()->sSkillStuff.uiSkillTblId;
    const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(tblidx);
    // Without a table row there is no clip to wait for, so the state finishes at once instead of
    // holding the actor.
    if (!skill) {
        RWS_ASSERT(false, "FSM-KeepingEffect-Enter() : Not SkillTBL (Idx:" << tblidx);
        Finish();
        return;
    }
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(skill->wAction_Animation_Index, 0, 0.0f);
    m_uiLoopAnim = skill->wAction_Loop_Animation_Index;
    m_uiEndAnim = skill->wAction_End_Animation_Index;
}

int CQelFSMCharKeepingEffect::HandleEvents(RWS::CMsg& msg)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (msg.Id == g_EventSobStanding) {
        // 0xFFFF stands for a skill with no end clip; no animation end could be awaited then, so
        // the state finishes on the report itself.
        if (m_uiEndAnim == 0xFFFF)
            Finish();
        else if (proxy)
            proxy->SetBaseAnimation(m_uiEndAnim, 0, 0.0f);
    } else if (msg.Id == g_EventAnimEnd) {
        const auto* end = static_cast<const SQelEventAnimEnd*>(msg.pData);
        // An end that is not the end clip's starts the loop, but only while no next state has been
        // chosen.
        if (end && end->uiAnimKey == m_uiEndAnim)
            Finish();
        else if (GetNextStateId() == 0 && proxy)
            proxy->SetBaseAnimation(m_uiLoopAnim, 1, 0.0f);
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
