// The character states' default reactions to the simulation's messages.
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharAirMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharSwimmingMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelActionScriptHooks.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMUtil.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobElapsedControlManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityType.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelTypeAnimData.h"
#include "shared/tables/SkillTable.h"

#include <array>
#include <cmath>
#include <mutex>
#include <utility>

namespace {

using Proc = int (CQelFSMCharActStateBase::*)(RWS::CMsg&);

// One row a message: a pointer to a virtual procedure runs the most derived override.
const std::array<std::pair<RWS::CEventId*, Proc>, 56>& DispatchTable()
{
    using S = CQelFSMCharActStateBase;
    // HandleEvents scans from the top and runs the first matching row, so an id listed twice would
    // never reach its second row. The rows hold addresses of the ids, read at each dispatch, so
    // building the table early does not freeze their values. The array size must equal the number
    // of rows: a spare entry would be a null pointer that the scan dereferences.
    static const std::array<std::pair<RWS::CEventId*, Proc>, 56> table{{
        {&g_EventActionMapSitAndStand, &S::EventProcActionSitAndStand},
        {&g_EventActionMapJump, &S::EventProcActionMapJump},
        {&g_EventActionMapAirJump, &S::EventProcActionMapAirJump},
        {&g_EventActionMapSkillUse, &S::EventProcActionMapSkillUse},
        {&g_EventActionMapQZBUse, &S::EventProcActionMapQZBUse},
        {&g_EventActionMapItemUse, &S::EventProcActionMapItemUse},
        {&g_EventActionMapSocialUse, &S::EventProcActionMapSocialUse},
        {&g_EventActionMapPrivateShopOpen, &S::EventProcActionMapPrivateShopOpen},
        {&g_EventActionMapCharging, &S::EventProcActionMapCharging},
        {&g_EventActionMapBlocking, &S::EventProcActionMapBlocking},
        {&g_EventActionMapAutoFollow, &S::EventProcActionMapAutoFollow},
        {&g_EventTerrainClick, &S::EventProcInputTerrainClick},
        {&g_EventKeyboardMove, &S::EventProcInputKeyboardMove},
        {&g_EventKeyboardMoveStop, &S::EventProcInputKeyboardMoveStop},
        {&g_EventKeyboardDashMove, &S::EventProcInputKeyboardDashMove},
        {&g_EventMouseDashMove, &S::EventProcInputMouseDashMove},
        {&g_EventAirDashMove, &S::EventProcInputAirDashMove},
        {&g_EventAirAccelMove, &S::EventProcInputAirAccelMove},
        {&g_EventInputChangeHeading, &S::EventProcInputChangeHeading},
        {&g_EventSobTargetSelect, &S::EventProcSobTargetSelect},
        {&g_EventSobAttackSelect, &S::EventProcSobAttackSelect},
        {&g_EventSobMove, &S::EventProcSobMove},
        {&g_EventSobSecondDestMove, &S::EventProcSobSecondDestMove},
        {&g_EventSobSplineMove, &S::EventProcSobSplineMove},
        {&g_EventSobDash, &S::EventProcSobDash},
        {&g_EventSobFollowMove, &S::EventProcSobFollowMove},
        {&g_EventSobMoveStop, &S::EventProcSobMoveStop},
        {&g_EventSobAttack, &S::EventProcSobAttack},
        {&g_EventSobSpecialAttack, &S::EventProcSobSpecialAttack},
        {&g_EventSobAttacked, &S::EventProcSobAttacked},
        {&g_EventSobHit, &S::EventProcSobHit},
        {&g_EventSobSit, &S::EventProcSobSit},
        {&g_EventSobJump, &S::EventProcSobJump},
        {&g_EventSobAirJump, &S::EventProcSobAirJump},
        {&g_EventSobAirAccel, &S::EventProcSobAirAccel},
        {&g_EventSobJumpDirection, &S::EventProcSobJumpDirection},
        {&g_EventSobJumpEnd, &S::EventProcSobJumpEnd},
        {&g_EventSobDirectPlay, &S::EventProcSobDirectPlay},
        {&g_EventSobAnimPlay, &S::EventProcSobAnimPlay},
        {&g_EventSobPrivateShop, &S::EventProcSobPrivateShop},
        {&g_EventPrivateShopState, &S::EventProcSobPrivateShopState},
        {&g_EventSobPushingNfy, &S::EventProcSobPushingNfy},
        {&g_EventSobSkillCancel, &S::EventProcSobSkillCancel},
        {&g_EventSobSkillCasting, &S::EventProcSobSkillCasting},
        {&g_EventSobSkillAction, &S::EventProcSobSkillAction},
        {&g_EventSobSkillActioned, &S::EventProcSobSkillActioned},
        {&g_EventSobQZBSkillAction, &S::EventProcSobQZBSkillAction},
        {&g_EventSobSocialAction, &S::EventProcSobSocialAction},
        {&g_EventSobItemCancel, &S::EventProcSobItemCancel},
        {&g_EventSobItemCasting, &S::EventProcSobItemCasting},
        {&g_EventSobFainting, &S::EventProcSobFainting},
        {&g_EventWeightTime, &S::EventProcSobWeightTime},
        {&g_EventSobTransformSequela, &S::EventSobTransformSequela},
        {&g_EventAfterEffectRemainTimeNfy, &S::EventProcAfterEffectRemainTime},
        {&g_EventSobCondConfused, &S::EventProcCondConfused},
        {&g_EventSobCondTerror, &S::EventProcCondTerror},
    }};
    return table;
}

// Flag bits the default procedures test.
enum : int {
    // These are bit positions given to HasFlag, not masks. In a SetFlags value kNoMove is 0x1 and
    // kKeepTarget, bit 26, is 0x04000000.
    kNoMove = 0,
    kNoAttack = 1,
    // Stops only the HURT state of an ordinary hit. Knockdown and sliding still happen;
    // kNoHitReaction stops all three.
    kNoHurt = 2,
    kNoJump = 3,
    kNoSkill = 4,
    kNoSocial = 5,
    kNoSit = 6,
    kNoTurn = 7,
    kNoHitReaction = 9,
    kNoTarget = 10,
    // Tested by the procedures for player input. The EventProcSob procedures do not look at it, so
    // notices of moves, hits or skills still work in a state that locks input.
    kInputLocked = 13,
    // kNoSit refuses both directions; this bit and the next refuse one each, and EventProcSobSit
    // picks the one that fits the notice.
    kNoSitDown = 24,
    kNoStandUp = 25,
    // Makes a state ignore an attack order on the target it already has, instead of starting the
    // approach again.
    kKeepTarget = 26,
};

constexpr std::uint8_t kServerStateQZB = 23;
constexpr std::uint32_t kAvatarClass = 1;
constexpr std::uint64_t kConditionConfused = 1ull << 12, kConditionTerror = 1ull << 13;

// Gives null when there is no manager yet, so a caller has one pointer to test.
CQelSob* SobOf(std::uint32_t serial)
{
    CQelSobManager* manager = CQelSobManager::GetInstance();
    return manager ? manager->GetSobObject(serial) : nullptr;
}

// There is no type check: the message id alone fixes the payload's type, so each procedure must
// name the structure that belongs to its id. A null pData stays null, which the procedures use as
// their test for a missing payload.
template <typename T>
const T* Payload(const RWS::CMsg& msg)
{
    return static_cast<const T*>(msg.pData);
}

// Refused skills, timed or instant items, emotes and shop openings report through this; refused
// moves, jumps, charging and blocking are dropped without a message. Without an actor the message
// goes out under serial 0xFFFFFFFF.
void WrongState(CQelSobActor* actor)
{
    CQelSLEventGenerator::SysMsg(actor ? actor->GetSerialID() : 0xFFFFFFFF, "GAME_CHAR_IS_WRONG_STATE", 0);
}

} // namespace

