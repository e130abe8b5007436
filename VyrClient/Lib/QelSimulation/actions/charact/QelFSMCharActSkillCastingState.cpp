/*
 * Shows a skill being cast until an event ends it. Enter turns the actor to its target, starts the
 * casting animation and announces the cast; Update advances the cast time and checks the line of
 * sight; HandleEvents switches to the loop animation and ends the state on a cancel. Exit
 * withdraws the target mark, casting display and range effect that Enter set up, so a change to
 * the conditions in one needs the same change in the other.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillCastingState.h"
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "shared/tables/SkillTable.h"

#include <algorithm>
#include <cmath>

QEL_DEFINE_FREELIST(CQelFSMCharActSkillCastingState)

namespace skc_state_detail {
constexpr std::uint32_t kAvatarClass = 1, kMonsterClass = 4;
// Seconds between two line-of-sight checks.
constexpr float kOcclusionCheck = 0.5f;
constexpr std::uint16_t kCastingCanceledOcclusion = 651;
constexpr std::uint16_t kNoAnimation = 0xFFFF;
} // namespace skc_state_detail

CQelFSMCharActSkillCastingState::CQelFSMCharActSkillCastingState()
{
    SetStateId(CHARACT_STATE_SKILLCASTING);
    SetStateName("State_SkillCasting");
    SetFlags(0x16001034);
}

void CQelFSMCharActSkillCastingState::Enter()
{
    using namespace skc_state_detail;
    const SSkillStuff& record = m_pActor->GetBehaviorData()->sSkillStuff;
    // A skill cast on oneself leaves the facing alone, and so does a target that can't be found.
    if (record.hTargetSerialId != m_pActor->GetSerialID())
        if (CQelSob* target = CQelSobManager::Find(record.hTargetSerialId))
            Logic_FaceTowards(m_pActor, target->GetPosition());
    const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(record.uiSkillTblId);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy(); proxy && skill) {
        // Start animation first, then the loop. A skill whose start animation is 0xFFFF has none
        // and goes straight to the loop, setting the flag as the animation's end would have done.
        if (m_bCastLoop) {
            proxy->SetBaseAnimation(skill->wCasting_Animation_Loop, 1, 0.0f);
        } else if (skill->wCasting_Animation_Start == kNoAnimation) {
            proxy->SetBaseAnimation(skill->wCasting_Animation_Loop, 1, 0.0f);
            m_bCastLoop = 1;
        } else {
            proxy->SetBaseAnimation(skill->wCasting_Animation_Start, 0, 0.0f);
        }
    }
    if (const auto hook = API_GetActionScriptHooks().pfnSkillCastingEnter; hook && Logic_IsScriptedAvatar(m_pActor))
        hook(m_pActor->GetSerialID(), record.uiSkillTblId);
    // Monsters mark their target or show the casting display only for skills that ask for it;
    // avatars show the display for every skill. Other classes do neither.
    if (m_pActor->GetClassID() == kMonsterClass) {
        if (Logic_IsCastingTargetSkill(record.uiSkillTblId))
            CQelSLEventGenerator::SobTargetMarkSelect(m_pActor->GetTargetID());
        if (Logic_IsStrongCastSkill(record.uiSkillTblId))
            CQelSLEventGenerator::SobCastingDirect(m_pActor, 1, 1);
    } else if (m_pActor->GetClassID() == kAvatarClass) {
        CQelSLEventGenerator::SobCastingDirect(m_pActor, 1, 1);
    }
    if (skill)
        m_pRangeEffect = CreateSkillRangeEffect(*skill);
    // The base Enter runs last here, after the animation, hook and casting events, while the other
    // states call it first.
    CQelFSMCharActStateBase::Enter();
}

// The state ends only on the server's word; an obstacle in the line of sight
// is reported, and the server cancels.
void CQelFSMCharActSkillCastingState::Update(float elapsed)
{
    using namespace skc_state_detail;
    m_fOcclusionTime += elapsed;
    const std::uint32_t classId = m_pActor->GetClassID();
    // The limit must be exceeded, and the timer restarts from zero without carrying the rest over.
    // With frames of 0.2 s it reads 0.2, 0.4, 0.6, so every third frame checks.
    if (classId == kAvatarClass && m_fOcclusionTime > kOcclusionCheck) {
        m_fOcclusionTime = 0.0f;
        // The state goes on after sending the notice, so it is sent again at each check while the
        // target stays hidden.
        if (Logic_isEnemyTargetOcclusion(m_pActor->GetTargetID()))
            if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
                generator->SendCharSkillCastingCanceledNfy(kCastingCanceledOcclusion);
    }
    if (classId == kAvatarClass || classId == kMonsterClass) {
        SSkillStuff& record = m_pActor->GetBehaviorData()->sSkillStuff;
        // Capped at the full cast time: 1.9 plus 0.2 with a maximum of 2.0 gives 2.0, and it stays
        // there until the state ends.
        record.fCurrCastingTime = std::min(record.fCurrCastingTime + elapsed, record.fMaxCastingTime);
    }
}

int CQelFSMCharActSkillCastingState::HandleEvents(RWS::CMsg& msg)
{
    // The start animation has run out; the loop takes over, and the event still goes to the base
    // handler.
    if (msg.Id == g_EventAnimEnd) {
        m_bCastLoop = 1;
        const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(m_pActor->GetBehaviorData()->sSkillStuff.uiSkillTblId);
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy(); proxy && skill)
            proxy->SetBaseAnimation(skill->wCasting_Animation_Loop, 1, 0.0f);
    } else if (msg.Id == g_EventSobSkillCancel) {
        // Ends the state without naming a next one and without passing the cancel to the base
        // handler.
        Finish();
        CQelPLEventGenerator::AnimEventSubWeaponDeActive(m_pActor->GetSerialID());
        return FSM_RESULT_TRANSITION;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActSkillCastingState::Exit()
{
    using namespace skc_state_detail;
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData()) {
        // The exit hook is skipped when the next state is 32, so scripts hear of a cast that ended
        // in some other way than by going on to that state.
        constexpr std::uint32_t kSkillActionState = 32;
        if (const auto hook = API_GetActionScriptHooks().pfnSkillCastingExit;
            hook && Logic_IsScriptedAvatar(m_pActor) && GetNextStateId() != kSkillActionState)
            hook(m_pActor->GetSerialID(), data->sSkillStuff.uiSkillTblId, 0);
        // Releases the mark only if it lies on this actor's own target; a mark on another target
        // stays. 0xFFFFFFFF means nothing is marked.
        const std::uint32_t marked = Logic_GetTargetMarkingID();
        if (marked != 0xFFFFFFFF && m_pActor->GetTargetID() == marked)
            CQelSLEventGenerator::SobTargetMarkRelease(marked);
        // The same test as in Enter, with a last argument of 0 instead of 1 to take the display
        // back.
        const bool strongCast =
            m_pActor->GetClassID() == kMonsterClass && Logic_IsStrongCastSkill(data->sSkillStuff.uiSkillTblId);
        if (strongCast || m_pActor->GetClassID() == kAvatarClass)
            CQelSLEventGenerator::SobCastingDirect(m_pActor, 1, 0);
    }
    DeleteSkillRangeEffect(m_pRangeEffect);
    CQelFSMCharActStateBase::Exit();
}
