// Standing: landing on the ground, the idle loop and its variations.
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActIdleState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/rules/QelSLLogicCollision.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "presentation/character/QelCharacterAnimId.h"
#include "presentation/character/QelPLCharacter.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

#include <cmath>
#include <random>

// Settles an actor on the ground or in water, then keeps it animated until an event moves it on.
// Enter picks a phase by height: falling, slipping or looping. Update runs the current phase, and
// ChangeIdleState switches it together with its flags. A fall leads to slipping, and slipping to
// the loop or back to a fall. Swimming, once found, stops Update's work. SetAnim picks the loop or
// a variation unless a move pattern has taken over. Moves that arrive during a fall wait in the
// queue until slipping begins.
QEL_DEFINE_FREELIST(CQelFSMCharActIdleState)

namespace {

// An actor without this bit is not tested against the ground by Enter: it goes straight to the
// loop.
constexpr std::uint32_t kLandsOnGroundFlag = 0x800;
constexpr std::uint32_t kIdleLoopFlags = 0x02001000;
constexpr std::uint32_t kTopDownFlags = 0x010005FB;
constexpr std::uint32_t kSlippingFlags = 0x02001020;
constexpr std::uint32_t kSwimmingFlags = 0x1CFE;
// How high above the ground an actor still slips instead of falling.
constexpr float kSlipHeight = 0.1f;
constexpr float kGravity = 11.0f;
// A slip that would drop the actor this far is a fall.
constexpr float kSlipDrop = 0.3f;
constexpr std::uint32_t kTriggerObjectClass = 23;
constexpr std::uint64_t kConditionTerror = 0x2000;
constexpr float kTerrorRoam = 30.0f;
constexpr float kCalcHeightPeriod = 0.5f;
constexpr float kCalcHeightDrop = 0.3f;
constexpr std::uint32_t kFallingState = 9;

float RandomFraction()
{
    // One engine, seeded on first use, serves all idle states, so they draw from one running
    // sequence instead of each repeating its own.
    static std::minstd_rand engine{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine);
}

bool IsVariation(unsigned int anim)
{
    return anim == NML_IDLE_01 || anim == NML_IDLE_02 || anim == NML_STAFF_IDLE_01 || anim == NML_STAFF_IDLE_02;
}

void SetMainBlend(CQelSobProxy* proxy, float time)
{
    if (auto* character = dynamic_cast<CQelPLCharacter*>(proxy->GetPLMainEntity()))
        character->SetBlend(BLEND_TWEEN, 0.0f, time);
}

bool HasStaff(CQelSobActor* actor)
{
    return Logic_IsEquipedStaffWeapon(Logic_GetEquipedWeaponItemTableData(actor));
}

} // namespace

// The first wait is 10 to 20 seconds: a fraction of 0.25 gives 12.5.
CQelFSMCharActIdleState::CQelFSMCharActIdleState() : m_fIdleInterval(10.0f + 10.0f * RandomFraction())
{
    SetStateId(CHARACT_STATE_IDLE);
    SetStateName("State_Idle");
    SetFlags(kIdleLoopFlags);
}

CQelFSMCharActIdleState::~CQelFSMCharActIdleState() = default;