// The parent class sees each message first and its result is dropped; then at most one table
// procedure decides the result. A derived state can catch a message before calling this, or
// override a single procedure to change one reaction. A message without an id or a row passes.
int CQelFSMCharActStateBase::HandleEvents(RWS::CMsg& msg)
{
    CQelFSMStateBase::HandleEvents(msg);
    if (!msg.Id)
        return FSM_RESULT_PASS;
    for (const auto& [id, proc] : DispatchTable())
        if (msg.Id == *id)
            return (this->*proc)(msg);
    return FSM_RESULT_PASS;
}

// Beyond the parent's work this only logs the state name, and only for the avatar class, so other
// characters do not fill the debug stream.
void CQelFSMCharActStateBase::Enter()
{
    CQelFSMStateBase::Enter();
    if (!m_pActor || m_pActor->GetClassID() != kAvatarClass)
        return;
    RWS::debug_ostream& out = RWS::cdbg();
    // Held until the line is flushed, so that other threads which take the same mutex cannot write
    // into the middle of it. The mutex is recursive, so the stream may lock it again on this
    // thread.
    std::lock_guard<std::recursive_mutex> lock(out.GetBuffer().GetMutex());
    out << "avatar state " << m_chName << std::endl << std::flush;
}

// Ends this state and names its successor; the returned result tells the caller that a transition
// is due. The procedures hand their payload to the actor before they call this, so that the next
// state can find it there.
int CQelFSMCharActStateBase::ChangeTo(std::uint32_t nextId)
{
    Finish();
    SetNextStateId(nextId);
    return FSM_RESULT_TRANSITION;
}

// Picks the state for a move that starts from a state other than moving or swimming. Water is
// tested first, so an actor that is both swimming and in air mode gets the swimming form. Flying
// has no state of its own here: it shares MOVE with the ground form, and byForm tells them apart.
int CQelFSMCharActStateBase::ChangeToMoveForm()
{
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    _SWorldHeightStuff height;
    const RwV3d pos = m_pActor->GetPosition();
    if (Logic_IsSwimmingActor(m_pActor, &pos, height)) {
        data->sMoveStuff.byForm = QEL_MOVE_FORM_SWIMMING;
        return ChangeTo(CHARACT_STATE_SWIMMING);
    }
    data->sMoveStuff.byForm = m_pActor->IsAirMode() ? QEL_MOVE_FORM_FLYING : QEL_MOVE_FORM_GROUND;
    return ChangeTo(CHARACT_STATE_MOVE);
}

// Attaches the one behavior that fits the form. A form other than these three adds nothing, and
// the following state then has no behavior to move it.
void CQelFSMCharActStateBase::AddFollowMove(std::uint8_t form)
{
    if (form == QEL_MOVE_FORM_GROUND)
        AddBehavior(new CQelBehaviorCharGroundMove);
    else if (form == QEL_MOVE_FORM_SWIMMING)
        AddBehavior(new CQelBehaviorCharSwimmingMove);
    else if (form == QEL_MOVE_FORM_FLYING)
        AddBehavior(new CQelBehaviorCharAirMove);
}

// Lets a following state cross the water's edge without a transition: it swaps the moving behavior
// in place. The form is the caller's own variable, changed here together with the actor's byForm
// so that the two stay equal.
void CQelFSMCharActStateBase::UpdateFollowForm(std::uint8_t& form)
{
    const RwV3d pos = m_pActor->GetPosition();
    _SWorldHeightStuff height;
    const bool swimming = Logic_IsSwimmingActor(m_pActor, &pos, height);
    // Equal sides mean nothing has changed: on land with the ground form both are false, in water
    // with the swimming form both are true. The flying form outside water also counts as
    // unchanged, so a follow through the air keeps its behavior.
    if (swimming == (form == QEL_MOVE_FORM_SWIMMING))
        return;
    // The old behavior has to go before the new one is added, or both would move the actor.
    // Leaving the water gives the ground form.
    RemoveAllBehavior();
    form = swimming ? QEL_MOVE_FORM_SWIMMING : QEL_MOVE_FORM_GROUND;
    m_pActor->GetBehaviorData()->sMoveStuff.byForm = form;
    AddFollowMove(form);
}

// Applies a direct turn and changes no state. A smooth heading is swallowed without effect,
// because the default procedure would answer it by changing to SMOOTHHEADING and so cut the time
// in the air short.
int CQelFSMCharActStateBase::TurnInTheAir(RWS::CMsg& msg)
{
    auto* heading = Payload<SQelEventInputChangeHeading>(msg);
    if (!heading || heading->bSmoothBalance)
        return FSM_RESULT_BLOCK;
    m_pActor->SetDeltaAngleY(heading->fDeltaAngleY);
    if (heading->bSetAngleX == 1)
        m_pActor->SetDeltaAngleX(heading->fDeltaAngleX);
    return FSM_RESULT_BLOCK;
}

// Gives null unless byApply_Range is 1 and a scene exists, so callers must expect to have no
// effect. The caller keeps the pointer and gives it back through DeleteSkillRangeEffect.
CQelPLEntity* CQelFSMCharActStateBase::CreateSkillRangeEffect(const sSKILL_TBLDAT& skill)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    if (skill.byApply_Range != 1 || !scene)
        return nullptr;
    // Healing skills show their own circle: effect kinds 2 and 3.
    const int kind = qelfsmcharacteventproc_detail::FirstEffectKind(skill.tblidx);
    const bool heal = kind == 2 || kind == 3;
    RwV3d at{};
    // The circle is centred on the actor for 0 and on its current target for 1.
    if (skill.byAppoint_Target == 0)
        at = m_pActor->GetPosition();
    else if (skill.byAppoint_Target == 1)
        if (CQelSob* target = CQelSobManager::Find(Logic_GetActorTargetSerialId(m_pActor)))
            at = target->GetPosition();
    _SPLEntityCreateParam param;
    param.pPos = &at;
    CQelPLEntity* effect = scene->CreateEntity(PLENTITY_EFFECT, heal ? "GME_HEAL_RANGE" : "GME_ATTACK_RANGE", &param);
    // The range itself is the scale: an apply range of 5 calls SetScale with 5.
    if (effect)
        effect->SetScale(Logic_GetSkillApplyRange(m_pActor, skill.tblidx));
    return effect;
}

