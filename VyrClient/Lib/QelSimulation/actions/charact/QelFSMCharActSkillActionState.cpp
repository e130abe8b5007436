/*
 * Runs one skill action from the actor's skill and attack records. Enter reads the skill id, adds
 * the attack behaviour, with a dash before it if the skill allows one, and then at most one
 * special movement chosen by the skill's effects. HandleEvents holds back orders until the
 * animation's cancel event arrives, and hides a summoned pet until the summon event. Exit undoes
 * what is still open: the hidden pet, the bonus effect, the sub-weapon and the range effect.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSkillActionState.h"
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActivePull.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActiveThroughAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActiveWarp.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharStretchAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharActiveWarpBackAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharTransform.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "shared/tables/SystemEffectTable.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharNormalAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorFrame.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "shared/tables/SkillTable.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSkillActionState)

namespace ska_state_detail {
constexpr std::uint32_t kLeavesFightingMode = 1u << 10;
constexpr std::uint32_t kHiddenBySummon = 0x2;
// Replaces the whole flag word at the cancel point: 0x160000fd becomes 0x02001000, so of the
// starting bits only 0x02000000 stays.
constexpr std::uint32_t kCancelableFlags = 0x02001000;
constexpr std::uint32_t kNoMoveFlag = 0x1;
// Compared with the effectCode of the system effect records a skill refers to, not with the effect
// ids stored in the skill itself.
enum : std::uint32_t {
    kWarpBackAttack = 44,
    kThroughAttack = 45,
    kMonsterTransform = 83,
    kSmokeMove = 96,
    kPull = 223,
    kWarpStun = 271,
};

// Clears the hidden flag and makes the pet visible again, the reverse of the spawn sync branch in
// HandleEvents. A serial that finds no object is skipped, so a pet that has gone in the meantime
// does no harm.
void ShowPet(std::uint32_t serial)
{
    if (CQelSob* pet = CQelSobManager::Find(serial)) {
        pet->SetFlags(pet->GetFlags() & ~kHiddenBySummon);
        pet->EnableVisible(1);
    }
}
} // namespace ska_state_detail

CQelFSMCharActSkillActionState::CQelFSMCharActSkillActionState()
{
    SetStateId(CHARACT_STATE_SKILLACTION);
    SetStateName("State_SkillAction");
    SetFlags(0x160000fd);
}

void CQelFSMCharActSkillActionState::Enter()
{
    using namespace ska_state_detail;
    CQelFSMCharActStateBase::Enter();
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    // Kept in the state so that the exit hook names the skill that was entered, whatever the
    // actor's record holds by then.
    m_uiSkillId = data->sSkillStuff.uiSkillTblId;
    const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(m_uiSkillId);
    if (skill && skill->bDash_Able) {
        // The dash target and its range go into the move record before the ground move behaviour
        // is created and added.
        data->sMoveStuff.SetTargetDash(data->sSkillStuff.hTargetSerialId, skill->fUse_Range_Max, QEL_MOVE_FORM_GROUND,
                                       QEL_MOVE_PACE_DASH);
        // Move and attack share one frame, with the move as first child; without a dash the attack
        // is added on its own.
        auto* frame = new CQelBehaviorFrame;
        frame->AddChild(new CQelBehaviorCharGroundMove);
        frame->AddChild(new CQelBehaviorCharNormalAttack);
        AddBehavior(frame);
    } else {
        AddBehavior(new CQelBehaviorCharNormalAttack);
    }
    if (skill)
        AddSpecialBehavior(*skill);
    // Stays null when the skill has no table record. Exit passes the pointer on in either case.
    if (skill)
        m_pRangeEffect = CreateSkillRangeEffect(*skill);
    // Only a client-controlled actor that is in fighting mode gets here, so the toggle packet
    // isn't sent again by later skills once the mode is off. The agent's mode is cleared first,
    // and stays cleared even if there is no packet generator.
    if (skill && (skill->dwFunction_Bit_Flag & kLeavesFightingMode) &&
        (m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
        if (auto* agent = dynamic_cast<CQelFSMCharActAgent*>(GetFSMAgent()); agent && agent->IsFightingMode()) {
            agent->SetFightingMode(0);
            if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
                generator->SendCharToggleFighting(0, m_pActor->GetAvatarType());
        }
    if (const auto hook = API_GetActionScriptHooks().pfnSkillActionEnter; hook && Logic_IsScriptedAvatar(m_pActor))
        hook(m_pActor->GetSerialID(), m_uiSkillId);
}

// The first of the skill's two effects that moves someone adds its behaviour.
void CQelFSMCharActSkillActionState::AddSpecialBehavior(const sSKILL_TBLDAT& skill)
{
    using namespace ska_state_detail;
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    // Warps and the through attack take their end point from the first attack entry; the pull
    // takes its own from the skill record.
    const SAttackStuff& first = data->sAttackData.sAttackStuff[0];
    // Effect 1 is tried before effect 2. An id without a record, or with a code not listed below,
    // moves on to the next; a matching case returns, so two movements never run together. With a
    // plain effect first and a pull second, the pull is added.
    for (std::uint32_t effectId : {skill.dwSkill_Effect_1, skill.dwSkill_Effect_2}) {
        const auto* effect = Logic_GetSystemEffectDataFromTable(effectId);
        if (!effect)
            continue;
        switch (effect->effectCode) {
        case kWarpBackAttack: {
            auto* warp = new CQelBehaviorCharActiveWarpBackAttack;
            warp->SetFinalLoc(first.vFinalLoc);
            AddBehavior(warp);
            return;
        }
        case kThroughAttack: {
            auto* through = new CQelBehaviorCharActiveThroughAttack;
            through->SetFinalLoc(first.vFinalLoc);
            AddBehavior(through);
            return;
        }
        case kMonsterTransform: {
            auto* transform = new CQelBehaviorCharTransform;
            transform->SetAnimation(skill.wAction_Animation_Index, skill.wAction_Loop_Animation_Index);
            AddBehavior(transform);
            return;
        }
        case kSmokeMove:
            RWS_WARNING(false, "ACTIVE_SMOKE_MOVE TO DO");
            return;
        case kPull: {
            auto* pull = new CQelBehaviorCharActivePull;
            pull->SetFinalLoc(data->sSkillStuff.vFinalLoc);
            AddBehavior(pull);
            return;
        }
        case kWarpStun: {
            auto* warp = new CQelBehaviorCharActiveWarp;
            warp->SetFinalLoc(first.vFinalLoc);
            AddBehavior(warp);
            return;
        }
        default: break;
        }
    }
}

int CQelFSMCharActSkillActionState::HandleEvents(RWS::CMsg& msg)
{
    using namespace ska_state_detail;
    // Move, sit/stand and attack orders are queued before the cancel point. After it they fall
    // through to the base handler.
    if (msg.Id == g_EventTerrainClick || msg.Id == g_EventKeyboardMove || msg.Id == g_EventKeyboardMoveStop ||
        msg.Id == g_EventActionMapSitAndStand || msg.Id == g_EventSobAttackSelect) {
        if (!m_bCancelable)
            return FSM_RESULT_QUEUE;
    } else if (msg.Id == g_EventActionMapSkillUse) {
        const auto* use = static_cast<const SQelEventActionMapSkillUse*>(msg.pData);
        // Only a skill from another slot is queued. Using the running skill's own slot again goes
        // to the base handler, as does an event without data.
        if (!m_bCancelable && use && use->bySkillSlotIdx != m_pActor->GetBehaviorData()->sSkillStuff.byFlag0)
            return FSM_RESULT_QUEUE;
    } else if (msg.Id == g_EventSobSummonPetSpawnSync) {
        if (const auto* sync = static_cast<const SQelEventSobSummonPetSpawnSync*>(msg.pData)) {
            // The serial is stored even if the pet can't be found yet, because the summon event
            // and Exit look it up again.
            m_hSummonPet = sync->hPetSerialId;
            if (CQelSob* pet = CQelSobManager::Find(m_hSummonPet)) {
                pet->SetFlags(pet->GetFlags() | kHiddenBySummon);
                pet->EnableVisible(0);
            }
        }
    } else if (msg.Id == g_EventSummon) {
        // The pet appears at a hundredth of its size.
        if (CQelSob* pet = CQelSobManager::Find(m_hSummonPet)) {
            ShowPet(m_hSummonPet);
            if (CQelSobProxy* proxy = pet->GetSobProxy())
                proxy->SetScale(0.01f);
        }
        // Marks the pet as dealt with, so that Exit doesn't show it a second time.
        m_hSummonPet = 0xFFFFFFFF;
    } else if (msg.Id == g_EventSobFollowMove) {
        // A follow move for this actor clears the lowest flag bit only: 0x160000fd becomes
        // 0x160000fc. Follow moves of others leave the flags alone.
        if (const auto* follow = static_cast<const SQelEventSobFollowMove*>(msg.pData);
            follow && follow->hSerialId == m_pActor->GetSerialID())
            m_uiFlags &= ~kNoMoveFlag;
    } else if (msg.Id == g_EventAnimSkillCancel) {
        // From here on the checks at the top of this method no longer queue orders.
        m_uiFlags = kCancelableFlags;
        m_bCancelable = 1;
    } else if (msg.Id == g_EventAnimStretch) {
        // The base handling hands the stretch its event.
        if (const auto* anim = static_cast<const SQelPLEventAnimData*>(msg.pData);
            anim && anim->uiSerialId == m_pActor->GetSerialID())
            AddBehavior(new CQelBehaviorCharStretchAttack);
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActSkillActionState::Exit()
{
    // Still set only if the summon event never came, for example when the skill was cut short;
    // without this the pet would stay invisible.
    if (m_hSummonPet != 0xFFFFFFFF)
        ska_state_detail::ShowPet(m_hSummonPet);
    if (CQelBeCharData* data = m_pActor->GetBehaviorData()) {
        if (const auto hook = API_GetActionScriptHooks().pfnSkillActionExit; hook && Logic_IsScriptedAvatar(m_pActor))
            hook(m_pActor->GetSerialID(), m_uiSkillId);
        CQelSLEventGenerator::TSSkillUse_Skill(m_pActor->GetSerialID(), &data->sSkillStuff, &data->sAttackData);
    }
    // The sub-weapon is deactivated for any kind of proxy, even a missing one. A character proxy
    // also drops the bonus effect before that and gets the skill cancel after it.
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy())) {
        proxy->DetachRPBonusEffect();
        CQelPLEventGenerator::AnimEventSubWeaponDeActive(m_pActor->GetSerialID());
        proxy->SetSkillCancel();
    } else {
        CQelPLEventGenerator::AnimEventSubWeaponDeActive(m_pActor->GetSerialID());
    }
    DeleteSkillRangeEffect(m_pRangeEffect);
    CQelFSMCharActStateBase::Exit();
}
