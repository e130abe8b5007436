// The avatar's controller: the pre-checks of the player's input and of the
// server's state updates, the requests sent once a state has acted, the
// attack-begin timing and the auto-follow.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerController.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelClock.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrCharState.h"

#include <cmath>
#include <cstring>

QEL_DEFINE_FREELIST(CQelFSMPlayerController)

namespace qelfsmplayercontroller_detail {

constexpr std::uint32_t kPlayerControllerAvatarClass = 1;
// Marks the absence of a target, both in the attack timing and in the actor's control data.
constexpr std::uint32_t kNoTarget = 0xFFFFFFFF;
// This and the next value are compared with state ids. Entering either arms the range check, and
// going from either to idle ends fighting mode.
constexpr std::uint32_t kFightingPose = 19;
constexpr std::uint32_t kFightingShrink = 21;
constexpr std::uint32_t kFaintInfoUpdate = 0x800;

// The reason that goes out with a follow request; SendFollow and the notify methods choose it by
// the state that follows.
enum : std::uint8_t {
    kFollowChase = 0,
    kFollowFighting = 1,
    kFollowSkill = 2,
    kFollowQZB = 3,
};

// Tells whether a message was let through. FSM_RESULT_BLOCK and FSM_RESULT_CLEAR_QUEUE both count
// as refused.
bool Passed(std::uint32_t result)
{
    return result == FSM_RESULT_PASS || result == FSM_RESULT_TRANSITION;
}

// May give null, so the callers test the result before they send.
CQelSLPacketGenerator* Generator()
{
    return API_GetSLPacketGenerator();
}

// Leaves out the height. For (0, 0, 0) and (3, 10, 4) it gives 5, while Distance below gives about
// 11.2.
float GroundDistance(const RwV3d& a, const RwV3d& b)
{
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

float Distance(const RwV3d& a, const RwV3d& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Null both when no object has the serial and when the object is not an actor, so one test covers
// both cases.
CQelSobActor* FindActor(std::uint32_t serial)
{
    return dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
}

// Falls back to 0 while there is no avatar.
std::uint8_t AvatarType()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetAvatarType() : 0;
}

template <typename T>
const T* Payload(const RWS::CMsg& msg)
{
    // The cast is unchecked: the caller must have matched the message id to T and, before reading,
    // tested the pointer for null.
    return static_cast<const T*>(msg.pData);
}

} // namespace qelfsmplayercontroller_detail

using namespace qelfsmplayercontroller_detail;

// ---- attack-begin synchronisation ----

void CQelFSMSyncMsgAttackBegin::SendEnd(CQelSobActor* actor)
{
    // Callers without an actor at hand, such as SetTargetSerialId, pass null and the type is then
    // taken from the global avatar.
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendCharAttackEnd(m_byKind, actor ? actor->GetAvatarType() : AvatarType());
}

void CQelFSMSyncMsgAttackBegin::SetTargetSerialId(std::uint32_t serial)
{
    // Choosing the same target again leaves a running attack alone. A different serial, kNoTarget
    // included, ends the attack and sends the end packet, whether or not an attack was running.
    if (serial != m_hTargetSerialId) {
        m_bAttacking = 0;
        SendEnd(nullptr);
    }
    m_hTargetSerialId = serial;
}

void CQelFSMSyncMsgAttackBegin::Update(CQelSobActor* actor, float elapsed)
{
    // With no target there is nothing to time; an attack still marked as running is ended once,
    // and later frames just return.
    if (m_hTargetSerialId == kNoTarget) {
        if (m_bAttacking) {
            m_bAttacking = 0;
            SendEnd(actor);
        }
        return;
    }
    m_fTime += elapsed;
    // A begin is looked for after 0.03 of gathered time, an end after 1.0. With frames of 0.016
    // the first waits, the second reaches 0.032 and goes on to the checks.
    if ((!m_bAttacking && m_fTime < 0.03f) || (m_bAttacking && m_fTime < 1.0f))
        return;
    // The time is not reset on this way out, so the target is tested again on the next frame and
    // an attack can begin as soon as it counts as an enemy.
    if (!Logic_IsEnemyTarget(actor, m_hTargetSerialId)) {
        if (m_bAttacking) {
            SendEnd(actor);
            m_bAttacking = 0;
        }
        return;
    }
    CQelSobActor* target = FindActor(m_hTargetSerialId);
    // The target no longer exists as an actor: it is forgotten here, so the following frames take
    // the short way out at the top.
    if (!target) {
        SendEnd(actor);
        m_hTargetSerialId = kNoTarget;
        m_bAttacking = 0;
        m_fTime = 0.0f;
        return;
    }
    // Measured on the ground: a target straight above or below counts as being at distance 0.
    const float distance = GroundDistance(target->GetPosition(), actor->GetPosition());
    const float range = Logic_GetAttackRange(actor, m_hTargetSerialId);
    CQelFSMCharActAgent* agent = actor->GetCharActAgent();
    const bool fighting = agent && agent->IsFightingMode();
    if (!m_bAttacking) {
        // An attack begins a little beyond the range and ends well beyond it, so that a target
        // near the edge does not switch it on and off. With a range of 2 it begins up to 2.1 and
        // ends past 2.6. A dead target does not start one.
        if (fighting && distance - 0.1f <= range && Logic_GetActorStateId(target) != CHARACT_STATE_DIE) {
            m_bAttacking = 1;
            if (CQelSLPacketGenerator* generator = Generator())
                generator->SendCharAttackBegin(m_byKind, actor->GetAvatarType());
        }
    } else if (distance > 1.3f * range || !fighting) {
        // Leaving fighting mode ends the attack as well, however near the target is.
        m_bAttacking = 0;
        SendEnd(actor);
    }
    // The wait starts over after a full check, whether or not anything changed.
    m_fTime = 0.0f;
}

// ---- auto-follow ----

void CQelFSMAutoFollowCmdAI::Update(float elapsed)
{
    m_fTime += elapsed;
    // The target and the distance are looked at about every 0.3, not every frame.
    if (m_fTime < 0.3f)
        return;
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    // The target is read anew from the control data at each check, so a change of that serial
    // redirects the following without a new command.
    CQelSobActor* target = data ? FindActor(data->sCtrlStuff.hTargetSerialId) : nullptr;
    if (!target) {
        // Only marks the end; the controller's Update sees it and frees the command.
        m_bFinish = 1;
        return;
    }
    // Two phases take turns. While not following, the distance is watched; while following, the
    // command waits for the actor to come back to idle and then watches the distance again.
    if (!m_bFollowing)
        UpdateIdle(target);
    else if (Logic_GetActorStateId(m_pActor) == CHARACT_STATE_IDLE)
        m_bFollowing = 0;
    m_fTime = 0.0f;
}

void CQelFSMAutoFollowCmdAI::UpdateIdle(CQelSobActor* target)
{
    // The behaviour data is not tested here: Update gets a target only through it, so it exists
    // whenever this is called.
    const float range = m_pActor->GetBehaviorData()->sCtrlStuff.fTargetRange;
    // The target has to get half a range further away than the follow range before the actor sets
    // off. With a range of 2 it stays put up to 3, so small steps of the target do not start it
    // again.
    if (Distance(target->GetPosition(), m_pActor->GetPosition()) <= 1.5f * range)
        return;
    CQelSLEventGenerator::SobFollowMove(m_pActor->GetSerialID(), target->GetSerialID(), 1, m_pActor->GetPosition(),
                                        range, kFollowChase, 0);
    // Keeps the next checks from asking again while the actor is on its way.
    m_bFollowing = 1;
}

// ---- the controller ----

CQelFSMPlayerController::CQelFSMPlayerController()
    : CQelFSMController(FSMCONTROLLER_PLAYER), m_pAttackBegin(std::make_unique<CQelFSMSyncMsgAttackBegin>(0))
{}

CQelFSMPlayerController::~CQelFSMPlayerController() = default;

CQelFSMCharActAgent* CQelFSMPlayerController::CharAgent() const
{
    // Null when there is no agent or it is not a character agent; the callers test for both with
    // the one check.
    return dynamic_cast<CQelFSMCharActAgent*>(m_pAgent);
}

bool CQelFSMPlayerController::IsLocked() const
{
    // Direct mode is what locks the player's input. Without a character agent nothing counts as
    // locked.
    CQelFSMCharActAgent* agent = CharAgent();
    return agent && (agent->GetAgentFlags() & FSMAGENTFLAG_DIRECT_MODE);
}

void CQelFSMPlayerController::FightingOff()
{
    CQelFSMCharActAgent* agent = CharAgent();
    // Does nothing when the mode is already off, so callers may use it freely and the server hears
    // only of real changes.
    if (!agent || !agent->IsFightingMode())
        return;
    // The local mode changes even when there is no packet generator.
    agent->SetFightingMode(0);
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendCharToggleFighting(0, m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::FightingOn()
{
    CQelFSMCharActAgent* agent = CharAgent();
    // The counterpart of FightingOff, with the same guard against telling the server twice.
    if (!agent || agent->IsFightingMode())
        return;
    agent->SetFightingMode(1);
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendCharToggleFighting(1, m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::ClearSitting()
{
    // Changes the flag without a packet. Callers use it where the move or block packet they send
    // goes out in place of a stand-up request; SitOff is the one that tells the server.
    if (CQelFSMCharActAgent* agent = CharAgent())
        agent->SetAgentFlags(agent->GetAgentFlags() & ~FSMAGENTFLAG_SITTING);
}

void CQelFSMPlayerController::SitOff()
{
    CQelFSMCharActAgent* agent = CharAgent();
    // The flag decides whether a packet is due. After it has been cleared, by this method or by
    // ClearSitting, a second call sends nothing.
    if (!agent || !(agent->GetAgentFlags() & FSMAGENTFLAG_SITTING))
        return;
    ClearSitting();
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendSitAndStand(0);
}

void CQelFSMPlayerController::SendSkillRequest()
{
    // Target and flags come from the actor's skill data, so that data must already be filled for
    // the skill in question when this is called.
    const SSkillStuff& skill = m_pActor->GetBehaviorData()->sSkillStuff;
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendCharSkillReq(m_pActor, skill.hTargetSerialId, skill.byFlag0, skill.byFlag1,
                                    m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::SendFollow(std::uint8_t reason)
{
    // Uses the target and range now in the control data. Callers that have them only in a message
    // send the packet themselves.
    const SCtrlStuff& ctrl = m_pActor->GetBehaviorData()->sCtrlStuff;
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendCharFollowMove(ctrl.hTargetSerialId, ctrl.fTargetRange, reason, m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::QueueKeyboardMove()
{
    // Carries the flags last stored by KeyboardMoveEventHandler, so that a key still held moves
    // the actor on after a jump or a dash. The payload is a local and exists only until this
    // method returns.
    SQelEventKeyboardMove move{m_byMoveFlags, 0, 0.0f};
    RWS::CMsg msg(g_EventKeyboardMove, &move);
    m_pAgent->AddEvent(msg);
}

void CQelFSMPlayerController::SendMoveStop()
{
    // A stop is a keyboard move with the flags at 0, sent with the place and direction where the
    // actor now is.
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendKeyboardMove(m_pActor->GetPosition(), m_pActor->GetDirection(), 0, m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::Update(float elapsed)
{
    if (m_pCommandAI) {
        m_pCommandAI->Update(elapsed);
        // A finished command is freed here and not by itself, so its own Update has returned
        // before its memory goes.
        if (m_pCommandAI && m_pCommandAI->IsFinish())
            m_pCommandAI.reset();
    }
    // The attack timing reads the actor without a test of its own, so it must not run before one
    // is set; UpdateFollowCheck tests for itself.
    if (m_pActor)
        m_pAttackBegin->Update(m_pActor, elapsed);
    UpdateFollowCheck(elapsed);
}

int CQelFSMPlayerController::HandleEvents(RWS::CMsg& msg)
{
    using Handler = int (CQelFSMPlayerController::*)(RWS::CMsg&);
    // Built once, on the first call. It holds the addresses of the ids, so the comparison below
    // reads their current values.
    static const std::pair<RWS::CEventId*, Handler> kHandlers[] = {
        {&g_EventSobCreate, &CQelFSMPlayerController::SobCreateEventHandler},
        {&g_EventSobServerUpdateState, &CQelFSMPlayerController::SobServerUpdateStateEventHandler},
        {&g_EventActionMapHalt, &CQelFSMPlayerController::ActionMapHaltEventHandler},
        {&g_EventActionMapSitAndStand, &CQelFSMPlayerController::ActionMapSitAndStandEventHandler},
        {&g_EventActionMapJump, &CQelFSMPlayerController::ActionMapJumpEventHandler},
        {&g_EventActionMapAirJump, &CQelFSMPlayerController::ActionMapAirJumpEventHandler},
        {&g_EventActionMapSkillUse, &CQelFSMPlayerController::ActionMapSkillUseEventHandler},
        {&g_EventActionMapQZBUse, &CQelFSMPlayerController::ActionMapQZBUseEventHandler},
        {&g_EventActionMapItemUse, &CQelFSMPlayerController::ActionMapItemUseEventHandler},
        {&g_EventActionMapSocialUse, &CQelFSMPlayerController::ActionMapSocialUseEventHandler},
        {&g_EventActionMapPrivateShopOpen, &CQelFSMPlayerController::ActionMapPrivateShopOpenEventHandler},
        {&g_EventActionMapCharging, &CQelFSMPlayerController::ActionMapChargingEventHandler},
        {&g_EventAirDashMove, &CQelFSMPlayerController::AirDashMoveEventHandler},
        {&g_EventAirAccelMove, &CQelFSMPlayerController::AirAccelMoveEventHandler},
        {&g_EventInputChangeHeading, &CQelFSMPlayerController::InputChangeHeadingEventHandler},
        {&g_EventActionMapAutoFollow, &CQelFSMPlayerController::ActionMapAutoFollowEventHandler},
        {&g_EventTerrainClick, &CQelFSMPlayerController::TerrainClickEventHandler},
        {&g_EventKeyboardMove, &CQelFSMPlayerController::KeyboardMoveEventHandler},
        {&g_EventKeyboardMoveStop, &CQelFSMPlayerController::KeyboardMoveStopEventHandler},
        {&g_EventMouseDashMove, &CQelFSMPlayerController::MouseDashMoveEventHandler},
        {&g_EventKeyboardDashMove, &CQelFSMPlayerController::KeyboardDashMoveEventHandler},
        {&g_EventSobTargetSelect, &CQelFSMPlayerController::SobTargetSelectEventHandler},
        {&g_EventSobAttackSelect, &CQelFSMPlayerController::SobAttackSelectEventHandler},
        {&g_EventSobSendAttackEnd, &CQelFSMPlayerController::SobSendAttackEndHandler},
        {&g_EventSobFainting, &CQelFSMPlayerController::SobFaintingEventHandler},
    };
    // The handlers use m_pActor without a test and rely on this one.
    if (!msg.Id || !m_pActor)
        return FSM_RESULT_PASS;
    // The first matching entry answers for the message; a message that is not listed passes.
    for (const auto& [id, handler] : kHandlers)
        if (msg.Id == *id)
            return (this->*handler)(msg);
    return FSM_RESULT_PASS;
}

int CQelFSMPlayerController::SobCreateEventHandler(RWS::CMsg&)
{
    return FSM_RESULT_PASS;
}

int CQelFSMPlayerController::SobServerUpdateStateEventHandler(RWS::CMsg& msg)
{
    return ServerStateUpdateAnalysis(msg);
}

int CQelFSMPlayerController::ActionMapHaltEventHandler(RWS::CMsg&)
{
    // A halt ends the auto-follow even while the input is locked, and its result is one that
    // Passed counts as refused.
    m_pCommandAI.reset();
    return FSM_RESULT_CLEAR_QUEUE;
}

int CQelFSMPlayerController::ActionMapSitAndStandEventHandler(RWS::CMsg&)
{
    // The auto-follow is dropped before the lock is tested, so even a refused key press ends it.
    m_pCommandAI.reset();
    if (IsLocked())
        return FSM_RESULT_BLOCK;
    // Comes after the lock test: a refused request leaves fighting mode as it was.
    FightingOff();
    return FSM_RESULT_PASS;
}

int CQelFSMPlayerController::BlockWhileLocked()
{
    // The shared pre-check for input that needs no further test. It ends the auto-follow whatever
    // the answer, then refuses while direct mode is on.
    m_pCommandAI.reset();
    return IsLocked() ? FSM_RESULT_BLOCK : FSM_RESULT_PASS;
}

int CQelFSMPlayerController::ActionMapJumpEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::ActionMapAirJumpEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::ActionMapSkillUseEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::ActionMapQZBUseEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::ActionMapItemUseEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::ActionMapSocialUseEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::ActionMapPrivateShopOpenEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::ActionMapChargingEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::AirDashMoveEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::AirAccelMoveEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::InputChangeHeadingEventHandler(RWS::CMsg&)
{
    return BlockWhileLocked();
}

int CQelFSMPlayerController::ActionMapAutoFollowEventHandler(RWS::CMsg& msg)
{
    // Unlike the other handlers this one does not drop a running auto-follow. A refused request
    // leaves it in place, and an accepted one replaces it in
    // NotifyActionMapAutoFollowEventHandler.
    if (IsLocked() || !msg.pData)
        return FSM_RESULT_BLOCK;
    const std::uint32_t serial = *Payload<std::uint32_t>(msg);
    CQelSob* target = CQelSobManager::Find(serial);
    // The actor cannot follow itself, and an object has to carry the follow flag to be followed.
    if (!target || target == m_pActor || !(target->GetFlags() & SLFLAG_FOLLOW_TARGET))
        return FSM_RESULT_BLOCK;
    return FSM_RESULT_PASS;
}

int CQelFSMPlayerController::TerrainClickEventHandler(RWS::CMsg&)
{
    m_pCommandAI.reset();
    // As for sitting down: the auto-follow is already gone, but a locked actor keeps its fighting
    // mode.
    if (IsLocked())
        return FSM_RESULT_BLOCK;
    FightingOff();
    return FSM_RESULT_PASS;
}

int CQelFSMPlayerController::KeyboardMoveEventHandler(RWS::CMsg& msg)
{
    m_pCommandAI.reset();
    if (IsLocked())
        return FSM_RESULT_BLOCK;
    FightingOff();
    // Kept for QueueKeyboardMove. A press refused by the lock returns before this line and leaves
    // the stored flags unchanged.
    if (msg.pData)
        m_byMoveFlags = Payload<SQelEventKeyboardMove>(msg)->byMoveFlags;
    return FSM_RESULT_PASS;
}

int CQelFSMPlayerController::KeyboardMoveStopEventHandler(RWS::CMsg&)
{
    m_pCommandAI.reset();
    // Cleared even while locked: a key let go during direct mode must not be replayed by a later
    // jump or dash.
    m_byMoveFlags = 0;
    return IsLocked() ? FSM_RESULT_BLOCK : FSM_RESULT_PASS;
}

int CQelFSMPlayerController::DashMoveEventHandler()
{
    m_pCommandAI.reset();
    // Fighting mode ends here before the lock is tested, so a refused dash ends it too; a refused
    // keyboard move does not.
    FightingOff();
    return IsLocked() ? FSM_RESULT_BLOCK : FSM_RESULT_PASS;
}

int CQelFSMPlayerController::MouseDashMoveEventHandler(RWS::CMsg&)
{
    return DashMoveEventHandler();
}

int CQelFSMPlayerController::KeyboardDashMoveEventHandler(RWS::CMsg&)
{
    return DashMoveEventHandler();
}

int CQelFSMPlayerController::SobTargetSelectEventHandler(RWS::CMsg&)
{
    // For an actor of another class the selection passes untouched, and its auto-follow stays.
    if (m_pActor->GetClassID() != kPlayerControllerAvatarClass)
        return FSM_RESULT_PASS;
    m_pCommandAI.reset();
    // The old target is forgotten before the new selection goes on.
    m_pActor->GetBehaviorData()->sCtrlStuff.hTargetSerialId = kNoTarget;
    FightingOff();
    const std::uint32_t state = m_pAgent->GetCurrentStateId();
    // A follow in progress has just lost its target, so the actor is sent back to idle instead of
    // running on.
    if (state == CHARACT_STATE_FOLLOW || state == CHARACT_STATE_FIGHTINGFOLLOW)
        CQelSLEventGenerator::SobStateTransition(m_pActor->GetSerialID(), CHARACT_STATE_IDLE);
    return FSM_RESULT_PASS;
}

int CQelFSMPlayerController::SobAttackSelectEventHandler(RWS::CMsg& msg)
{
    m_pCommandAI.reset();
    // Selecting somebody else passes, with only the auto-follow dropped. What comes below handles
    // the actor selecting itself, which takes back the target.
    if (!msg.pData || Payload<SQelEventSobAttackSelect>(msg)->hSerialId != m_pActor->GetSerialID())
        return FSM_RESULT_PASS;
    m_pActor->GetBehaviorData()->sCtrlStuff.hTargetSerialId = kNoTarget;
    FightingOff();
    const std::uint32_t state = m_pAgent->GetCurrentStateId();
    if (state == CHARACT_STATE_FOLLOW || state == CHARACT_STATE_FIGHTINGFOLLOW)
        CQelSLEventGenerator::SobStateTransition(m_pActor->GetSerialID(), CHARACT_STATE_IDLE);
    // The selection has been dealt with in full, so nothing else is to act on it.
    return FSM_RESULT_BLOCK;
}

int CQelFSMPlayerController::SobSendAttackEndHandler(RWS::CMsg&)
{
    // The target is kept: Update goes on looking at it and can start the attack again once its
    // conditions hold.
    m_pAttackBegin->SetAttacking(0);
    return FSM_RESULT_BLOCK;
}

int CQelFSMPlayerController::SobFaintingEventHandler(RWS::CMsg&)
{
    m_pCommandAI.reset();
    m_pAttackBegin->SetAttacking(0);
    // The information update is raised for the avatar class only, while the auto-follow and the
    // attack end for an actor of another class too.
    if (m_pActor->GetClassID() == kPlayerControllerAvatarClass)
        CQelSLEventGenerator::SobInfoUpdate(m_pActor->GetSerialID(), kFaintInfoUpdate, 0);
    return FSM_RESULT_PASS;
}

// Decides whether a state update from the server goes on to the agent's other code as it came
// (PASS) or is stopped here (BLOCK), often with an event of its own raised in its place.
int CQelFSMPlayerController::ServerStateUpdateAnalysis(RWS::CMsg& msg)
{
    const auto* update = Payload<SQelEventSobServerUpdateState>(msg);
    CQelFSMCharActAgent* agent = CharAgent();
    if (!update || !update->pState || !agent)
        return FSM_RESULT_BLOCK;
    const sCHARSTATE_BASE& state = update->pState->sCharStateBase;
    const std::uint8_t next = state.byStateID;
    // This is the former state only as long as the agent has not yet stored the new one, so the
    // agent must call this before it does.
    const std::uint8_t previous = agent->GetServerState();

    // The avatar's clock stands still from spawning or teleporting until the next update with
    // another state. It is settled before the switch, so it also runs on for updates that are then
    // blocked. Teleporting followed by standing pauses it and then resumes it.
    if (m_pActor->GetClassID() == kPlayerControllerAvatarClass)
        if (CQelClock* clock = API_GetGameClock()) {
            const std::uint32_t now = CQelClock::Tick();
            if (next == CHARSTATE_SPAWNING || next == CHARSTATE_TELEPORTING)
                clock->SetPause_AvatarTime(true, now);
            else if (clock->IsPause())
                clock->SetPause_AvatarTime(false, now);
        }

    // The new state is judged first. Only CHARSTATE_STANDING leaves this switch by break and is
    // then judged by the state before it; the other cases return from here.
    switch (next) {
    case CHARSTATE_SPAWNING:
        // An actor spawned in air mode may still be tilted, so its X angle is put back to 0.
        if (m_pActor->IsAirMode())
            m_pActor->SetAngleX(0.0f);
        // The first detail byte decides: with 1 the spawn update is stopped, with another value it
        // passes.
        return update->pState->abyCharStateDetail[0] == 1 ? FSM_RESULT_BLOCK : FSM_RESULT_PASS;
    case CHARSTATE_DESPAWNING:
    case CHARSTATE_LEAVING:
    case CHARSTATE_KEEPING_EFFECT:
    case CHARSTATE_PARALYZED:
    case CHARSTATE_RIDEON:
    case CHARSTATE_SITTING:
    case CHARSTATE_FAINTING:
    case CHARSTATE_FALLING:
    case CHARSTATE_TELEPORTING:
    case CHARSTATE_KNOCKDOWN:
    case CHARSTATE_FOCUSING:
    case CHARSTATE_CASTING:
    case CHARSTATE_CASTING_ITEM:
    case CHARSTATE_STUNNED:
    case CHARSTATE_SLEEPING:
    case CHARSTATE_QZB:
    case CHARSTATE_SANDBAG:
    case CHARSTATE_PRIVATESHOP:
    case CHARSTATE_DIRECT_PLAY: return FSM_RESULT_PASS;
    // The guard is announced by an event of its own, and the update itself goes no further.
    case CHARSTATE_GUARD: CQelSLEventGenerator::BlockingNfy(1, 0); return FSM_RESULT_BLOCK;
    case CHARSTATE_OPERATING: {
        std::uint32_t duration = 0;
        // The duration lies in the first four detail bytes. It is copied, since a byte array need
        // not be aligned for a 32-bit read. On a little-endian machine the bytes 10 27 00 00 (hex)
        // give 10000.
        std::memcpy(&duration, update->pState->abyCharStateDetail, sizeof duration);
        CQelSLEventGenerator::OperateObjectTimeBar(true, duration);
        return FSM_RESULT_PASS;
    }
    case CHARSTATE_AIR_DASH_ACCEL: {
        const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
        // The update passes only if three things agree: the server state was already this one, the
        // actor's own pace is the air dash, and the first detail byte is 5. Otherwise the client's
        // movement is left as it is.
        const bool keeps = previous == CHARSTATE_AIR_DASH_ACCEL && move.byPace == QEL_MOVE_PACE_AIR_DASH &&
                           update->pState->abyCharStateDetail[0] == 5;
        return keeps ? FSM_RESULT_PASS : FSM_RESULT_BLOCK;
    }
    case CHARSTATE_STANDING: break;
    // A state not listed above is stopped, so a new server state has no effect until it is given a
    // case.
    default: return FSM_RESULT_BLOCK;
    }

    // Reached for standing alone. How the actor gets up depends on what it was doing before.
    switch (previous) {
    // Getting up from sitting has its own event, with 0 for standing up.
    case CHARSTATE_SITTING: CQelSLEventGenerator::SobSit(m_pActor->GetSerialID(), 0); return FSM_RESULT_BLOCK;
    case CHARSTATE_SLIDING:
    case CHARSTATE_KNOCKDOWN:
    case CHARSTATE_KEEPING_EFFECT:
    case CHARSTATE_STUNNED:
    case CHARSTATE_SLEEPING:
    case CHARSTATE_PARALYZED:
    case CHARSTATE_SANDBAG:
    case CHARSTATE_CHARGING:
    case CHARSTATE_GUARD:
    case CHARSTATE_PRIVATESHOP:
    case CHARSTATE_OPERATING:
        // These states end through a standing event that carries the actor's present place and
        // direction, in place of the server's update.
        CQelSLEventGenerator::SobStanding(m_pActor->GetSerialID(), m_pActor->GetPosition(), m_pActor->GetDirection());
        return FSM_RESULT_BLOCK;
    case CHARSTATE_TELEPORTING:
        // After a teleport the actor starts again from the create state and does not go straight
        // to idle.
        CQelSLEventGenerator::SobStateTransition(m_pActor->GetSerialID(), CHARACT_STATE_CREATE);
        return FSM_RESULT_BLOCK;
    case CHARSTATE_DIRECT_PLAY:
    // For these two the plain standing update is enough and passes.
    case CHARSTATE_RIDEON: return FSM_RESULT_PASS;
    case CHARSTATE_FALLING:
        // An actor that was falling in air mode has landed: the agent's flag and its air mode are
        // both cleared, the tilt is taken away and the idle animation becomes the base. On the
        // ground nothing of this is needed.
        if (m_pActor->IsAirMode()) {
            agent->SetAgentFlags(agent->GetAgentFlags() & ~FSMAGENTFLAG_AIR_MODE);
            agent->SetAirMode(0);
            m_pActor->SetAngleX(0.0f);
            if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
                proxy->SetBaseAnimation(Logic_GetIdleAnimationID(m_pActor), 1, 0.0f);
        }
        return FSM_RESULT_BLOCK;
    default: return FSM_RESULT_BLOCK;
    }
}

void CQelFSMPlayerController::NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId)
{
    // The order matters: the packets that end the old state must go out before those that begin
    // the new one, as a move stop before a follow request.
    NotifyOldUpdateStateProc(oldId, newId);
    NotifyNextUpdateStateProc(oldId, newId);
    NotifyUpdateStateAttackRangeCheck(oldId, newId);
}

void CQelFSMPlayerController::NotifyOldUpdateStateProc(std::uint32_t oldId, std::uint32_t newId)
{
    CQelSLPacketGenerator* generator = Generator();
    // Without a generator the whole method is skipped, including the steps that send nothing, such
    // as hiding the time bar.
    if (!generator)
        return;
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    const RwV3d pos = m_pActor->GetPosition(), dir = m_pActor->GetDirection();
    switch (oldId) {
    case CHARACT_STATE_MOVE:
    case CHARACT_STATE_DASH:
    case CHARACT_STATE_FOLLOW:
    case CHARACT_STATE_FIGHTINGFOLLOW:
    case CHARACT_STATE_SKILLFOLLOW:
        // No stop is sent when the movement goes over into swimming or falling.
        if (newId != CHARACT_STATE_SWIMMING && newId != CHARACT_STATE_FALLING)
            SendMoveStop();
        // An ended follow may have been a walk to somebody to talk to. If the target is of that
        // kind and near enough for the range of the follow, the conversation starts now, after the
        // stop has been sent.
        if (oldId == CHARACT_STATE_FOLLOW && data) {
            const SCtrlStuff& ctrl = data->sCtrlStuff;
            CQelSobActor* target = FindActor(ctrl.hTargetSerialId);
            if (target && Logic_IsCommunityActor(target) &&
                Logic_CanActorCommunity(m_pActor, target, ctrl.fTargetRange))
                Logic_BeginActorCommunity(m_pActor, target);
        }
        break;
    case CHARACT_STATE_JUMP: {
        // The movement that led into the jump is wiped, so the actor lands standing still unless
        // auto-run sets it moving again below.
        SMoveStuff& move = data->sMoveStuff;
        move.byType = QEL_MOVE_TYPE_NONE;
        move.byForm = QEL_MOVE_FORM_GROUND;
        move.byPace = 0;
        move.byMoveFlags = 0;
        move.ResetFollow();
        generator->SendJumpEnd();
        CQelFSMCharActAgent* agent = CharAgent();
        // Auto-run survives a jump: the movement is set up again as a run with move flag 1, and
        // the server is told after the jump end.
        if (agent && (agent->GetAgentFlags() & FSMAGENTFLAG_AUTO_RUN)) {
            move.byType = QEL_MOVE_TYPE_DIRECTION;
            move.byForm = QEL_MOVE_FORM_GROUND;
            move.byPace = QEL_MOVE_PACE_RUN;
            move.byMoveFlags = 1;
            generator->SendKeyboardMove(pos, dir, 1, m_pActor->GetAvatarType());
        }
        break;
    }
    case CHARACT_STATE_FALLING:
        // The same test as in NotifyNextUpdateStateFallingProc picks the packet. SendFalling gets
        // 0 here at the end of a fall and 1 there at its start.
        if (m_pActor->IsAirMode())
            generator->SendAirEnd(pos, dir);
        else
            generator->SendFalling(0, pos, dir, 1);
        break;
    case CHARACT_STATE_CHARGING:
        // The flag shows that an end is still owed. If NotifyActionMapChargingEventHandler has
        // sent it already, the flag is gone and it is not sent twice.
        if (CQelFSMCharActAgent* agent = CharAgent(); agent && (agent->GetAgentFlags() & FSMAGENTFLAG_CHARGING)) {
            agent->SetAgentFlags(agent->GetAgentFlags() & ~FSMAGENTFLAG_CHARGING);
            generator->SendChargingEnd();
        }
        break;
    case CHARACT_STATE_TRIGGEROPERATE: CQelSLEventGenerator::OperateObjectTimeBar(false, 0); break;
    // If the next state is the fighting follow, the mode is switched on again right after this by
    // NotifyNextUpdateStateFightingFollowProc, so both changes reach the server.
    case kFightingPose: FightingOff(); break;
    // Tells the server where the actor stands once the skill is over.
    case CHARACT_STATE_SKILLACTION: generator->SendChangePosition(pos, dir); break;
    default: break;
    }
}

void CQelFSMPlayerController::NotifyNextUpdateStateProc(std::uint32_t oldId, std::uint32_t newId)
{
    // The counterpart for the state just entered. States without a case need no packet of their
    // own when a frame update leads to them.
    switch (newId) {
    case CHARACT_STATE_SPAWN: NotifyNextUpdateStateSpawnProc(oldId); break;
    case CHARACT_STATE_IDLE: NotifyNextUpdateStateIdleProc(oldId); break;
    case CHARACT_STATE_FALLING: NotifyNextUpdateStateFallingProc(oldId); break;
    case CHARACT_STATE_FOLLOW: NotifyNextUpdateStateChaseFollowProc(oldId); break;
    case CHARACT_STATE_FIGHTINGFOLLOW: NotifyNextUpdateStateFightingFollowProc(oldId); break;
    case CHARACT_STATE_HURT: NotifyNextUpdateStateHurtProc(oldId); break;
    case CHARACT_STATE_SKILLFOLLOW: NotifyNextUpdateStateSkillFollowProc(oldId); break;
    case CHARACT_STATE_SKILLREADY: NotifyNextUpdateStateSkillReadyProc(oldId); break;
    case CHARACT_STATE_QZBREADY: NotifyNextUpdateStateQZBReadyProc(oldId); break;
    default: break;
    }
}

void CQelFSMPlayerController::NotifyNextUpdateStateSpawnProc(std::uint32_t)
{
    // An attack from before the spawn must not count as still running.
    m_pAttackBegin->SetAttacking(0);
}

void CQelFSMPlayerController::NotifyNextUpdateStateIdleProc(std::uint32_t oldId)
{
    // Both calls send nothing if the mode or the flag is already off, so it does no harm that the
    // old state's step may have come first.
    if (oldId == kFightingPose || oldId == kFightingShrink)
        FightingOff();
    else if (oldId == CHARACT_STATE_SITDOWN || oldId == CHARACT_STATE_SIT)
        SitOff();
}

void CQelFSMPlayerController::NotifyNextUpdateStateFallingProc(std::uint32_t)
{
    CQelSLPacketGenerator* generator = Generator();
    if (!generator)
        return;
    if (m_pActor->IsAirMode()) {
        generator->SendAirFalling(m_pActor->GetPosition(), m_pActor->GetDirection(), 0);
        return;
    }
    const std::uint8_t key = m_pActor->GetBehaviorData()->sFallingStuff.byMoveFlags;
    // Flags outside 1 to 28 are replaced by 1: 0 and 29 both go out as 1, while 28 goes out as it
    // is.
    generator->SendFalling(1, m_pActor->GetPosition(), m_pActor->GetDirection(), key >= 1 && key <= 28 ? key : 1);
}

void CQelFSMPlayerController::NotifyNextUpdateStateChaseFollowProc(std::uint32_t)
{
    SendFollow(kFollowChase);
}

void CQelFSMPlayerController::NotifyNextUpdateStateFightingFollowProc(std::uint32_t)
{
    // Fighting mode is announced before the follow that belongs to it.
    FightingOn();
    SendFollow(kFollowFighting);
}

void CQelFSMPlayerController::NotifyNextUpdateStateHurtProc(std::uint32_t)
{
    // A hit makes a sitting actor stand up; SitOff sends nothing if it was not sitting.
    SitOff();
}

void CQelFSMPlayerController::NotifyNextUpdateStateSkillFollowProc(std::uint32_t)
{
    SendFollow(kFollowSkill);
}

void CQelFSMPlayerController::NotifyNextUpdateStateSkillReadyProc(std::uint32_t)
{
    // For a skill that gets ready through a frame update, as after walking into range. One that is
    // ready at once is requested in NotifyActionMapSkillUseEventHandler.
    SendSkillRequest();
}

void CQelFSMPlayerController::NotifyNextUpdateStateQZBReadyProc(std::uint32_t)
{
    if (CQelSLPacketGenerator* generator = Generator()) {
        // Like the skill request, this takes target and slot from the actor's data, which must be
        // filled by the time the ready state is entered.
        const SQZBStuff& combo = m_pActor->GetBehaviorData()->sQZBStuff;
        generator->SendCharQZBReq(combo.hTargetSerialId, combo.bySlot);
    }
}

void CQelFSMPlayerController::NotifyUpdateStateAttackRangeCheck(std::uint32_t, std::uint32_t newId)
{
    // Arms UpdateFollowCheck in these three states and disarms it in the others. The time starts
    // at 0, so the first check comes a full interval after the change.
    if (newId == kFightingPose || newId == kFightingShrink || newId == CHARACT_STATE_HURT) {
        m_bRangeCheck = 1;
        m_fRangeCheckTime = 0.0f;
    } else {
        m_bRangeCheck = 0;
    }
}

void CQelFSMPlayerController::NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                           std::uint32_t newId)
{
    // The notify methods below use m_pActor without testing it again.
    if (!msg.Id || !m_pActor)
        return;
    // Changes caused by a message arrive here and not through NotifyUpdateChangeState, so the
    // range check and the time bar have to be looked after in this place too.
    if (result == FSM_RESULT_TRANSITION) {
        NotifyUpdateStateAttackRangeCheck(oldId, newId);
        if (oldId == CHARACT_STATE_TRIGGEROPERATE)
            CQelSLEventGenerator::OperateObjectTimeBar(false, 0);
    }
    using Notify = void (CQelFSMPlayerController::*)(RWS::CMsg&, std::uint32_t, std::uint32_t, std::uint32_t);
    // The same kind of table as in HandleEvents. Those handlers run before the states and can stop
    // a message; these run afterwards and tell the server what came of it.
    static const std::pair<RWS::CEventId*, Notify> kNotifies[] = {
        {&g_EventActionMapJump, &CQelFSMPlayerController::NotifyActionMapJumpEventHandler},
        {&g_EventActionMapAirJump, &CQelFSMPlayerController::NotifyActionMapAirJumpEventHandler},
        {&g_EventActionMapCharging, &CQelFSMPlayerController::NotifyActionMapChargingEventHandler},
        {&g_EventActionMapBlocking, &CQelFSMPlayerController::NotifyActionMapBlockingEventHandler},
        {&g_EventActionMapSitAndStand, &CQelFSMPlayerController::NotifyActionMapSitAndDownEventHandler},
        {&g_EventActionMapAutoFollow, &CQelFSMPlayerController::NotifyActionMapAutoFollowEventHandler},
        {&g_EventInputChangeHeading, &CQelFSMPlayerController::NotifyInputChangeHeadingEventHandler},
        {&g_EventSobSkillCancel, &CQelFSMPlayerController::NotifySobSkillCancelEventHandler},
        {&g_EventActionMapSkillUse, &CQelFSMPlayerController::NotifyActionMapSkillUseEventHandler},
        {&g_EventActionMapItemUse, &CQelFSMPlayerController::NotifyActionMapItemUseEventHandler},
        {&g_EventActionMapSocialUse, &CQelFSMPlayerController::NotifyActionMapSocialUseEventHandler},
        {&g_EventActionMapPrivateShopOpen, &CQelFSMPlayerController::NotifyActionMapPrivateShopOpenEventHandler},
        {&g_EventActionMapQZBUse, &CQelFSMPlayerController::NotifyActionMapQZBUseEventHandler},
        {&g_EventTerrainClick, &CQelFSMPlayerController::NotifyTerrainClickEventHandler},
        {&g_EventKeyboardMove, &CQelFSMPlayerController::NotifyKeyboardMoveEventHandler},
        {&g_EventKeyboardMoveStop, &CQelFSMPlayerController::NotifyKeyboardMoveStopEventHandler},
        {&g_EventMouseDashMove, &CQelFSMPlayerController::NotifyMouseDashMoveEventHandler},
        {&g_EventKeyboardDashMove, &CQelFSMPlayerController::NotifyKeyboardDashMoveEventHandler},
        {&g_EventAirDashMove, &CQelFSMPlayerController::NotifyAirDashMoveEventHandler},
        {&g_EventAirAccelMove, &CQelFSMPlayerController::NotifyAirAccelMoveEventHandler},
        {&g_EventSobTargetSelect, &CQelFSMPlayerController::NotifySobTargetSelectEventHandler},
        {&g_EventSobAttackSelect, &CQelFSMPlayerController::NotifySobAttackSelectEventHandler},
        {&g_EventSobFollowMove, &CQelFSMPlayerController::NotifySobFollowMoveEventHandler},
        {&g_EventSobHit, &CQelFSMPlayerController::NotifySobHitEventHandler},
        {&g_EventSobSpecialAttack, &CQelFSMPlayerController::NotifySobSpecialAttackEventHandler},
        {&g_EventSobAnimPlay, &CQelFSMPlayerController::NotifySobAnimPlayEventHandler},
    };
    for (const auto& [id, notify] : kNotifies)
        if (msg.Id == *id) {
            (this->*notify)(msg, result, oldId, newId);
            // One message has one notify method at most.
            return;
        }
}

void CQelFSMPlayerController::NotifyActionMapJumpEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                              std::uint32_t)
{
    // The server hears of a jump only if the agent and the state let it through.
    if (!Passed(result))
        return;
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendJump(m_pActor->GetBehaviorData()->sMoveStuff.byMoveFlags, m_pActor->GetPosition(),
                            m_pActor->GetDirection());
    // The message tells whether a direction key was down, but the move that is queued uses the
    // flags stored from the last keyboard move.
    if (msg.pData && Payload<SQelEventActionMapJump>(msg)->uiMoveFlags != 0)
        QueueKeyboardMove();
}

void CQelFSMPlayerController::NotifyActionMapAirJumpEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                 std::uint32_t)
{
    if (!Passed(result) || !msg.pData)
        return;
    // The flags are cut to eight bits: 0x101 would go out as 1.
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendAirJump(static_cast<std::uint8_t>(Payload<SQelEventActionMapJump>(msg)->uiMoveFlags),
                               m_pActor->GetPosition(), m_pActor->GetDirection());
}

void CQelFSMPlayerController::NotifyActionMapChargingEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                  std::uint32_t)
{
    CQelFSMCharActAgent* agent = CharAgent();
    CQelSLPacketGenerator* generator = Generator();
    // Everything needed is tested before anything changes, so the flag and the packets stay in
    // step.
    if (!Passed(result) || !msg.pData || !agent || !generator)
        return;
    if (Payload<SQelEventActionMapCharging>(msg)->bStartOrEnd == 0) {
        // Clearing the flag keeps NotifyOldUpdateStateProc from sending a second end when the
        // charging state is left.
        agent->SetAgentFlags(agent->GetAgentFlags() & ~FSMAGENTFLAG_CHARGING);
        generator->SendChargingEnd();
        return;
    }
    // Charging neither goes with sitting nor with fighting, so both are ended, and the server
    // told, before the charge is announced.
    SitOff();
    FightingOff();
    agent->SetAgentFlags(agent->GetAgentFlags() | FSMAGENTFLAG_CHARGING);
    generator->SendCharging();
}

void CQelFSMPlayerController::NotifyActionMapBlockingEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                  std::uint32_t)
{
    CQelSLPacketGenerator* generator = Generator();
    if (!Passed(result) || !msg.pData || !generator)
        return;
    // 0 in bStartOrEnd means that the key was let go. The end needs no further change here.
    if (Payload<SQelEventActionMapBlocking>(msg)->bStartOrEnd == 0) {
        generator->SendBlockingEnd();
        return;
    }
    // Just the flag is cleared; the blocking packet is the one that goes out.
    ClearSitting();
    generator->SendBlocking();
}

void CQelFSMPlayerController::NotifyActionMapSitAndDownEventHandler(RWS::CMsg&, std::uint32_t result, std::uint32_t,
                                                                    std::uint32_t)
{
    CQelFSMCharActAgent* agent = CharAgent();
    if (!Passed(result) || !agent)
        return;
    // The key toggles the flag, and the new value is what the server gets: sitting before means
    // cleared and 0 sent, standing before means set and 1 sent. A flag that is wrong beforehand
    // therefore sends the wrong request.
    const std::uint16_t flags = agent->GetAgentFlags() ^ FSMAGENTFLAG_SITTING;
    agent->SetAgentFlags(flags);
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendSitAndStand((flags & FSMAGENTFLAG_SITTING) ? 1 : 0);
}

void CQelFSMPlayerController::NotifyActionMapAutoFollowEventHandler(RWS::CMsg&, std::uint32_t result, std::uint32_t,
                                                                    std::uint32_t)
{
    // Stricter than Passed: without a change of state no follow has begun, so there is nothing for
    // the command to keep up.
    if (result != FSM_RESULT_TRANSITION)
        return;
    // Replaces a command that is still running. From here on Update drives it until it finishes or
    // another input drops it.
    m_pCommandAI = std::make_unique<CQelFSMAutoFollowCmdAI>(m_pActor);
    SendFollow(kFollowChase);
}

void CQelFSMPlayerController::NotifyInputChangeHeadingEventHandler(RWS::CMsg&, std::uint32_t result,
                                                                   std::uint32_t oldId, std::uint32_t)
{
    if (!Passed(result))
        return;
    // The stop belongs to the movement that the new heading interrupts, so it is sent only if the
    // actor was moving or following before the message.
    if (oldId != CHARACT_STATE_MOVE && oldId != CHARACT_STATE_FOLLOW && oldId != CHARACT_STATE_FIGHTINGFOLLOW &&
        oldId != CHARACT_STATE_SKILLFOLLOW)
        return;
    FightingOff();
    RWS_WARNING(false, "CQelFSMPlayerController::NotifyInputChangeHeadingEventHandler");
    SendMoveStop();
}

void CQelFSMPlayerController::NotifyActionMapSkillUseEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                  std::uint32_t newId)
{
    if (!Passed(result) || !msg.pData)
        return;
    const auto* use = Payload<SQelEventActionMapSkillUse>(msg);
    // In range: the request goes out at once, after the actor has stood up. Out of range, the
    // branch below sends the follow, and the request comes when a frame update enters the ready
    // state.
    if (newId == CHARACT_STATE_SKILLREADY) {
        SitOff();
        SendSkillRequest();
    } else if (newId == CHARACT_STATE_SKILLFOLLOW) {
        if (CQelSLPacketGenerator* generator = Generator())
            generator->SendCharFollowMove(use->hTargetSerialId, use->fRange, kFollowSkill, m_pActor->GetAvatarType());
    }
    // A skill used on oneself must not make the actor its own attack target.
    if (use->hTargetSerialId == m_pActor->GetSerialID())
        return;
    CQelFSMCharActAgent* agent = CharAgent();
    // Some skills go over into ordinary attacks. That is set up only if the actor is not fighting
    // yet; a fight in progress keeps its attack target.
    if (agent && !agent->IsFightingMode() && Logic_IsSkillUseAfterAttack(use->hSkillSerialId)) {
        // The target is set before the mode is switched on: a change of target sends an attack
        // end, which has to come before the new fight.
        m_pAttackBegin->SetTargetSerialId(use->hTargetSerialId);
        FightingOn();
        Logic_VisualAttackSelect(use->hTargetSerialId);
    }
}

void CQelFSMPlayerController::NotifyActionMapItemUseEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                 std::uint32_t)
{
    // Unlike skills, an item is requested straight away, whatever state follows.
    if (!Passed(result) || !msg.pData)
        return;
    const auto* use = Payload<SQelEventActionMapItemUse>(msg);
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendCharItemUseReq(m_pActor, use->hTargetSerialId, use->byPlace, use->byPos, use->uiExtraValue,
                                      use->byExtraPlace, use->byExtraPos);
}

void CQelFSMPlayerController::NotifyActionMapSocialUseEventHandler(RWS::CMsg& msg, std::uint32_t result,
                                                                   std::uint32_t oldId, std::uint32_t)
{
    if (!Passed(result) || !msg.pData)
        return;
    // An actor that was doing something else is stopped on the server before the gesture begins.
    if (oldId != CHARACT_STATE_IDLE)
        SendMoveStop();
    FightingOff();
    const std::uint32_t action = Payload<SQelEventActionMapSocialUse>(msg)->uiTblidx;
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendCharSocialReq(action);
    // The cooling event is raised even when there was no generator to send the request.
    CQelSLEventGenerator::SobSocialActionCooling(action);
}

void CQelFSMPlayerController::NotifyActionMapPrivateShopOpenEventHandler(RWS::CMsg&, std::uint32_t result,
                                                                         std::uint32_t, std::uint32_t)
{
    if (!Passed(result))
        return;
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendPrivateShopCreateReq();
}

void CQelFSMPlayerController::NotifyActionMapQZBUseEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                std::uint32_t newId)
{
    // Covers only the case where the target is still out of reach. The request itself is sent by
    // NotifyNextUpdateStateQZBReadyProc when a frame update enters the ready state.
    if (!Passed(result) || newId != CHARACT_STATE_QZBFOLLOW || !msg.pData)
        return;
    const auto* use = Payload<SQelEventActionMapQZBUse>(msg);
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendCharFollowMove(use->hTargetSerialId, use->fUseRange, kFollowQZB, m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::NotifySobSkillCancelEventHandler(RWS::CMsg&, std::uint32_t result, std::uint32_t,
                                                               std::uint32_t newId)
{
    // Of interest only when the skill falls back into following its target; then the server has to
    // hear of the follow again.
    if (!Passed(result) || newId != CHARACT_STATE_SKILLFOLLOW)
        return;
    // The cast gives null for a missing proxy as well as for one of another kind.
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(m_pActor->GetSobProxy()))
        proxy->DetachRPBonusEffect();
    SendFollow(kFollowSkill);
}

void CQelFSMPlayerController::NotifyTerrainClickEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                             std::uint32_t)
{
    if (!Passed(result) || !msg.pData)
        return;
    // Done even for a click that is not to be sent: the actor gets up to walk either way.
    ClearSitting();
    const auto* click = Payload<SQelEventTerrainClick>(msg);
    CQelSLPacketGenerator* generator = Generator();
    // The click itself says whether the server is to hear of it.
    if (!click->bServerSend || !generator)
        return;
    // In air mode the clicked point is not sent; the server gets the present flags as a keyboard
    // air move.
    if (m_pActor->IsAirMode())
        generator->SendKeyboardAirMove(m_pActor->GetPosition(), m_pActor->GetDirection(),
                                       m_pActor->GetBehaviorData()->sMoveStuff.byMoveFlags);
    else
        generator->SendMouseMove(m_pActor->GetPosition(), click->vPickPos, m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::NotifyKeyboardMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId,
                                                             std::uint32_t)
{
    CQelSLPacketGenerator* generator = Generator();
    // Only a block stops this one, so it also runs for results that Passed would refuse.
    if (result == FSM_RESULT_BLOCK || !msg.pData || !generator)
        return;
    ClearSitting();
    // A dash or a fall goes on as it is: the key press sends nothing now.
    if (oldId == CHARACT_STATE_DASH || oldId == CHARACT_STATE_FALLING)
        return;
    const RwV3d pos = m_pActor->GetPosition(), dir = m_pActor->GetDirection();
    // In a jump a key changes just the direction, and the key comes from the actor's data. With no
    // key there is nothing to report.
    if (oldId == CHARACT_STATE_JUMP) {
        const std::uint8_t key = m_pActor->GetBehaviorData()->sMoveStuff.byMoveFlags;
        if (key != 0)
            generator->SendChangeDirectionFloating(key, dir);
        return;
    }
    // Otherwise the flags of the message itself are sent, by the packet for the air or for the
    // ground.
    const std::uint8_t flags = Payload<SQelEventKeyboardMove>(msg)->byMoveFlags;
    if (m_pActor->IsAirMode())
        generator->SendKeyboardAirMove(pos, dir, flags);
    else
        generator->SendKeyboardMove(pos, dir, flags, m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::NotifyKeyboardMoveStopEventHandler(RWS::CMsg&, std::uint32_t result, std::uint32_t oldId,
                                                                 std::uint32_t)
{
    CQelSLPacketGenerator* generator = Generator();
    if (result == FSM_RESULT_BLOCK || !generator)
        return;
    const RwV3d pos = m_pActor->GetPosition(), dir = m_pActor->GetDirection();
    if (oldId == CHARACT_STATE_JUMP || oldId == CHARACT_STATE_FALLING) {
        // Sent even when the flags are 0, unlike on a key press: here letting go is the news.
        generator->SendChangeDirectionFloating(m_pActor->GetBehaviorData()->sMoveStuff.byMoveFlags, dir);
        return;
    }
    // 0 for the flags means stop, in the air as on the ground.
    if (m_pActor->IsAirMode())
        generator->SendKeyboardAirMove(pos, dir, 0);
    else
        generator->SendKeyboardMove(pos, dir, 0, m_pActor->GetAvatarType());
}

void CQelFSMPlayerController::NotifyMouseDashMoveEventHandler(RWS::CMsg&, std::uint32_t result, std::uint32_t,
                                                              std::uint32_t)
{
    if (!Passed(result))
        return;
    const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    // The destination is read from the move data, so the state must have stored it before this
    // notification.
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendMouseDashMove(move.vDest);
    // A movement key is held as well, so the keyboard move is queued to follow the dash.
    if (move.byMoveFlags != 0)
        QueueKeyboardMove();
}

void CQelFSMPlayerController::NotifyKeyboardDashMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                 std::uint32_t)
{
    if (!Passed(result) || !msg.pData)
        return;
    // Cut to eight bits before the test below, so what is tested is the value that was sent.
    const auto direction = static_cast<std::uint8_t>(Payload<SQelEventKeyboardDashMove>(msg)->uiMoveFlags);
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendKeyboardDashMove(m_pActor->GetPosition(), m_pActor->GetDirection(), direction);
    // As after a mouse dash, a held direction goes on as a keyboard move.
    if (direction != 0)
        QueueKeyboardMove();
}

void CQelFSMPlayerController::NotifyAirDashMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                            std::uint32_t)
{
    if (!Passed(result) || !msg.pData)
        return;
    // Place and direction are those after the state has handled the message, not those at the key
    // press.
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendAirDashMove(m_pActor->GetPosition(), m_pActor->GetDirection(),
                                   static_cast<std::uint8_t>(Payload<SQelEventAirDashMove>(msg)->uiMoveFlags));
}

void CQelFSMPlayerController::NotifyAirAccelMoveEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                             std::uint32_t)
{
    if (!Passed(result) || !msg.pData)
        return;
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendAirAccelMove(m_pActor->GetPosition(), m_pActor->GetDirection(),
                                    Payload<SQelEventAirAccelMove>(msg)->byMoveFlags);
}

void CQelFSMPlayerController::NotifySobTargetSelectEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                std::uint32_t newId)
{
    if (!Passed(result) || !msg.pData)
        return;
    if (newId == CHARACT_STATE_FOLLOW) {
        // A change of target ends the old attack in SetTargetSerialId before the follow to the new
        // target is sent.
        m_pAttackBegin->SetTargetSerialId(Payload<SQelEventSobTargetSelect>(msg)->hSerialId);
        SendFollow(kFollowChase);
    } else {
        // A selection that leads to no follow takes the attack target away, which also ends a
        // running attack.
        m_pAttackBegin->SetTargetSerialId(kNoTarget);
    }
}

void CQelFSMPlayerController::NotifySobAttackSelectEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                                std::uint32_t newId)
{
    if (!Passed(result) || !msg.pData)
        return;
    const std::uint32_t serial = Payload<SQelEventSobAttackSelect>(msg)->hSerialId;
    // A plain follow towards the target: the attack target is set, but the actor is not put into
    // fighting mode.
    if (newId == CHARACT_STATE_FOLLOW) {
        m_pAttackBegin->SetTargetSerialId(serial);
        SendFollow(kFollowChase);
    } else if (newId == CHARACT_STATE_FIGHTINGFOLLOW) {
        // The attack target comes first, so an end packet for the old one goes out before the mode
        // is switched on. No follow request is sent from here.
        m_pAttackBegin->SetTargetSerialId(serial);
        FightingOn();
    } else {
        // The actor follows in neither way, so there is no target left to attack.
        m_pAttackBegin->SetTargetSerialId(kNoTarget);
    }
}