void CQelFSMCharActIdleState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    if (CQelBeCharData* data = m_pActor->GetBehaviorData()) {
        data->sMoveStuff.byType = QEL_MOVE_TYPE_NONE;
        data->sMoveStuff.byMoveFlags = 0;
    }
    if (Logic_IsMovePatternApply(m_pActor)) {
        // The pattern must exist before SetAnim is called below, which leaves the animation alone
        // when it finds one.
        m_IdlePattern.emplace();
        m_IdlePattern->SetActor(m_pActor);
    }
    // A swimmer is placed by the water, so the ground tests below do not apply to it.
    if (CheckSwimming())
        return;
    if (const CQelSobProxy* proxy = m_pActor->GetSobProxy(); !proxy || !(proxy->GetAnimHoldFlag() & 1))
        SetAnim(0);
    if (!(m_pActor->GetFlags() & kLandsOnGroundFlag) || Logic_IsGroundFlyActor(m_pActor) || m_pActor->IsAirMode()) {
        ChangeIdleState(STATE_IDLE_LOOP);
        return;
    }
    float ground = 0.0f;
    const RwV3d pos = m_pActor->GetPosition();
    // With no ground found, or the actor at or below it, there is nothing to fall to. With ground
    // at 5.0, a height of 5.05 slips and 5.2 falls.
    if (!Logic_GetWorldHeight(&pos, ground, nullptr) || pos.y <= ground) {
        ChangeIdleState(STATE_IDLE_LOOP);
    } else if (pos.y <= ground + kSlipHeight) {
        ChangeIdleState(STATE_IDLE_SLIPPING);
    } else {
        RWS_WARNING(false, "GO IDLE 1");
        ChangeIdleState(STATE_IDLE_TOPDOWN);
    }
    // Only an actor that stands on the ground watches a trigger object under it.
    if (const CQelPLEntity* under = CQelPLGlobal::m_pWHEntity) {
        CQelSobManager* manager = CQelSobManager::GetInstance();
        const CQelSob* owner = manager ? manager->GetSobObject(under->GetSerialID()) : nullptr;
        m_bOnTriggerObject = owner && owner->GetClassID() == kTriggerObjectClass;
    }
}

bool CQelFSMCharActIdleState::CheckSwimming()
{
    // The flag stays set once water is found, so the effect is created only once although several
    // methods call this.
    if (m_bSwimming)
        return true;
    _SWorldHeightStuff height;
    RwV3d pos = m_pActor->GetPosition();
    if (!Logic_IsSwimmingActor(m_pActor, &pos, height))
        return false;
    m_bSwimming = 1;
    pos.y = height.fFinialHeight;
    m_pActor->SetPosition(&pos);
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
        SetMainBlend(proxy, 0.3f);
        proxy->SetBaseAnimation(SWIM_IDLE, 1, 0.0f);
        RwV3d water = pos;
        water.y = height.fWaterHeight;
        CQelPLEntity* effect = proxy->CreatePLEffect("GME_SWIM_STOP", &water, 1);
        // An effect that deletes itself is not kept, since Exit would otherwise call Finish on a
        // pointer that may be gone.
        m_pSwimStopEffect = effect && !effect->IsAutoDelete() ? effect : nullptr;
    }
    m_uiFlags |= kSwimmingFlags;
    return true;
}

void CQelFSMCharActIdleState::ChangeIdleState(std::uint8_t idleState)
{
    // The phase is stored before EventProc runs the queue: HandleEvents would queue a move again
    // if it still saw STATE_IDLE_TOPDOWN.
    m_byIdleState = idleState;
    switch (idleState) {
    case STATE_IDLE_TOPDOWN: m_uiFlags = kTopDownFlags; break;
    case STATE_IDLE_SLIPPING:
        m_uiFlags = kSlippingFlags;
        // Moves that came while falling were queued: they run now.
        if (CQelFSMAgent* agent = GetFSMAgent())
            agent->EventProc();
        break;
    default: m_uiFlags = kIdleLoopFlags; break;
    }
}

void CQelFSMCharActIdleState::Exit()
{
    m_IdlePattern.reset();
    m_bOnTriggerObject = 0;
    if (m_pSwimStopEffect)
        m_pSwimStopEffect->Finish();
    m_pSwimStopEffect = nullptr;
    if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
        SetMainBlend(proxy, 0.1f);
    CQelFSMCharActStateBase::Exit();
}