// Takes the pointer by reference and clears it, so a second call does nothing. It is cleared even
// when no scene is left to delete the effect from.
void CQelFSMCharActStateBase::DeleteSkillRangeEffect(CQelPLEntity*& effect)
{
    if (CQelPLSceneManager* scene = effect ? CQelPLSceneManagerFactory::GetInstance() : nullptr)
        scene->DeleteEntity(effect);
    effect = nullptr;
}

// Moves the actor vertically to the world height under it; x and z stay as they are.
void CQelFSMCharActStateBase::StandOnGround()
{
    RwV3d pos = m_pActor->GetPosition();
    float height = pos.y;
    // If no height is found the actor is left alone, because a position without ground under it
    // gives nothing to stand on.
    if (Logic_GetWorldHeight(&pos, height, nullptr)) {
        pos.y = height;
        m_pActor->SetPosition(&pos);
    }
}

// Tells a fighting state whether to stop. True when the target is gone, is no actor, is dead or
// fainting, or has no current state.
bool CQelFSMCharActStateBase::FightOver() const
{
    const std::uint32_t serial = m_pActor->GetBehaviorData()->sCtrlStuff.hTargetSerialId;
    // The cast gives null both for a serial that finds nothing and for an object that is not an
    // actor, so one test covers both.
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
    if (!target || target->IsDie())
        return true;
    const CQelFSMStateBase* state = target->GetCurrentState();
    if (!state || state->GetStateId() == CHARACT_STATE_FAINTING || state->GetStateId() == CHARACT_STATE_DIE)
        return true;
    // Only the avatar's fight also ends when the target is no longer an enemy. For other classes a
    // living target keeps the fight going whatever the relation.
    return m_pActor->GetClassID() == kAvatarClass && !Logic_IsEnemyTargetFromActor(m_pActor, serial);
}

// Passing only lets the request go on. The posture itself changes later, in EventProcSobSit, when
// the notice arrives.
int CQelFSMCharActStateBase::EventProcActionSitAndStand(RWS::CMsg&)
{
    return HasFlag(kNoSit) || HasFlag(kInputLocked) ? FSM_RESULT_BLOCK : FSM_RESULT_PASS;
}

int CQelFSMCharActStateBase::EventProcActionMapJump(RWS::CMsg& msg)
{
    if (HasFlag(kNoJump) || HasFlag(kInputLocked))
        return FSM_RESULT_BLOCK;
    // A message without payload is still a jump, with move flags 0. The present state goes along
    // too, so the helper can see what the actor jumps from.
    const auto* jump = Payload<SQelEventActionMapJump>(msg);
    FSMEvent_CharActActionMapJump(m_pActor, jump ? jump->uiMoveFlags : 0, this);
    return ChangeTo(CHARACT_STATE_JUMP);
}

// Unlike the ground jump this does not test kNoJump: a state that forbids jumping but leaves input
// open still allows an air jump.
int CQelFSMCharActStateBase::EventProcActionMapAirJump(RWS::CMsg& msg)
{
    if (HasFlag(kInputLocked))
        return FSM_RESULT_BLOCK;
    const auto* jump = Payload<SQelEventActionMapJump>(msg);
    FSMEvent_CharActActionMapAirJump(m_pActor, jump ? jump->uiMoveFlags : 0);
    return ChangeTo(CHARACT_STATE_AIRJUMP);
}

int CQelFSMCharActStateBase::EventProcActionMapSkillUse(RWS::CMsg& msg)
{
    const auto* use = Payload<SQelEventActionMapSkillUse>(msg);
    if (HasFlag(kNoSkill) || HasFlag(kInputLocked) || !use) {
        WrongState(m_pActor);
        return FSM_RESULT_BLOCK;
    }
    // Reached only after the refusals, so a skill that is turned down shows no visual effect.
    Logic_SkillUseVisualEffect(m_pActor, use->hSkillSerialId);
    FSMEvent_CharActActionMapSkillUse(m_pActor, use);
    // The actor can act where it stands if the slot's skill needs no approach or if it targets
    // itself. Otherwise it goes through SKILLFOLLOW first to get near the target.
    const bool ready =
        Logic_IsNotFollowMoveSkill(m_pActor, use->bySkillSlotIdx) || use->hTargetSerialId == m_pActor->GetSerialID();
    return ChangeTo(ready ? CHARACT_STATE_SKILLREADY : CHARACT_STATE_SKILLFOLLOW);
}

int CQelFSMCharActStateBase::EventProcActionMapQZBUse(RWS::CMsg& msg)
{
    const auto* use = Payload<SQelEventActionMapQZBUse>(msg);
    if (HasFlag(kNoSkill) || HasFlag(kInputLocked) || !use) {
        WrongState(m_pActor);
        return FSM_RESULT_BLOCK;
    }
    FSMEvent_CharActActionMapQZBUse(m_pActor, use);
    return ChangeTo(CHARACT_STATE_QZBFOLLOW);
}

// The lock is tested before the payload, so a locked state refuses instant items as well. With a
// byCastTime of 0 the message passes and the present state runs on; only an item with a cast time
// leads to ITEMREADY.
int CQelFSMCharActStateBase::EventProcActionMapItemUse(RWS::CMsg& msg)
{
    if (HasFlag(kInputLocked)) {
        WrongState(m_pActor);
        return FSM_RESULT_BLOCK;
    }
    const auto* use = Payload<SQelEventActionMapItemUse>(msg);
    if (!use || use->byCastTime == 0)
        return FSM_RESULT_PASS;
    return ChangeTo(CHARACT_STATE_ITEMREADY);
}

int CQelFSMCharActStateBase::EventProcActionMapSocialUse(RWS::CMsg& msg)
{
    const auto* use = Payload<SQelEventActionMapSocialUse>(msg);
    if (HasFlag(kNoSocial) || HasFlag(kInputLocked) || !use) {
        WrongState(m_pActor);
        return FSM_RESULT_BLOCK;
    }
    FSMEvent_CharActActionMapSocialUse(m_pActor, use->uiTblidx);
    return ChangeTo(CHARACT_STATE_SOCIALACTION);
}

// Asks only whether a shop may be opened now. The state changes in EventProcSobPrivateShop, when
// the notice comes.
int CQelFSMCharActStateBase::EventProcActionMapPrivateShopOpen(RWS::CMsg&)
{
    if (HasFlag(kNoSocial) || HasFlag(kInputLocked)) {
        WrongState(m_pActor);
        return FSM_RESULT_BLOCK;
    }
    return FSM_RESULT_PASS;
}