void CQelFSMPlayerController::NotifySobFollowMoveEventHandler(RWS::CMsg&, std::uint32_t result, std::uint32_t,
                                                              std::uint32_t newId)
{
    if (!Passed(result))
        return;
    // The state that results decides the mode: the fighting follow switches it on, the plain one
    // off, before the matching request goes out.
    if (newId == CHARACT_STATE_FIGHTINGFOLLOW) {
        FightingOn();
        SendFollow(kFollowFighting);
    } else if (newId == CHARACT_STATE_FOLLOW) {
        FightingOff();
        SendFollow(kFollowChase);
    }
}

void CQelFSMPlayerController::NotifySobHitEventHandler(RWS::CMsg&, std::uint32_t result, std::uint32_t, std::uint32_t)
{
    // Being hit ends the auto-follow even if the message was refused; standing up needs a message
    // that was let through.
    m_pCommandAI.reset();
    if (Passed(result))
        SitOff();
}

void CQelFSMPlayerController::NotifySobSpecialAttackEventHandler(RWS::CMsg& msg, std::uint32_t result,
                                                                 std::uint32_t oldId, std::uint32_t newId)
{
    // A special attack is treated like a hit in every respect.
    NotifySobHitEventHandler(msg, result, oldId, newId);
}

// A played animation (a tournament's social action) is the server's to show to others.
void CQelFSMPlayerController::NotifySobAnimPlayEventHandler(RWS::CMsg& msg, std::uint32_t result, std::uint32_t,
                                                            std::uint32_t)
{
    if (!Passed(result) || !msg.pData)
        return;
    RWS_WARNING(false, "CQelFSMPlayerController::NotifySobAnimPlayEventHandler");
    if (CQelSLPacketGenerator* generator = Generator())
        generator->SendTolvarSocialAction(Payload<SQelEventSobAnimPlay>(msg)->uiAnimId);
}