void CQelFSMCharActIdleState::SetAnim(std::uint8_t kind)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    if (!proxy || m_IdlePattern)
        return;
    if (Logic_IsTransformGreatVurevo(m_pActor)) {
        proxy->SetBaseAnimation(TRANS_IDLE, 1, 0.0f);
        return;
    }
    const unsigned int current = proxy->GetBaseAnimationKey();
    if (kind == 0) {
        const unsigned int idle = Logic_GetIdleAnimationID(m_pActor);
        if (current != idle)
            proxy->SetBaseAnimation(idle, 1, 0.0f);
        return;
    }
    if (Logic_IsWishgemNPCActor(m_pActor->GetSerialID()))
        return;
    unsigned int variation = kind == 1 ? NML_IDLE_01 : NML_IDLE_02;
    // The staff variations are reached by adding 50, so their ids must stay 50 above the plain
    // ones; otherwise IsVariation would miss their end and the idle loop would not come back.
    if (HasStaff(m_pActor))
        variation += 50;
    if (current != variation)
        proxy->SetBaseAnimation(variation, 0, 0.0f);
}

void CQelFSMCharActIdleState::Update(float elapsed)
{
    if (Logic_IsVehicleDriver(m_pActor) || m_pActor->IsAirMode() || m_bSwimming)
        return;
    // Terror replaces the rest of the idle routine. This client moves just its own avatar and the
    // actors the avatar owns; others get no move from here.
    if (Logic_IsCondition(m_pActor, kConditionTerror)) {
        const std::uint32_t avatar = CQelSLGlobal::FindAvatarSerial();
        if (m_pActor->GetSerialID() == avatar || m_pActor->GetOwnerID() == avatar)
            Logic_RandomMove(m_pActor, kTerrorRoam);
        return;
    }
    if (m_bOnTriggerObject) {
        UpdateCalcHeight(elapsed);
        // The height check may have finished the state; going on could still move the actor or
        // change its phase.
        if (IsFinish())
            return;
    }
    switch (m_byIdleState) {
    case STATE_IDLE_TOPDOWN: UpdateTopDown(elapsed); break;
    case STATE_IDLE_SLIPPING: UpdateSlipping(elapsed); break;
    case STATE_IDLE_LOOP: UpdateLoop(elapsed); break;
    default: break;
    }
}

void CQelFSMCharActIdleState::UpdateCalcHeight(float elapsed)
{
    m_fCalcHeightTime += elapsed;
    if (m_fCalcHeightTime < kCalcHeightPeriod)
        return;
    m_fCalcHeightTime = 0.0f;
    const RwV3d pos = m_pActor->GetPosition();
    float ground = pos.y;
    // The gap counts upwards as well as downwards: for an actor at 2.0, ground at 1.6 or 2.4 ends
    // the state, ground at 1.8 does not.
    if (Logic_GetWorldHeight(&pos, ground, nullptr) && std::fabs(ground - pos.y) > kCalcHeightDrop) {
        m_bOnTriggerObject = 0;
        Finish();
        SetNextStateId(kFallingState);
    }
}

// The fall speeds up with gravity over time, whatever the frame rate.
void CQelFSMCharActIdleState::UpdateTopDown(float elapsed)
{
    // The speed changes before the position. From rest, with steps of 0.1 seconds, the speed
    // becomes -1.1 and the actor drops 0.11, then -2.2 and 0.22.
    m_fFallSpeed -= kGravity * elapsed;
    RwV3d pos = m_pActor->GetPosition();
    pos.y += m_fFallSpeed * elapsed;
    float ground = pos.y;
    // With no ground found the fall goes on. An actor that reaches or passes the ground is set
    // exactly on it, so a long step does not leave it underneath.
    if (Logic_GetWorldHeight(&pos, ground, nullptr) && pos.y <= ground) {
        pos.y = ground;
        m_pActor->SetPosition(&pos);
        m_fFallSpeed = 0.0f;
        CheckSwimming();
        ChangeIdleState(STATE_IDLE_SLIPPING);
        return;
    }
    m_pActor->SetPosition(&pos);
}

// Ground too steep to stand on lets the actor slide down until it holds.
void CQelFSMCharActIdleState::UpdateSlipping(float elapsed)
{
    RwV3d next{};
    if (!Logic_CharacterSlipping(m_pActor, next, elapsed)) {
        ChangeIdleState(STATE_IDLE_LOOP);
        return;
    }
    // The step is not applied in this case: the fall starts from the actor's present position.
    if (m_pActor->GetPosition().y - next.y >= kSlipDrop) {
        RWS_WARNING(false, "GO IDLE 3");
        ChangeIdleState(STATE_IDLE_TOPDOWN);
        return;
    }
    CheckSwimming();
    m_pActor->SetPosition(&next);
}

