/*
 * Plays a combo as a chain of steps, each turned into one behaviour on the attacking actor. Enter
 * starts the first step, and whenever the base update reports the running behaviour finished,
 * Update calls NextStepProc for the next, clearing the finish flag to stay in the state. The step
 * table gives each step's kind, and the stage records in the actor's sQZBStuff give the results of
 * its hits. Steps below the skip count run hidden and sped up. m_uiEndPhase tells Update when the
 * chain is over and whether a descent is still under way, and Exit undoes the simulation and
 * camera hold.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActQZBState.h"
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHomingDown.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharHomingUp.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharJumpingUp.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharNormalAttack.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelTypeAnimData.h"
#include "shared/tables/QZBSetTable.h"
#include "shared/tables/SkillTable.h"

#include <cmath>
#include <cstring>

QEL_DEFINE_FREELIST(CQelFSMCharActQZBState)

namespace qzb_detail {

constexpr float kSimulationWeight = 100.0f, kSimulationTime = 10.0f;
enum : std::uint8_t {
    kStepMove = 1,
    kStepHomingUp = 2,
    kStepHomingDown = 3,
    kStepJumpUp = 4,
    kStepFallBack = 5,
};

const sQZB_SET_TBLDAT* Set(const SQZBStuff& combo)
{
    return SLFindTableRecord<sQZB_SET_TBLDAT>(CTableContainer::TABLE_QZB_SET, combo.uiQZBSkillId);
}

// The stage record the server sent for a step, or null.
const std::uint8_t* Stage(const SQZBStuff& combo, int step)
{
    // Byte 0 of a record is its step index, so records need not be in step order; the first match
    // wins.
    for (int i = 0; i < combo.byStageCount; ++i)
        if (combo.abyStage[i][0] == step)
            return combo.abyStage[i];
    return nullptr;
}

// Copies the value out because stage fields lie at offsets such as 67, where a direct typed read
// could be misaligned. The caller must keep offset plus size inside the record.
template <typename T>
T Read(const std::uint8_t* bytes, std::size_t offset)
{
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

} // namespace qzb_detail

CQelFSMCharActQZBState::CQelFSMCharActQZBState()
{
    SetStateId(CHARACT_STATE_QZB);
    SetStateName("State_QZB");
    SetFlags(0x020000fd);
}

void CQelFSMCharActQZBState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    StandOnGround();
    const SQZBStuff& combo = m_pActor->GetBehaviorData()->sQZBStuff;
    // Must come before NextStepProc, so that the first step already runs hidden when steps are to
    // be skipped.
    if (combo.bySkipCount != 0)
        EnableSimulation(1);
    if (const sQZB_SET_TBLDAT* set = qzb_detail::Set(combo))
        for (int step = 0; step < sQZB_SET_TBLDAT::kSteps; ++step)
            if (set->aStep[step].skill_Tblidx != 0xFFFFFFFF) {
                // The camera starts at the first step with a skill: for move, rise, hit this is 2.
                // If no step has a skill, it stays 0.
                m_byCameraStep = static_cast<std::uint8_t>(step);
                break;
            }
    NextStepProc();
    Logic_ShowQZBRPSelectGui(m_pActor, combo.hTargetSerialId);
}

// Hidden and a hundred times faster: the actor and its target alike.
void CQelFSMCharActQZBState::EnableSimulation(int on)
{
    CQelSobElapsedControlManager* controls = CQelSobElapsedControlManager::GetInstance();
    CQelSob* target = CQelSobManager::Find(m_pActor->GetBehaviorData()->sQZBStuff.hTargetSerialId);
    if (on) {
        m_pActor->EnableVisible(0);
        if (controls)
            m_pActorElapsed =
                controls->CreateController(m_pActor, qzb_detail::kSimulationTime, qzb_detail::kSimulationWeight, 0.0f);
        // The ticket is taken along with the controller, since deleting it later needs both.
        m_uiActorElapsedTicket = controls ? controls->GetTicket(m_pActorElapsed) : 0;
        if (target) {
            target->EnableVisible(0);
            if (controls)
                m_pTargetElapsed = controls->CreateController(target, qzb_detail::kSimulationTime,
                                                              qzb_detail::kSimulationWeight, 0.0f);
            m_uiTargetElapsedTicket = controls ? controls->GetTicket(m_pTargetElapsed) : 0;
        }
    } else if (m_bSimulation) {
        // Only the controllers this state made, and only once.
        m_pActor->EnableVisible(1);
        if (controls && m_pActorElapsed)
            controls->DeleteController(m_pActorElapsed, m_uiActorElapsedTicket);
        if (target)
            target->EnableVisible(1);
        if (controls && m_pTargetElapsed && target)
            controls->DeleteController(m_pTargetElapsed, m_uiTargetElapsedTicket);
    }
    // Switching off drops both pointers even if the target can no longer be found, so a repeated
    // call has nothing left to delete. Exit can therefore call this whether or not the simulation
    // ran.
    m_pActorElapsed = on ? m_pActorElapsed : nullptr;
    m_pTargetElapsed = on ? m_pTargetElapsed : nullptr;
    m_bSimulation = on;
}

// A combo whose first hit misses plays without its camera and step hooks.
float CQelFSMCharActQZBState::GetFirstSkillRange()
{
    const SQZBStuff& combo = m_pActor->GetBehaviorData()->sQZBStuff;
    const sQZB_SET_TBLDAT* set = qzb_detail::Set(combo);
    // The search starts at step 0, not at the current step, and returns at the first step that has
    // a skill.
    for (int step = 0; set && step < sQZB_SET_TBLDAT::kSteps; ++step) {
        m_uiStepSkill = set->aStep[step].skill_Tblidx;
        if (m_uiStepSkill == 0xFFFFFFFF)
            continue;
        // The hooks are turned off when the server's result for that step is 2, 3, 4 or 7. Without
        // a stage record they stay as they are.
        if (const std::uint8_t* stage = qzb_detail::Stage(combo, step)) {
            const std::uint8_t result = stage[5];
            if (result == 2 || result == 3 || result == 4 || result == 7)
                m_bScriptHooks = 0;
        }
        return Logic_GetSkillUseRange(Logic_GetSkillDataFromTable(m_uiStepSkill));
    }
    m_uiStepSkill = 0xFFFFFFFF;
    // The fallback distance for a combo with no table record or no skill step.
    return 2.0f;
}

void CQelFSMCharActQZBState::Forward()
{
    // Only the client that controls the actor sends the position; for other actors this does
    // nothing.
    if (!(m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
        return;
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharQZBForward(m_pActor->GetPosition(), m_pActor->GetDirection());
}

// Ends the previous step and starts the next, or sets m_uiEndPhase to 1 if none is left. Enter
// calls it once, and Update calls it again each time a step's behaviour has finished.
void CQelFSMCharActQZBState::NextStepProc()
{
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    const SQZBStuff& combo = data->sQZBStuff;
    const SQelActionScriptHooks& hooks = API_GetActionScriptHooks();
    const bool scripted = m_bScriptHooks && m_pActor->GetClassID() == 1;
    // m_byStep already names the step about to start, so the one that ended is m_byStep - 1;
    // before step 0 there is nothing to exit.
    if (scripted && m_byStep > 0 && hooks.pfnQZBSkillStepExit)
        hooks.pfnQZBSkillStepExit(m_pActor->GetSerialID(), combo.uiQZBSkillId, m_uiStepSkill, m_byStep - 1u);
    // With a skip count of 2, steps 0 and 1 run hidden, and the actors reappear here before step 2
    // starts.
    if (m_bSimulation && m_byStep >= combo.bySkipCount)
        EnableSimulation(0);
    CQelSob* target = CQelSobManager::Find(combo.hTargetSerialId);
    // A target that has disappeared ends the combo just as running out of steps does. m_byStep is
    // not advanced then, and Update decides whether the actor still has to descend.
    if (!target || m_byStep >= combo.byStepCount) {
        m_uiEndPhase = 1;
        return;
    }
    Forward();
    const sQZB_SET_TBLDAT* set = qzb_detail::Set(combo);
    if (!set || m_byStep >= sQZB_SET_TBLDAT::kSteps)
        return;
    const int step = m_byStep;
    const sQZB_SET_STEP& kind = set->aStep[step];
    // A step without a skill is a movement, and its type picks the behaviour. Only rises and
    // descents record m_byStepKind; moves and hits leave it alone, so a rise followed by two hits
    // still counts as being in the air at the end.
    if (kind.skill_Tblidx == 0xFFFFFFFF) {
        switch (kind.byQZB_Type) {
        case qzb_detail::kStepMove: {
            // The dash stops at the use range of the combo's first skill, so the hit that follows
            // can reach the target.
            data->sMoveStuff.SetTargetDash(combo.hTargetSerialId, GetFirstSkillRange(), QEL_MOVE_FORM_FLYING,
                                           QEL_MOVE_PACE_AIR_DASH);
            AddBehavior(new CQelBehaviorCharGroundMove);
            break;
        }
        case qzb_detail::kStepHomingUp:
            AddBehavior(new CQelBehaviorCharHomingUp);
            m_byStepKind = qzb_detail::kStepHomingUp;
            break;
        case qzb_detail::kStepHomingDown:
        case qzb_detail::kStepFallBack:
            AddBehavior(new CQelBehaviorCharHomingDown);
            m_byStepKind = qzb_detail::kStepHomingDown;
            break;
        case qzb_detail::kStepJumpUp:
            AddBehavior(new CQelBehaviorCharJumpingUp);
            m_byStepKind = qzb_detail::kStepJumpUp;
            break;
        default: RWS_ASSERT(false, "QZB " << combo.uiQZBSkillId << " step " << step << " has no movement"); break;
        }
    } else {
        CQelAttackData& attacks = data->sAttackData;
        // Each skill step fills one attack entry, and slot 0 is reused from step to step.
        attacks.byAttackStuffCount = 1;
        attacks.bySkillActionFlag = 0;
        SAttackDamageStuff damage{};
        RwV3d push{}, final{};
        // These defaults stand when the server sent no stage record for the step: the attack still
        // plays, with result 0, no damage and no push.
        std::uint8_t result = 0, guard = 255;
        if (const std::uint8_t* stage = qzb_detail::Stage(combo, step)) {
            result = stage[5];
            guard = stage[62];
            // Each part is cut to a whole number before adding, so 10.7 and 5.6 give 10 + 5 = 15.
            // The second and third amounts below are added first and cut afterwards, so the same
            // parts would give 16.
            damage.iDamage = static_cast<std::int32_t>(static_cast<std::uint32_t>(qzb_detail::Read<float>(stage, 10)) +
                                                       static_cast<std::uint32_t>(qzb_detail::Read<float>(stage, 38)));
            // The second and third amounts are read only if the field at offset 6 is not zero;
            // otherwise they keep their initial zero.
            if (qzb_detail::Read<std::uint32_t>(stage, 6) != 0) {
                damage.iSecondAmount =
                    static_cast<std::int32_t>(qzb_detail::Read<float>(stage, 14) + qzb_detail::Read<float>(stage, 42));
                damage.iThirdAmount =
                    static_cast<std::int32_t>(qzb_detail::Read<float>(stage, 18) + qzb_detail::Read<float>(stage, 46));
            }
            // The push is reduced to a unit direction, while the vector at offset 79 is passed on
            // as it was sent.
            push = rwV3dUnit(qzb_detail::Read<RwV3d>(stage, 67));
            final = qzb_detail::Read<RwV3d>(stage, 79);
        }
        FillAttackStuff(attacks.sAttackStuff[0], m_pActor->GetSerialID(), combo.hTargetSerialId, result, false, 0,
                        guard, damage, push, 1, 1, kind.skill_Tblidx, 0xFFFFFFFF, final);
        AddBehavior(new CQelBehaviorCharNormalAttack);
    }
    if (scripted) {
        // The camera is held and started once, at the step found in Enter, and before that step's
        // enter hook.
        if (m_byStep == m_byCameraStep) {
            if (hooks.pfnQZBCameraHold)
                hooks.pfnQZBCameraHold(1);
            if (hooks.pfnQZBCameraStart)
                hooks.pfnQZBCameraStart(combo.hOwnerSerialId, combo.hTargetSerialId, combo.uiQZBSkillId);
        }
        if (hooks.pfnQZBSkillStepEnter)
            hooks.pfnQZBSkillStepEnter(m_pActor->GetSerialID(), combo.uiQZBSkillId, kind.skill_Tblidx, m_byStep);
    }
    // Advanced only after the step has started, because the hooks above need its own index.
    ++m_byStep;
}

void CQelFSMCharActQZBState::Update(float elapsed)
{
    CQelFSMCharActStateBase::Update(elapsed);
    // While a behaviour runs there is nothing to do. In phase 1 the finish flag is left standing,
    // which lets the state end.
    if (!IsFinish() || m_uiEndPhase == 1)
        return;
    // The final descent has finished: the landing position is sent, and phase 1 keeps later
    // updates from starting anything more.
    if (m_uiEndPhase == 2) {
        Forward();
        m_uiEndPhase = 1;
        return;
    }
    NextStepProc();
    // NextStepProc has started another step, so the finish flag set for the previous one is
    // cleared.
    if (m_uiEndPhase != 1) {
        m_bFinish = 0;
        return;
    }
    // A combo that ends in the air comes down first.
    if (m_byStepKind == qzb_detail::kStepJumpUp || m_byStepKind == qzb_detail::kStepHomingUp) {
        AddBehavior(new CQelBehaviorCharHomingDown);
        // Phase 2 makes the next finish count as the landing instead of asking for another step.
        m_uiEndPhase = 2;
        m_byStepKind = qzb_detail::kStepHomingDown;
        m_bFinish = 0;
        return;
    }
    Forward();
    const std::uint32_t targetSerial = m_pActor->GetBehaviorData()->sQZBStuff.hTargetSerialId;
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(targetSerial));
    // A class 1 actor goes on attacking a target that is alive and not reported as occluded. The
    // finish flag is still set here, so HandleEvents no longer blocks select messages.
    if (m_pActor->GetClassID() == 1 && target && !target->IsDie() && !Logic_isEnemyTargetOcclusion(targetSerial))
        CQelSLEventGenerator::SobAttackSelect(targetSerial);
}

int CQelFSMCharActQZBState::HandleEvents(RWS::CMsg& msg)
{
    // Target and attack selection are blocked while steps run, so the player cannot switch targets
    // in the middle of the combo.
    if ((msg.Id == g_EventSobTargetSelect || msg.Id == g_EventSobAttackSelect) && !IsFinish())
        return FSM_RESULT_BLOCK;
    // The combo's target keeps the attacker's pace.
    if (msg.Id == g_EventWeightTime)
        GiveWeightTime(CQelSobManager::Find(m_pActor->GetBehaviorData()->sQZBStuff.hTargetSerialId), msg);
    return CQelFSMCharActStateBase::HandleEvents(msg);
}

void CQelFSMCharActQZBState::Exit()
{
    const SQelActionScriptHooks& hooks = API_GetActionScriptHooks();
    if (hooks.pfnResetShakeFactor)
        hooks.pfnResetShakeFactor();
    CQelPLEventGenerator::AnimEventSubWeaponDeActive(m_pActor->GetSerialID());
    if (hooks.pfnQZBCameraHold)
        hooks.pfnQZBCameraHold(0);
    CQelSLEventGenerator::CameraControlDelete(6);
    // Needed when the state is left during the skipped steps, since otherwise the actor and its
    // target would stay hidden.
    EnableSimulation(0);
    if (const CQelBeCharData* data = m_pActor->GetBehaviorData())
        CQelSLEventGenerator::TSSkillUse_QZB(m_pActor->GetSerialID(), data->sQZBStuff.hTargetSerialId,
                                             data->sQZBStuff.uiQZBSkillId);
    CQelFSMCharActStateBase::Exit();
}