// Only the start of charging is answered here. The end message, with bStartOrEnd 0, is blocked, so
// a state that should end on it has to handle it itself.
int CQelFSMCharActStateBase::EventProcActionMapCharging(RWS::CMsg& msg)
{
    const auto* charging = Payload<SQelEventActionMapCharging>(msg);
    if (HasFlag(kNoSkill) || HasFlag(kInputLocked) || !charging || !charging->bStartOrEnd)
        return FSM_RESULT_BLOCK;
    return ChangeTo(CHARACT_STATE_CHARGING);
}

// Same rule as for charging: the start changes the state, the end is left to the state that is
// blocking. It has no flag of its own and shares kNoSkill.
int CQelFSMCharActStateBase::EventProcActionMapBlocking(RWS::CMsg& msg)
{
    const auto* blocking = Payload<SQelEventActionMapBlocking>(msg);
    if (HasFlag(kNoSkill) || HasFlag(kInputLocked) || !blocking || !blocking->bStartOrEnd)
        return FSM_RESULT_BLOCK;
    return ChangeTo(CHARACT_STATE_BLOCKING);
}

int CQelFSMCharActStateBase::EventProcActionMapAutoFollow(RWS::CMsg& msg)
{
    const auto* follow = Payload<SQelEventSobSerial>(msg);
    if (HasFlag(kNoMove) || HasFlag(kInputLocked) || !follow)
        return FSM_RESULT_BLOCK;
    // Already following this target: the follow goes on.
    if (m_uiStateId == CHARACT_STATE_FOLLOW &&
        m_pActor->GetBehaviorData()->sCtrlStuff.hTargetSerialId == follow->hSerialId)
        return FSM_RESULT_PASS;
    FSMEvent_CharActActionMapAutoFollow(m_pActor, follow);
    return ChangeTo(CHARACT_STATE_FOLLOW);
}