void CQelFSMPlayerController::UpdateFollowCheck(float elapsed)
{
    // Brings a fighting actor back into reach of its target. While an attack runs,
    // CQelFSMSyncMsgAttackBegin watches the distance, so this stays out of the way. The time does
    // not grow then either.
    if (m_pAttackBegin->IsAttacking() || !m_bRangeCheck || !m_pActor)
        return;
    m_fRangeCheckTime += elapsed;
    // About ten looks for each whole unit of time; the time is set back even if the checks below
    // give up.
    if (m_fRangeCheckTime < 0.1f)
        return;
    m_fRangeCheckTime = 0.0f;
    CQelFSMCharActAgent* agent = CharAgent();
    if (!agent || !agent->IsFightingMode())
        return;
    SCtrlStuff& ctrl = m_pActor->GetBehaviorData()->sCtrlStuff;
    CQelSobActor* target = FindActor(ctrl.hTargetSerialId);
    if (!target)
        return;
    // Written back to the control data, because SendFollow below reads the range from there.
    ctrl.fTargetRange = Logic_GetAttackRange(m_pActor, ctrl.hTargetSerialId);
    // Measured with the height, unlike the attack check, so a target above the actor counts as
    // further away here.
    const float distance = Distance(target->GetPosition(), m_pActor->GetPosition());
    // Either way: a target too near is followed into reach as one too far is.
    if (std::fabs(distance - ctrl.fTargetRange) < 0.1f)
        return;
    // With a range of 2 the actor stays at 2.05, but distances of 1.8 and 2.3 both start the
    // follow.
    CQelSLEventGenerator::SobStateTransition(m_pActor->GetSerialID(), CHARACT_STATE_FIGHTINGFOLLOW);
    // Sends nothing if the mode is still on, as it was in the test above; it matters only if the
    // transition has switched it off.
    FightingOn();
    SendFollow(kFollowFighting);
}