void CQelFSMCharActIdleState::UpdateLoop(float elapsed)
{
    if (m_IdlePattern) {
        m_IdlePattern->Update(elapsed);
        return;
    }
    m_fIdleTime += elapsed;
    if (m_fIdleTime < m_fIdleInterval)
        return;
    // The timer starts over even when another animation keeps a variation from playing; the
    // interval is then kept, and drawn anew only when a variation is due.
    m_fIdleTime = 0.0f;
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    const unsigned int current = proxy ? proxy->GetBaseAnimationKey() : 0;
    if (current != NML_IDLE_LOOP && current != NML_STAFF_IDLE_LOOP)
        return;
    m_fIdleInterval = 10.0f + 10.0f * RandomFraction();
    SetAnim(RandomFraction() < 0.5f ? 1 : 2);
}

int CQelFSMCharActIdleState::HandleEvents(RWS::CMsg& msg)
{
    CQelSobProxy* proxy = m_pActor->GetSobProxy();
    const unsigned int current = proxy ? proxy->GetBaseAnimationKey() : 0;
    if (msg.Id == g_EventSobEquipChange) {
        // A variation is left to finish: its end calls SetAnim(0), which picks the loop for the
        // new weapon. The swimming and flying loops are not replaced either.
        if (!IsVariation(current) && current != SWIM_IDLE && current != FLYING_IDLE_LOOP)
            SetAnim(0);
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventAnimEnd) {
        const auto* end = static_cast<const SQelEventAnimEnd*>(msg.pData);
        if (end && IsVariation(end->uiAnimKey)) {
            if (m_IdlePattern)
                m_IdlePattern->NextUnit();
            else
                SetAnim(0);
        }
        // A gamble machine's draw is asked for once the machine has played it.
        if (end && end->uiAnimKey == GAMBLE_IDLE && Logic_IsGambleActor(m_pActor))
            CQelSLEventGenerator::GambleAniEnd(m_pActor->GetSerialID());
        return CQelFSMCharActStateBase::HandleEvents(msg);
    }
    if (msg.Id == g_EventGambleAniStart) {
        if (proxy)
            proxy->SetBaseAnimation(GAMBLE_IDLE, 0, 0.0f);
        return CQelFSMCharActStateBase::HandleEvents(msg);
    }
    if (msg.Id == g_EventSobMovePatternSync) {
        if (m_IdlePattern)
            m_IdlePattern->SyncUnit();
        return CQelFSMCharActStateBase::HandleEvents(msg);
    }
    if (msg.Id == g_EventKeyboardMoveStop) {
        if (m_bSwimming)
            return FSM_RESULT_BLOCK;
        // Clearing the queue as well keeps a move queued during a fall from starting on landing,
        // after the key was let go.
        if (CQelBeCharData* data = m_pActor->GetBehaviorData()) {
            data->sMoveStuff.byType = QEL_MOVE_TYPE_NONE;
            data->sMoveStuff.byMoveFlags = 0;
        }
        return FSM_RESULT_CLEAR_QUEUE;
    }
    if (msg.Id == g_EventTerrainClick || msg.Id == g_EventKeyboardMove) {
        // The queued move runs when ChangeIdleState enters the slipping phase on landing.
        if (m_byIdleState == STATE_IDLE_TOPDOWN) {
            RWS_WARNING(false, "if(m_byIdleState == STATE_IDLE_TOPDOWN)");
            return FSM_RESULT_QUEUE;
        }
        return CQelFSMCharActStateBase::HandleEvents(msg);
    }
    // In water only the dash is refused here; plain moves are handled above.
    if ((msg.Id == g_EventMouseDashMove || msg.Id == g_EventKeyboardDashMove) && m_bSwimming)
        return FSM_RESULT_BLOCK;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