int CQelFSMCharActStateBase::EventProcInputTerrainClick(RWS::CMsg& msg)
{
    if (HasFlag(kNoMove) || HasFlag(kInputLocked) || !msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActTerrainClick(m_pActor, Payload<SQelEventTerrainClick>(msg));
    // A move or swim under way takes the new destination by refreshing its behavior. From other
    // states the move has to begin, so the form is chosen anew.
    if (m_uiStateId == CHARACT_STATE_MOVE || m_uiStateId == CHARACT_STATE_SWIMMING) {
        UpdateBehavior();
        return FSM_RESULT_PASS;
    }
    return ChangeToMoveForm();
}

int CQelFSMCharActStateBase::EventProcInputKeyboardMove(RWS::CMsg& msg)
{
    if (HasFlag(kNoMove) || HasFlag(kInputLocked) || !msg.pData)
        return FSM_RESULT_BLOCK;
    const auto* keys = Payload<SQelEventKeyboardMove>(msg);
    const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    // The same key again only turns the actor: the move goes on.
    if (m_uiStateId == CHARACT_STATE_MOVE && move.byType == QEL_MOVE_TYPE_DIRECTION &&
        move.byMoveFlags == keys->byMoveFlags) {
        // With a direction move running on flags 1, another message with flags 1 ends here: the
        // angle is taken if bAvatarAngleChange is set, and the behavior is not refreshed. Swimming
        // is not covered by this test, so there the same key does refresh the behavior.
        if (keys->bAvatarAngleChange)
            m_pActor->SetAngleY(keys->fAvatarAngleY);
        return FSM_RESULT_BLOCK;
    }
    FSMEvent_CharActKeyboardMove(m_pActor, keys);
    if (m_uiStateId == CHARACT_STATE_MOVE || m_uiStateId == CHARACT_STATE_SWIMMING) {
        UpdateBehavior();
        return FSM_RESULT_PASS;
    }
    return ChangeToMoveForm();
}

// The input lock is not tested: releasing the keys ends the move even where new input is refused,
// unless kNoMove is set as well.
int CQelFSMCharActStateBase::EventProcInputKeyboardMoveStop(RWS::CMsg&)
{
    if (HasFlag(kNoMove))
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActKeyboardMoveStop(m_pActor);
    return ChangeTo(CHARACT_STATE_IDLE);
}

int CQelFSMCharActStateBase::EventProcInputKeyboardDashMove(RWS::CMsg& msg)
{
    if (HasFlag(kNoMove) || HasFlag(kInputLocked) || !msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActKeyboardDashMove(m_pActor, Payload<SQelEventKeyboardDashMove>(msg));
    return ChangeTo(CHARACT_STATE_DASH);
}

int CQelFSMCharActStateBase::EventProcInputMouseDashMove(RWS::CMsg& msg)
{
    if (HasFlag(kNoMove) || HasFlag(kInputLocked) || !msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActMouseDashMove(m_pActor, Payload<SQelEventMouseDashMove>(msg));
    return ChangeTo(CHARACT_STATE_DASH);
}

// The helper decides whether the dash takes place. When it returns false the present state goes on
// and the message passes.
int CQelFSMCharActStateBase::EventProcInputAirDashMove(RWS::CMsg& msg)
{
    if (HasFlag(kNoMove) || HasFlag(kInputLocked) || !msg.pData)
        return FSM_RESULT_BLOCK;
    return FSMEvent_CharActAirDashMove(m_pActor, Payload<SQelEventAirDashMove>(msg)) ? ChangeTo(CHARACT_STATE_AIRACCEL)
                                                                                     : FSM_RESULT_PASS;
}

int CQelFSMCharActStateBase::EventProcInputAirAccelMove(RWS::CMsg& msg)
{
    if (HasFlag(kNoMove) || HasFlag(kInputLocked) || !msg.pData)
        return FSM_RESULT_BLOCK;
    return FSMEvent_CharActAirAccelMove(m_pActor, Payload<SQelEventAirAccelMove>(msg))
               ? ChangeTo(CHARACT_STATE_AIRACCEL)
               : FSM_RESULT_PASS;
}

// The payload also carries the answer: on a refusal bSuccess is cleared in the sender's own
// structure, which is why this pointer is not const. On success it is left untouched, so the
// sender has to set it beforehand.
int CQelFSMCharActStateBase::EventProcInputChangeHeading(RWS::CMsg& msg)
{
    auto* heading = static_cast<SQelEventInputChangeHeading*>(msg.pData);
    if (!heading)
        return FSM_RESULT_BLOCK;
    if (HasFlag(kNoTurn) || HasFlag(kInputLocked)) {
        heading->bSuccess = 0;
        return FSM_RESULT_BLOCK;
    }
    // A smooth turn takes time and needs its own state. A direct turn is applied at once below,
    // and the present state goes on.
    if (heading->bSmoothBalance) {
        FSMEvent_CharActInputChangeHeading(m_pActor, heading);
        return ChangeTo(CHARACT_STATE_SMOOTHHEADING);
    }
    m_pActor->SetDeltaAngleY(heading->fDeltaAngleY);
    if (heading->bSetAngleX == 1)
        m_pActor->SetDeltaAngleX(heading->fDeltaAngleX);
    return FSM_RESULT_BLOCK;
}

// Selecting leads to walking only when the target is a community actor; other targets pass without
// a change of state. Deselecting and selecting oneself are blocked.
int CQelFSMCharActStateBase::EventProcSobTargetSelect(RWS::CMsg& msg)
{
    const auto* select = Payload<SQelEventSobTargetSelect>(msg);
    if (!select || select->hSerialId == m_pActor->GetSerialID() || !select->bSelectFlag || HasFlag(kNoMove) ||
        HasFlag(kNoTarget))
        return FSM_RESULT_BLOCK;
    auto* target = dynamic_cast<CQelSobActor*>(CQelSobManager::Find(select->hSerialId));
    if (!target || !Logic_IsCommunityActor(target))
        return FSM_RESULT_PASS;
    // Called before the range test, so the helper gets the selection even when the actor is
    // already close enough and stays where it is.
    FSMEvent_CharActSobTargetSelect(m_pActor, select);
    if (Logic_InFollowRange(m_pActor, target, Logic_GetCommunityRange(target)))
        return FSM_RESULT_BLOCK;
    return ChangeTo(CHARACT_STATE_FOLLOW);
}

int CQelFSMCharActStateBase::EventProcSobAttackSelect(RWS::CMsg& msg)
{
    if (HasFlag(kNoTarget))
        return FSM_RESULT_BLOCK;
    const auto* select = Payload<SQelEventSobAttackSelect>(msg);
    if (!select || !select->pSobObj) {
        RWS_ASSERT(false, "SobTargetActor Is NULL!");
        return FSM_RESULT_BLOCK;
    }
    const CQelBeCharData* data = m_pActor->GetBehaviorData();
    // Without kKeepTarget, choosing the present target again is a new order: it goes to the helper
    // and the approach starts over.
    if (select->hSerialId == m_pActor->GetSerialID() ||
        (select->hSerialId == data->sCtrlStuff.hTargetSerialId && HasFlag(kKeepTarget)))
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSobAttackSelect(m_pActor, select);
    // The cast may give null for an object that is no actor; that target is then approached with
    // FIGHTINGFOLLOW. A community actor is followed without a fight.
    auto* target = dynamic_cast<CQelSobActor*>(select->pSobObj);
    return ChangeTo(target && Logic_IsCommunityActor(target) ? CHARACT_STATE_FOLLOW : CHARACT_STATE_FIGHTINGFOLLOW);
}

// Unlike the input procedures this tests no flags: a state that keeps the default gives way to the
// move notice even if it forbids moving by input. An actor already in MOVE goes through the
// transition again with the new data.
int CQelFSMCharActStateBase::EventProcSobMove(RWS::CMsg& msg)
{
    if (!msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSobMove(m_pActor, Payload<SQelEventSobMove>(msg));
    return ChangeTo(CHARACT_STATE_MOVE);
}

int CQelFSMCharActStateBase::EventProcSobSecondDestMove(RWS::CMsg& msg)
{
    if (!msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSobSecondDestMove(m_pActor, Payload<SQelEventSobSecondDestMove>(msg));
    return ChangeTo(CHARACT_STATE_MOVE);
}

int CQelFSMCharActStateBase::EventProcSobSplineMove(RWS::CMsg& msg)
{
    const auto* spline = Payload<SQelEventSobSplineMove>(msg);
    if (!spline)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSobSplineMove(m_pActor, spline);
    return ChangeTo(CHARACT_STATE_MOVE);
}

int CQelFSMCharActStateBase::EventProcSobDash(RWS::CMsg& msg)
{
    if (!msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSobDash(m_pActor, Payload<SQelEventSobDash>(msg));
    return ChangeTo(CHARACT_STATE_DASH);
}

// Follow notices, unlike the plain move notices, do respect kNoMove.
int CQelFSMCharActStateBase::EventProcSobFollowMove(RWS::CMsg& msg)
{
    const auto* follow = Payload<SQelEventSobFollowMove>(msg);
    if (HasFlag(kNoMove) || !follow)
        return FSM_RESULT_BLOCK;
    // The reason picks both the helper and the state, and the two have to match: 1 approaches for
    // a fight, 2 for a skill, and other values are a plain follow.
    switch (follow->byReason) {
    case 1: FSMEvent_CharActSobFightingFollowMove(m_pActor, follow); return ChangeTo(CHARACT_STATE_FIGHTINGFOLLOW);
    case 2: FSMEvent_CharActSobSkillFollowMove(m_pActor, follow); return ChangeTo(CHARACT_STATE_SKILLFOLLOW);
    default: FSMEvent_CharActSobFollowMove(m_pActor, follow); return ChangeTo(CHARACT_STATE_FOLLOW);
    }
}

// A stop notice leads to ADJUSTMOVE and not straight to IDLE, as releasing the keys does.
int CQelFSMCharActStateBase::EventProcSobMoveStop(RWS::CMsg& msg)
{
    if (!msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSobMoveStop(m_pActor, Payload<SQelEventSobMoveStop>(msg));
    return ChangeTo(CHARACT_STATE_ADJUSTMOVE);
}

int CQelFSMCharActStateBase::EventProcSobAttack(RWS::CMsg& msg)
{
    const auto* attack = Payload<SQelEventSobAttack>(msg);
    if (HasFlag(kNoAttack) || !attack)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActAttack(m_pActor, attack);
    return ChangeTo(CHARACT_STATE_FIGHTING);
}

// A hit the server reports without an attack animation: the target shows it
// as an ordinary hit.
int CQelFSMCharActStateBase::EventProcSobSpecialAttack(RWS::CMsg& msg)
{
    const auto* attack = Payload<SQelEventSobSpecialAttack>(msg);
    if (!attack)
        return FSM_RESULT_PASS;
    // The receiving actor takes the defender as its target even when the blow did not land.
    m_pActor->GetBehaviorData()->sCtrlStuff.hTargetSerialId = attack->hDefenderSerialId;
    constexpr std::uint64_t kNoGuard = 255, kCritical = 1ull << 14;
    std::uint64_t result = 0, guard = kNoGuard;
    // Translates the notice's result code into the word an ordinary hit carries: the result in the
    // low bits and the guard value from bit 21 up. Code 2 gives 2 with guard 255, so the word is
    // 0x1FE00002; code 4 gives 1 with guard 0, so the word is just 1. Codes without a case, such
    // as 5, leave the result 0.
    switch (attack->byAttackResult) {
    case 1: result = kCritical; break;
    case 2: result = 2; break;
    case 3: result = 9; break;
    case 4:
        result = 1;
        guard = 0;
        break;
    case 6: result = 3; break;
    case 7: result = 4; break;
    case 8: result = 8; break;
    default: break;
    }
    SHitStuff hit;
    hit.uiHitWord = result | (guard << 21);
    // The notice's hit flag: only a blow that landed reaches its target.
    if (attack->bySourceType == 1) {
        hit.hAttackerSerialId = attack->hSyncSerialId;
        hit.hTargetSerialId = attack->hDefenderSerialId;
        hit.sDamage.iDamage = static_cast<std::int32_t>(attack->uiDamage);
        hit.uiSkillTblId = attack->uiSourceTblIdx;
        CQelSLEventGenerator::SobHit(attack->hDefenderSerialId, &hit);
    } else {
        CQelSLEventGenerator::SobHit(INVALID_SERIAL_ID, &hit);
    }
    return FSM_RESULT_PASS;
}

// Only notes who attacked last; the visible reaction comes with the separate hit message.
int CQelFSMCharActStateBase::EventProcSobAttacked(RWS::CMsg& msg)
{
    if (const auto* attacked = Payload<SQelEventSobAttacked>(msg))
        m_pActor->SetFinialHurtSerialId(attacked->hAttackerSerialId);
    return FSM_RESULT_PASS;
}

// Takes in the hit first and decides about the reaction afterwards. The helper, the script hook
// and the release of the target mark therefore run even in states that show no reaction.
int CQelFSMCharActStateBase::EventProcSobHit(RWS::CMsg& msg)
{
    const auto* hit = Payload<SQelEventSobHit>(msg);
    if (!hit)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActHit(m_pActor, &hit->sHitStuff);
    // The hook is optional: it stays uncalled while no function is registered.
    if (const auto hurt = API_GetActionScriptHooks().pfnHurt)
        hurt(hit->sHitStuff.hAttackerSerialId, m_pActor->GetSerialID(), &hit->sHitStuff);
    // Being hit releases the mark only if this actor is the marked one. INVALID_SERIAL_ID means no
    // mark is set and must not match.
    if (const std::uint32_t marked = Logic_GetTargetMarkingID();
        marked != INVALID_SERIAL_ID && marked == m_pActor->GetSerialID())
        CQelSLEventGenerator::SobTargetMarkRelease(marked);
    const std::uint32_t result = HitResult(hit->sHitStuff);
    // Results 5, 6 and 7, the flag and the server state each suppress every reaction, knockdown
    // and sliding included.
    if (result == 5 || result == 6 || result == 7 || HasFlag(kNoHitReaction) ||
        m_pActor->GetServerFullState()->byStateID == kServerStateQZB)
        return FSM_RESULT_BLOCK;
    // Behavior 2 knocks the target down and 3 makes it slide. Only the remaining, ordinary hurt
    // respects kNoHurt, so a state with that bit can still be knocked down.
    switch (HitTargetBehavior(hit->sHitStuff)) {
    case 2: return ChangeTo(CHARACT_STATE_KNOCKDOWN);
    case 3: return ChangeTo(CHARACT_STATE_SLIDING);
    default: return HasFlag(kNoHurt) ? FSM_RESULT_BLOCK : ChangeTo(CHARACT_STATE_HURT);
    }
}

int CQelFSMCharActStateBase::EventProcSobSit(RWS::CMsg& msg)
{
    const auto* sit = Payload<SQelEventSobSit>(msg);
    if (HasFlag(kNoSit) || !sit)
        return FSM_RESULT_BLOCK;
    // The direction of the notice picks the flag. The stand-up state sets bit 25 but not 24: a
    // second stand-up notice is blocked there, while a sit-down notice gets through.
    if (sit->bSitDown ? HasFlag(kNoSitDown) : HasFlag(kNoStandUp))
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSit(m_pActor);
    return ChangeTo(sit->bSitDown ? CHARACT_STATE_SITDOWN : CHARACT_STATE_STANDUP);
}

int CQelFSMCharActStateBase::EventProcSobJump(RWS::CMsg& msg)
{
    if (HasFlag(kNoJump) || !msg.pData)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActJump(m_pActor, Payload<SQelEventSobJump>(msg));
    return ChangeTo(CHARACT_STATE_JUMP);
}

// The state changes even without a payload; the helper is then skipped and the actor keeps the
// jump data it has.
int CQelFSMCharActStateBase::EventProcSobAirJump(RWS::CMsg& msg)
{
    if (const auto* jump = Payload<SQelEventSobAirJump>(msg))
        FSMEvent_CharActAirJump(m_pActor, jump);
    return ChangeTo(CHARACT_STATE_AIRJUMP);
}

// Needs both a payload and the helper's consent; otherwise the present state goes on.
int CQelFSMCharActStateBase::EventProcSobAirAccel(RWS::CMsg& msg)
{
    const auto* accel = Payload<SQelEventSobAirAccel>(msg);
    return accel && FSMEvent_CharActAirAccel(m_pActor, accel) ? ChangeTo(CHARACT_STATE_AIRACCEL) : FSM_RESULT_PASS;
}

int CQelFSMCharActStateBase::EventProcSobJumpDirection(RWS::CMsg& msg)
{
    // The whole structure is assigned, so the member after the direction goes back to 0 along with
    // it. The state does not change; a running jump can read the new direction from the behavior
    // data.
    if (const auto* direction = Payload<SQelEventSobJumpDirection>(msg))
        m_pActor->GetBehaviorData()->sJumpStuff = {direction->vJumpDir, 0};
    return FSM_RESULT_PASS;
}

// Ignored by default. A state that should end on this notice has to override the procedure.
int CQelFSMCharActStateBase::EventProcSobJumpEnd(RWS::CMsg&)
{
    return FSM_RESULT_BLOCK;
}

// This and EventProcSobAnimPlay share the DIRECTION state and differ only in the helper that
// prepares the actor. Without a payload the state still changes, on the data the actor already
// holds.
int CQelFSMCharActStateBase::EventProcSobDirectPlay(RWS::CMsg& msg)
{
    if (msg.pData)
        FSMEvent_CharActDirectPlay(m_pActor, Payload<SQelEventSobDirectPlay>(msg));
    return ChangeTo(CHARACT_STATE_DIRECTION);
}

int CQelFSMCharActStateBase::EventProcSobAnimPlay(RWS::CMsg& msg)
{
    if (msg.pData)
        FSMEvent_CharActAnimPlay(m_pActor, Payload<SQelEventSobAnimPlay>(msg));
    return ChangeTo(CHARACT_STATE_DIRECTION);
}

int CQelFSMCharActStateBase::EventProcSobPrivateShop(RWS::CMsg& msg)
{
    if (msg.pData)
        FSMEvent_CharActPrivateShop(m_pActor, Payload<SQelEventSobPrivateShop>(msg));
    return ChangeTo(CHARACT_STATE_PRIVATESHOP);
}

int CQelFSMCharActStateBase::EventProcSobPrivateShopState(RWS::CMsg&)
{
    return FSM_RESULT_PASS;
}

int CQelFSMCharActStateBase::EventProcSobPushingNfy(RWS::CMsg& msg)
{
    constexpr std::uint8_t kDodge = 2;
    constexpr unsigned int kStaffDodge = 546, kDodgeAnim = 507; // BTL_STAFF_DODGE, BTL_DEF_DODGE
    const auto* pushing = Payload<SQelEventSobPushingNfy>(msg);
    // The notice names the actor it is meant for, and a state ignores one for somebody else.
    if (!pushing || pushing->hSerialId != m_pActor->GetSerialID())
        return FSM_RESULT_BLOCK;
    // Runs before the dodge test, so the attack result is handed over even when the push itself is
    // avoided.
    FSMEvent_CharActHit(m_pActor, pushing->byAttackResult, pushing->wAttackResultValue);
    // A dodged push plays one animation, 546 with a staff and 507 without, and the present state
    // goes on. Only a push that is not dodged leads to PUSHING.
    if (pushing->byAttackResult == kDodge) {
        if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy()))
            proxy->SetBaseAnimation(
                Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(m_pActor)) ? kStaffDodge : kDodgeAnim, 0,
                0.0f);
        return FSM_RESULT_BLOCK;
    }
    FSMEvent_CharActSobPushing(m_pActor, pushing);
    return ChangeTo(CHARACT_STATE_PUSHING);
}

// The next state stays as set before: normally none, and the agent chooses.
int CQelFSMCharActStateBase::EventProcSobSkillCancel(RWS::CMsg&)
{
    Finish();
    return FSM_RESULT_TRANSITION;
}

int CQelFSMCharActStateBase::EventProcSobSkillCasting(RWS::CMsg& msg)
{
    const auto* casting = Payload<SQelEventSobSkillCasting>(msg);
    if (!casting)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSkillCasting(m_pActor, casting);
    return ChangeTo(CHARACT_STATE_SKILLCASTING);
}

int CQelFSMCharActStateBase::EventProcSobSkillAction(RWS::CMsg& msg)
{
    const auto* action = Payload<SQelEventSobSkillAction>(msg);
    // A character that is despawning is not brought back into action by a late skill notice.
    if (m_uiStateId == CHARACT_STATE_DESPAWN || !action)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActSkillAction(m_pActor, action);
    return ChangeTo(CHARACT_STATE_SKILLACTION);
}

// Like EventProcSobAttacked, this only records who caused the harm, here the caster.
int CQelFSMCharActStateBase::EventProcSobSkillActioned(RWS::CMsg& msg)
{
    if (const auto* actioned = Payload<SQelEventSobSkillActioned>(msg))
        m_pActor->SetFinialHurtSerialId(actioned->hCasterSerialId);
    return FSM_RESULT_PASS;
}

int CQelFSMCharActStateBase::EventProcSobQZBSkillAction(RWS::CMsg& msg)
{
    const auto* action = Payload<SQelEventSobQZBSkillAction>(msg);
    // The payload is a wrapper: the character state it points to may be missing on its own, so
    // both pointers are tested before the helper gets the inner one.
    if (!action || !action->pCharState)
        return FSM_RESULT_BLOCK;
    FSMEvent_CharActQZBSkillAction(m_pActor, action->pCharState);
    return ChangeTo(CHARACT_STATE_QZB);
}

int CQelFSMCharActStateBase::EventProcSobSocialAction(RWS::CMsg& msg)
{
    if (const auto* social = Payload<SQelEventSobSocialAction>(msg))
        FSMEvent_CharActSocialAction(m_pActor, social->uiTblIdx);
    return ChangeTo(CHARACT_STATE_SOCIALACTION);
}

// Same as a cancelled skill: the state ends without naming a next one.
int CQelFSMCharActStateBase::EventProcSobItemCancel(RWS::CMsg&)
{
    Finish();
    return FSM_RESULT_TRANSITION;
}

int CQelFSMCharActStateBase::EventProcSobItemCasting(RWS::CMsg& msg)
{
    if (const auto* casting = Payload<SQelEventSobItemCasting>(msg))
        FSMEvent_CharActItemCasting(m_pActor, casting);
    return ChangeTo(CHARACT_STATE_ITEMCASTING);
}

// Tests neither flags nor payload, so a state that keeps this default gives way to fainting at
// once.
int CQelFSMCharActStateBase::EventProcSobFainting(RWS::CMsg&)
{
    FSMEvent_CharActFainting(m_pActor);
    return ChangeTo(CHARACT_STATE_FAINTING);
}

// The payload is nested: an animation record whose pData points to the weight data. The controller
// is made only if the object, the weight and the manager are all there; otherwise nothing happens.
// The object is a parameter, so a caller can give the weight to something other than its own
// actor.
void CQelFSMCharActStateBase::GiveWeightTime(CQelSob* sob, const RWS::CMsg& msg)
{
    const auto* record = static_cast<const SQelPLEventAnimData*>(msg.pData);
    const auto* weight = record ? static_cast<const SEventWeightTime*>(record->pData) : nullptr;
    if (CQelSobElapsedControlManager* controls = CQelSobElapsedControlManager::GetInstance(); sob && weight && controls)
        controls->CreateController(sob, weight->fLifeTime, weight->fWeightValue, 0.0f);
}

int CQelFSMCharActStateBase::EventProcSobWeightTime(RWS::CMsg& msg)
{
    GiveWeightTime(m_pActor, msg);
    return FSM_RESULT_PASS;
}

int CQelFSMCharActStateBase::EventSobTransformSequela(RWS::CMsg&)
{
    // Only the avatar class goes through the SEQUELA state; the message is blocked for other
    // characters.
    if (m_pActor->GetClassID() != 1)
        return FSM_RESULT_BLOCK;
    return ChangeTo(CHARACT_STATE_SEQUELA);
}

int CQelFSMCharActStateBase::EventProcAfterEffectRemainTime(RWS::CMsg&)
{
    return FSM_RESULT_PASS;
}

// A condition that is over, or that names no target, ends the state at its next update.
int CQelFSMCharActStateBase::EventProcCondConfused(RWS::CMsg& msg)
{
    const auto* confused = Payload<SQelEventCondConfused>(msg);
    if (!confused || confused->hSubject != m_pActor->GetSerialID())
        return FSM_RESULT_BLOCK;
    if (!confused->bAffect || confused->hTargetSerialId == 0xFFFFFFFF) {
        Finish();
        return FSM_RESULT_PASS;
    }
    // The message alone is not enough: the agent's condition flags must also hold the bit,
    // otherwise the order to attack is blocked.
    if (!HasCondition(kConditionConfused))
        return FSM_RESULT_BLOCK;
    // Only the avatar raises the attack selection by itself; for other characters the message just
    // passes.
    if (m_pActor->GetClassID() == kAvatarClass)
        CQelSLEventGenerator::SobAttackSelect(confused->hTargetSerialId);
    return FSM_RESULT_PASS;
}

// Makes the actor run straight away from the object that frightens it. The target is computed from
// the two positions and then used for both the packet and the local move.
int CQelFSMCharActStateBase::EventProcCondTerror(RWS::CMsg& msg)
{
    const auto* terror = Payload<SQelEventCondTerror>(msg);
    if (!terror || terror->hSubject != m_pActor->GetSerialID())
        return FSM_RESULT_BLOCK;
    if (!terror->bAffect) {
        Finish();
        return FSM_RESULT_PASS;
    }
    // Without the condition bit the object is not even looked up. Either way a null here means
    // there is nothing to run from, and the message passes.
    CQelSob* fright = HasCondition(kConditionTerror) ? SobOf(terror->hTargetSerialId) : nullptr;
    if (!fright)
        return FSM_RESULT_PASS;
    const RwV3d pos = m_pActor->GetPosition(), from = fright->GetPosition();
    // Only the ground plane counts, so a difference in height neither shortens nor tilts the
    // flight.
    RwV3d away{pos.x - from.x, 0.0f, pos.z - from.z};
    const float length = std::sqrt(away.x * away.x + away.z * away.z);
    // The test avoids a division by zero when both stand on the same spot; the direction then
    // stays zero and the destination is the actor's own position. With the actor at x 3, z 4 and
    // the fright at 0, 0 the length is 5 and the direction 0.6, 0.8.
    if (length > 0.0f)
        away = {away.x / length, 0.0f, away.z / length};
    const RwV3d dest{pos.x + away.x * VYR_MAX_TERROR_MOVEMENT_DISTANCE, pos.y,
                     pos.z + away.z * VYR_MAX_TERROR_MOVEMENT_DISTANCE};
    // The packet goes out only if there is a sender for this actor. The local move below is raised
    // in both cases.
    if (CQelSLPacketGenerator* generator = FSMUtil_ControllerSender(m_pActor))
        generator->SendMouseMove(pos, dest, m_pActor->GetAvatarType());
    CQelSLEventGenerator::SobDestMove(m_pActor->GetSerialID(), 1, pos, dest, 0, 0, nullptr);
    return FSM_RESULT_PASS;
}

// True if at least one bit of the mask is set. A missing actor or agent counts as not having the
// condition.
bool CQelFSMCharActStateBase::HasCondition(std::uint64_t mask) const
{
    const CQelFSMCharActAgent* agent = m_pActor ? m_pActor->GetCharActAgent() : nullptr;
    return agent && (agent->GetConditionFlags() & mask) != 0;
}

// Starts a fall: lifts the actor, begins the hover animation and returns the starting position,
// which the caller keeps and passes to RideFall on each update.
RwV3d CQelFSMCharActStateBase::BeginRideFall()
{
    constexpr unsigned int kJumpHover = 12; // JUMP_HOVER
    RwV3d at = m_pActor->GetPosition();
    float ground = at.y;
    if (Logic_GetWorldHeight(&at, ground, nullptr))
        at.y = ground;
    // The lift counts from the ground if a height is found, otherwise from the present height:
    // with ground at 10 the fall starts at 12.
    at.y += 2.0f;
    m_pActor->SetPosition(&at);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->SetBaseAnimation(kJumpHover, 1, 0.0f);
    return at;
}

// Turns the move that is still wanted after the fall back into an input message, so that it takes
// the usual path through the dispatch table. A move type other than direction or destination adds
// nothing. Without an agent there is no queue, and the move is not repeated.
void CQelFSMCharActStateBase::RequeueMoveAfterFall()
{
    const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    CQelFSMAgent* agent = GetFSMAgent();
    if (!agent)
        return;
    if (move.byType == QEL_MOVE_TYPE_DIRECTION) {
        SQelEventKeyboardMove keys{move.byMoveFlags, 0, 0.0f};
        RWS::CMsg msg(g_EventKeyboardMove, &keys);
        agent->AddEvent(msg);
    } else if (move.byType == QEL_MOVE_TYPE_DESTINATION) {
        SQelEventTerrainClick click{move.vDest, 0};
        RWS::CMsg msg(g_EventTerrainClick, &click);
        agent->AddEvent(msg);
    }
}

// Keeps a falling state from being ended by moves. Key messages update the move data at once,
// which RequeueMoveAfterFall reads later, and the four move messages are answered with QUEUE
// instead of reaching the default procedures. Other messages pass, so the caller must still handle
// them.
int CQelFSMCharActStateBase::HoldMovesWhileFalling(RWS::CMsg& msg)
{
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    if (msg.Id == g_EventKeyboardMove && msg.pData) {
        move.byMoveFlags =
            JumpKeyMapping(move.byMoveFlags, static_cast<SQelEventKeyboardMove*>(msg.pData)->byMoveFlags);
        return FSM_RESULT_QUEUE;
    }
    if (msg.Id == g_EventKeyboardMoveStop) {
        // Clearing the type matters as much as clearing the flags: with NONE, RequeueMoveAfterFall
        // has no move to bring back.
        move.byType = QEL_MOVE_TYPE_NONE;
        move.byMoveFlags = 0;
        return FSM_RESULT_QUEUE;
    }
    if (msg.Id == g_EventSobMove || msg.Id == g_EventSobMoveStop)
        return FSM_RESULT_QUEUE;
    return FSM_RESULT_PASS;
}

// One step of the fall. Position and speed belong to the caller and carry the fall from one update
// to the next, so they must not be reset in between. Returns true in the step that lands.
bool CQelFSMCharActStateBase::RideFall(RwV3d& position, float& speed, float elapsed)
{
    constexpr unsigned int kLandingShort = 13; // JUMP_LANDING_SHORT
    // The speed changes before the position, so the new speed already counts for this step. From
    // rest with 0.1 elapsed the speed becomes -1.1 and the height drops by 0.11.
    speed -= 11.0f * elapsed;
    position.y += speed * elapsed;
    float ground = position.y;
    // Landing needs a known ground height and a position strictly below it. Exactly at ground
    // level the fall goes on for another step, and without a ground height it does not end here.
    const bool landed = Logic_GetWorldHeight(&position, ground, nullptr) && position.y < ground;
    if (landed) {
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
            proxy->SetAnimBlend(1, 0.0f, 0.0f);
            proxy->SetBaseAnimation(kLandingShort, 0, 0.0f);
        }
        // The last step overshoots, so the height is set back to the ground before the actor is
        // moved; otherwise it would end below the surface.
        position.y = ground;
    }
    m_pActor->SetPosition(&position);
    return landed;
}

void CQelFSMCharActStateBase::ShowDisappearEffect()
{
    constexpr std::uint32_t kPlayerClass = 2;
    const CQelFSMCharActAgent* agent = m_pActor->GetCharActAgent();
    // Only an actor of class 2 whose agent carries the transparent flag goes without the effect.
    // For other classes the flag is not considered, and a missing agent counts as not transparent.
    if (m_pActor->GetClassID() == kPlayerClass && agent && (agent->GetAgentFlags() & FSMAGENTFLAG_TRANSPARENT))
        return;
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        proxy->CreatePLEffect("GME_Disappear", nullptr, 1);
}
