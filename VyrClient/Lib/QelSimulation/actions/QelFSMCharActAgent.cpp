// The character state agent's answers to the state queries and its choice
// of the next state.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobDieSyncStatus.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharGroundAdjustMove.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Direction.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDeleteEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrShared/VyrWire/records/VyrCharStateRecords.h"
#include "core/RwsDebugStream.h"
#include "engine/types/RwMatrixRules.h"
#include "shared/rules/VyrCharState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Turns the server's character records into a character's orders, and picks the state that follows
// one that ends. HandleEvents takes each message after the base agent: a state update runs through
// ServerStateUpdateAnalysis, which mostly sends simulation events, while a creation runs through
// ServerStateCreateAnalysis, which fills the behaviour data and m_uiNextStateId directly. The
// actor's behaviour data carries the details from here to the states. m_byServerState holds the
// last server state and must change only after a new record is analysed, because that analysis
// compares the two. Numbers in the switches on byStateID are server states; those in
// AcquireNextState and m_uiNextStateId are client states.
QEL_DEFINE_FREELIST(CQelFSMCharActAgent)

namespace {
// Client state numbers, not server ones: server state 3 means sitting, while client state 3 is
// Idle.
constexpr std::uint32_t kIdle = 3;
constexpr std::uint32_t kFightingIdle = 19;
constexpr std::uint32_t kAvatarClass = 1;

// A record's three floats as a vector.
RwV3d Vector(const WireArray<float, 3>& v)
{
    return {v.items[0], v.items[1], v.items[2]};
}

// The kind a spawn, despawn, teleport or stun carries.
std::uint8_t KindOf(const sCHARSTATE& state)
{
    return Vyr_CharStateDetail<SStateKindDetailRecord>(state).byKind;
}

// A cast's times, in seconds: its whole length and how much of it has passed.
struct CastTimes {
    float elapsed;
    float total;
};

// The record counts in milliseconds and gives the time left, so elapsed is the difference: 3000
// with 1000 remaining gives 2.0 of 3.0 seconds. Both the update and the creation path use this, so
// a cast seen midway starts at the right point.
CastTimes CastTimesOf(const SCastingDetailRecord& cast)
{
    const float total = static_cast<float>(cast.dwCastingTime) / 1000.0f;
    const float elapsed =
        (static_cast<float>(cast.dwCastingTime) - static_cast<float>(cast.dwCastingTimeRemaining)) / 1000.0f;
    return {std::min(elapsed, total), total};
}

// A direction the server plays: a scripted one, its type and id from the detail.
void DirectPlayOf(CQelSobActor* actor, const SDirectPlayDetailRecord& detail)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    if (!data)
        return;
    auto& play = data->sCtrlStuff.uExtra.sDirectPlay;
    // Kind and timing are cleared along with writing the type and id, so nothing stays from an
    // earlier direction in these fields.
    play.uiKind = 0;
    play.bTimed = 0;
    play.byDirectType = detail.byDirectType;
    play.uiTblidx = detail.uiTblidx;
}

// A trigger object the actor works: the object, a word and the direction link that animates it.
void TriggerOperateOf(CQelSobActor* actor, const SOperatingDetailRecord& detail)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    if (!data)
        return;
    auto& operate = data->sCtrlStuff.uExtra.sTriggerOperate;
    operate.hTargetSerialId = detail.hTarget;
    // The detail holds a wider value; only its low 16 bits are kept, so 0x12345 is stored as
    // 0x2345.
    operate.wValue = static_cast<std::uint16_t>(detail.dwValue);
    operate.uiDirectTblidx = detail.uiDirectTblidx;
    // The object also becomes the actor's general target, so code that reads the common target
    // field finds the same object as code that reads the operate data.
    data->sCtrlStuff.hTargetSerialId = operate.hTargetSerialId;
}

} // namespace

// The base agent judges the message first, and its result decides how much is done here. PASS lets
// the message go on, BLOCK means it was answered here, and TRANSITION asks for the state in
// m_uiNextStateId, which must therefore be set before returning it.
int CQelFSMCharActAgent::HandleEvents(RWS::CMsg& msg)
{
    const int result = CQelFSMAgent::HandleEvents(msg);
    // The server's new state is kept whether or not the controller let it
    // through; what it lets through becomes the actor's orders.
    if (msg.Id == g_EventSobServerUpdateState && msg.pData) {
        const sCHARSTATE* state = static_cast<const SQelEventSobServerUpdateState*>(msg.pData)->pState;
        if (!state)
            return FSM_RESULT_BLOCK;
        // Stored before the analysis and even for a held-back record, so a state query or an
        // aspect change that reads the full state finds the newest one.
        if (m_pActor)
            m_pActor->SetServerFullState(*state);
        if (result == FSM_RESULT_PASS && m_pActor) {
            ServerStateUpdateAnalysis(*state);
        } else {
            // Held back by the controller, the record still says whether the actor fights and flies.
            m_bFightingMode = (state->sCharStateBase.wMode & 1) != 0;
            m_bAirMode = (state->sCharStateBase.byAirState & 1) != 0;
        }
        // Set after the analysis, which needs the previous state here. With 3 stored and a record
        // of state 2, ServerStateStanding sees 3 and makes the actor stand up; set earlier, it
        // would see 2 and send a move stop instead.
        m_byServerState = state->sCharStateBase.byStateID;
        if (m_pActor)
            ServerConditionUpdateAnalysis(m_byServerState, state->sCharStateBase.qwCharCondition);
        return FSM_RESULT_BLOCK;
    }
    // From here on the actor and the payload are known to exist, so the branches below use both
    // without checking. A message the base agent blocked or turned into a transition keeps that
    // result.
    if (result != FSM_RESULT_PASS || !msg.pData || !m_pActor)
        return result;
    if (msg.Id == g_EventSobGetState) {
        auto* query = static_cast<SQelEventSobGetState*>(msg.pData);
        query->byServerState = m_pActor->GetServerFullState()->byStateID;
        // Without a current state the client fields of the query stay as the sender set them; the
        // server state is filled in either way.
        if (const CQelFSMStateBase* state = m_pActor->GetCurrentState()) {
            query->byClientState = static_cast<std::uint8_t>(state->GetStateId());
            query->pStateName = state->GetStateName();
        }
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobGetFightingMode) {
        static_cast<SQelEventSobGetFightingMode*>(msg.pData)->byFightingMode =
            static_cast<std::uint8_t>(IsFightingMode());
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobGetAirMode) {
        static_cast<SQelEventSobGetAirMode*>(msg.pData)->byAirMode = static_cast<std::uint8_t>(IsAirMode());
        return FSM_RESULT_BLOCK;
    }
    if (msg.Id == g_EventSobCreate) {
        // Every character's creation payload carries its state record after the common part.
        const sCHARSTATE* record = static_cast<const SQelEventSobAvatarCreate*>(msg.pData)->pCharState;
        // The analysis leaves its choice in m_uiNextStateId. A null record leaves 0 there, and the
        // transition is still reported.
        ServerStateCreateAnalysis(record);
        return FSM_RESULT_TRANSITION;
    }
    if (msg.Id == g_EventSobStateTransition) {
        constexpr std::uint32_t kOnBus = 49;
        const std::uint32_t next = static_cast<const SQelEventSobStateTransition*>(msg.pData)->uiTransState;
        // A passenger is not sent to Idle while the bus carries it.
        const CQelFSMStateBase* current = m_pActor->GetCurrentState();
        if (next == kIdle && current && current->GetStateId() == kOnBus)
            return FSM_RESULT_BLOCK;
        m_uiNextStateId = next;
        return FSM_RESULT_TRANSITION;
    }
    if (msg.Id == g_EventSobServerUpdateCondition) {
        // This event brings new conditions but no new state, so the last known server state goes
        // with them.
        ServerConditionUpdateAnalysis(m_byServerState,
                                      static_cast<const SQelEventSobServerUpdateCondition*>(msg.pData)->uiCondition);
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventSobHit) {
        ConditionHit(msg);
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventSobUpdateLPStatusNfy) {
        ConditionLowLife(static_cast<const SQelEventSobUpdateLPStatusNfy*>(msg.pData)->bEmergency != 0);
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventSobServerUpdateAspect) {
        // The 0 marks a change on a living actor, so a ride is ordered by event. Creation passes 1
        // and writes the next state itself.
        ServerAspectUpdateAnalysis(static_cast<const SQelEventSobServerUpdateAspect*>(msg.pData)->sAspectState, 0);
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventSobSit) {
        SetMode(FSMAGENTFLAG_SITTING, static_cast<const SQelEventSobSit*>(msg.pData)->bSitDown != 0);
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventSobFightingMode) {
        // Any nonzero value becomes 1, the same form the server record's mode bit is stored in.
        m_bFightingMode = static_cast<const SQelEventSobFightingMode*>(msg.pData)->bFightingMode != 0 ? 1 : 0;
        return FSM_RESULT_PASS;
    }
    if (msg.Id == g_EventSobVehicleStart) {
        const auto& start = *static_cast<const SQelEventSobVehicleStart*>(msg.pData);
        if (CQelBeCharData* data = m_pActor->GetBehaviorData()) {
            // The start position is taken from the actor at this moment, not from the message,
            // which supplies just the two data words.
            data->sCtrlStuff.sVehicle.vStartPos = m_pActor->GetPosition();
            data->sCtrlStuff.sVehicle.auiStartData[0] = start.auiData[0];
            data->sCtrlStuff.sVehicle.auiStartData[1] = start.auiData[1];
        }
        return FSM_RESULT_BLOCK;
    }
    return FSM_RESULT_PASS;
}

// The answer depends on the state that ends and on fighting mode. Two cases also write a follow
// order into the behaviour data, so calling this is not a pure query.
std::uint32_t CQelFSMCharActAgent::AcquireNextState(std::uint32_t currentId)
{
    const bool fighting = IsFightingMode() != 0;
    switch (currentId) {
    // States with a fixed successor come first: these lead on without regard to fighting mode.
    case 0: return 1;
    case 2:
    case 10:
    case 14:
    case 15:
    case 57:
    case 58: return kIdle;
    // Auto run carries on in state 4; without the flag the actor comes to rest in Idle.
    case 8: return (m_wAgentFlags & FSMAGENTFLAG_AUTO_RUN) ? 4 : kIdle;
    case 18: return kFightingIdle;
    // While the actor fights, 19 leads to 18 and 18 back to 19, so the two alternate until
    // fighting mode ends and 19 falls to Idle.
    case 19:
    case 21: return fighting ? 18 : kIdle;
    case 20: {
        // A chained blow pauses for the next one instead of holding the stance.
        const CQelBeCharData* data = m_pActor ? m_pActor->GetBehaviorData() : nullptr;
        // Bit 15 of the first blow's result word marks a chain: 0x8000 shifted right by 15 gives
        // 1, 0x7FFF gives 0. The count is tested first, so an entry is read only when there is
        // one.
        const bool chained = data && data->sAttackData.byAttackStuffCount > 0 &&
                             ((data->sAttackData.sAttackStuff[0].uiResultWord >> 15) & 1) != 0;
        // The end of the fight outranks the chain: a chained blow outside fighting mode still goes
        // to Idle.
        return !fighting ? kIdle : chained ? 21 : kFightingIdle;
    }
    case 28: return 30;
    case 32:
        // The stance follows in either mode, but the follow order is written only while fighting.
        // Case 36 differs: outside fighting mode it goes to Idle.
        if (fighting)
            FollowAfterSkill(m_pActor->GetBehaviorData()->sSkillStuff.hTargetSerialId);
        return kFightingIdle;
    case 34: return 35;
    case 36:
        if (!fighting)
            return kIdle;
        FollowAfterSkill(m_pActor->GetBehaviorData()->sQZBStuff.hTargetSerialId);
        return kFightingIdle;
    default: return fighting ? kFightingIdle : kIdle;
    }
}

// Tells the game logic who changed: the avatar has its own notice, any other actor is reported by
// serial id. Both notify methods call it, so changes made by an update and by an event are covered
// alike.
void CQelFSMCharActAgent::StateChanged()
{
    if (!m_pActor)
        return;
    if (m_pActor->GetClassID() == kAvatarClass)
        Logic_AvatarStateChange();
    else
        Logic_AvatarTargetStateChange(m_pActor->GetSerialID());
}

void CQelFSMCharActAgent::NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId)
{
    // The logic hears of the change before the base agent passes it on.
    StateChanged();
    CQelFSMAgent::NotifyUpdateChangeState(oldId, newId);
}

// Runs once an event has been handled. Results other than a transition go straight to the base
// agent, as no state has changed then.
void CQelFSMCharActAgent::NotifyEvents(RWS::CMsg& msg, std::uint32_t result, std::uint32_t oldId, std::uint32_t newId)
{
    if (result == FSM_RESULT_TRANSITION) {
        // Create hides the actor until Spawn shows it; any other way out shows it at once.
        if (oldId == CHARACT_STATE_CREATE && newId != CHARACT_STATE_SPAWN && m_pActor)
            m_pActor->EnableVisible(1);
        StateChanged();
    }
    CQelFSMAgent::NotifyEvents(msg, result, oldId, newId);
}

// The fight goes on against the skill's target: the stance that follows keeps after it.
void CQelFSMCharActAgent::FollowAfterSkill(std::uint32_t target)
{
    CQelBeCharData* data = m_pActor ? m_pActor->GetBehaviorData() : nullptr;
    // A skill cast on oneself leaves the move data alone; otherwise the actor would be told to
    // follow itself.
    if (!data || target == m_pActor->GetSerialID())
        return;
    const float range = Logic_GetAttackRange(m_pActor, target);
    SMoveStuff& move = data->sMoveStuff;
    // Reset first, then filled: in the other order the reset would wipe the target and range just
    // written.
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    move.byForm = QEL_MOVE_FORM_GROUND;
    move.byPace = QEL_MOVE_PACE_RUN;
    move.hFollowSerialId = target;
    move.fFollowRange = range;
    // Target and range are written to the control data as well as to the move data, so both
    // describe the same pursuit.
    data->sCtrlStuff.hTargetSerialId = target;
    data->sCtrlStuff.fTargetRange = range;
}

// Handles a record for an actor already in the world. Most cases send an event with the record's
// position, direction and time; cases that need a detail in their state write it to the behaviour
// data before asking for the transition. The caller guarantees an actor, but behaviour data may be
// null. m_byServerState still holds the previous state throughout.
void CQelFSMCharActAgent::ServerStateUpdateAnalysis(const sCHARSTATE& record)
{
    const sCHARSTATE_BASE& base = record.sCharStateBase;
    const std::uint32_t serial = m_pActor->GetSerialID();
    const RwV3d pos{base.vCurLoc[0], base.vCurLoc[1], base.vCurLoc[2]};
    const RwV3d dir{base.vCurDir[0], base.vCurDir[1], base.vCurDir[2]};
    const std::uint32_t time = base.dwStateTime;
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    // Seated only while the server says so.
    m_wAgentFlags &= static_cast<std::uint16_t>(~FSMAGENTFLAG_SITTING);
    // Cleared for every analysed record and set again only by ServerStateStanding, so it tells
    // whether the latest one was a standing order.
    m_bStandingReceived = 0;
    auto to = [serial](std::uint32_t state) { CQelSLEventGenerator::SobStateTransition(serial, state); };
    switch (base.byStateID) {
    case 0:
        // A spawn places the actor directly, with no movement towards the spot, and does so before
        // the transition shows it.
        m_pActor->SetPosition(&pos);
        m_pActor->SetDirection(&dir);
        m_bAirMode = (base.byAirState & 1) != 0;
        if (data)
            data->sCtrlStuff.uExtra.byStateDetail = KindOf(record);
        to(CHARACT_STATE_SPAWN);
        break;
    case 1:
        if (data)
            data->sCtrlStuff.uExtra.byStateDetail = KindOf(record);
        to(CHARACT_STATE_DESPAWN);
        break;
    case 2: ServerStateStanding(pos, dir); break;
    case 3:
        // The flag was cleared above for every record, so it has to be set again here each time
        // the server repeats that the actor sits.
        m_wAgentFlags |= FSMAGENTFLAG_SITTING;
        CQelSLEventGenerator::SobSit(serial, 1);
        break;
    case 4:
        // The faint shows once the blows already on their way have landed.
        if (m_byServerState != 4)
            m_pActor->AddSob(new CQelSobDieSyncStatus);
        break;
    case 6: to(46); break;
    case 7: {
        std::uint8_t key = FoldMoveDirection(Vyr_CharStateDetail<SMovingDetailRecord>(record).byMoveDirection);
        // Tested after folding, so the result counts, not the raw key. Zero would be a move with
        // no direction; it is reported and replaced by 1 so that the actor still moves.
        if (key == 0) {
            RWS_WARNING(false, "pMoving->byMoveDirection == QEL_MOVE_NONE. ClassID: " << m_pActor->GetClassID());
            key = 1;
        }
        CQelSLEventGenerator::SobMove(serial, key, base.byAirState == 1 ? QEL_MOVE_PACE_FLY : QEL_MOVE_PACE_RUN, pos,
                                      dir, time);
        break;
    }
    case 8: {
        const auto dest = Vyr_CharStateDetail<SDestMoveDetailRecord>(record);
        const std::uint8_t count = dest.byDestLocCount;
        // The count bounds the copy into nodes, so it is checked before any node is read. Zero has
        // no destination and more than kMaxPathNodes would overrun the array; either way the actor
        // goes to Idle.
        if (count == 0 || count > kMaxPathNodes) {
            const char* why = count == 0 ? "A dest location counter must be one more."
                                         : "A dest location counter must be less equal than "
                                           "VYR_MAX_NEXT_DEST_LOC_COUNT.";
            RWS_WARNING(false, why);
            to(kIdle);
            break;
        }
        RwV3d nodes[kMaxPathNodes];
        for (int i = 0; i < count; ++i)
            nodes[i] = Vector(Vyr_DestMoveNode(record, static_cast<std::size_t>(i)).vLoc);
        // A bus gets its first node and the one after it, not a path. When the record has no
        // second destination the first is given twice, so the bus always has a valid second point.
        if (Logic_IsBus(m_pActor))
            CQelSLEventGenerator::SobSecondDestMove(
                serial, dest.byMoveFlag, pos, nodes[0],
                dest.bHaveSecondDestLoc == 1 ? Vector(dest.vSecondDestLoc) : nodes[0], time);
        else
            CQelSLEventGenerator::SobDestMove(serial, dest.byMoveFlag, pos, nodes[0], 0, count, nodes);
        break;
    }
    case 9: {
        Behavior_AdjustPositionJumping(m_pActor, pos);
        const auto follow = Vyr_CharStateDetail<SFollowMoveDetailRecord>(record);
        CQelSLEventGenerator::SobFollowMove(serial, follow.hTarget, follow.byMoveFlag, pos, follow.fDistance,
                                            follow.byMovementReason, time);
        break;
    }
    case 10:
        // A fall the client has already begun is left to run; writing the data again would restart
        // it with the server's values.
        if (m_uiCurrentStateId != CHARACT_STATE_FALLING) {
            if (data) {
                data->sMoveStuff.byMoveResult |= 0x2;
                // The fall the server reports: its direction key and heading, from the ground under it.
                SFallingStuff& fall = data->sFallingStuff;
                fall.byMoveFlags = Vyr_CharStateDetail<SMoveDirectionDetailRecord>(record).byMoveDirection;
                fall.vDir = dir;
                fall.fFallSpeed = 8.0f;
                float ground = pos.y;
                // If no ground height is found, the actor's own height serves as the landing
                // height, so the field never keeps one from an earlier fall.
                fall.fLandingHeight = Logic_GetWorldHeight(&pos, ground, nullptr) ? ground : pos.y;
            }
            to(CHARACT_STATE_FALLING);
        }
        break;
    case 11: {
        const auto dash = Vyr_CharStateDetail<SDashDetailRecord>(record);
        CQelSLEventGenerator::SobDash(serial, Vector(dash.vDestLoc), dash.byMoveDirection, time);
        break;
    }
    case 12:
        if (data)
            data->sCtrlStuff.uExtra.byStateDetail = KindOf(record);
        // Kind 1 is stored but starts no state here; the other kinds go to 42.
        if (KindOf(record) != 1)
            to(42);
        break;
    case 13:
        // Ends a movement only if the client is in one of its moving states. In any other state,
        // such as a skill, the record must not cut it off.
        if (m_uiCurrentStateId == CHARACT_STATE_MOVE || m_uiCurrentStateId == CHARACT_STATE_ADJUSTMOVE ||
            m_uiCurrentStateId == CHARACT_STATE_FOLLOW || m_uiCurrentStateId == CHARACT_STATE_FIGHTINGFOLLOW ||
            m_uiCurrentStateId == CHARACT_STATE_SKILLFOLLOW || m_uiCurrentStateId == CHARACT_STATE_QZBFOLLOW)
            to(kIdle);
        break;
    case 14:
        if (data)
            data->sHitStuff.vPushDir = Vector(Vyr_CharStateDetail<SKnockDownDetailRecord>(record).vShift);
        to(CHARACT_STATE_KNOCKDOWN);
        break;
    case 15: to(29); break;
    case 16:
    case 19: {
        const auto casting = Vyr_CharStateDetail<SCastingDetailRecord>(record);
        // Skill and item casts share one detail layout, so the times are worked out once and only
        // the event differs.
        const CastTimes cast = CastTimesOf(casting);
        if (base.byStateID == 16)
            CQelSLEventGenerator::SobSkillCasting(serial, casting.hTarget, casting.uiCastId, cast.elapsed, cast.total);
        else
            CQelSLEventGenerator::SobItemCasting(serial, casting.hTarget, casting.uiCastId, cast.elapsed, cast.total);
        break;
    }
    case 18:
        if (data)
            data->sSkillStuff.uiSkillTblId = Vyr_CharStateDetail<SIdDetailRecord>(record).uiId;
        to(CHARACT_STATE_KEEPINGEFFECT);
        break;
    case 20:
        if (data)
            data->sCtrlStuff.uExtra.byStateDetail = KindOf(record);
        to(25);
        break;
    case 21: to(26); break;
    case 22: to(27); break;
    case 23: CQelSLEventGenerator::SobQZBSkillAction(serial, &record); break;
    case 24: to(37); break;
    case 25: to(CHARACT_STATE_CHARGING); break;
    case 26: to(CHARACT_STATE_BLOCKING); break;
    case 27: {
        const auto shopDetail = Vyr_CharStateDetail<SPrivateShopDetailRecord>(record);
        wchar_t name[33];
        // The name arrives as raw units and is turned into a local string first; the buffer's size
        // goes along as the limit.
        FSMEvent_ShopNameFromUnits(shopDetail.abyShopName.bytes.data(), SPrivateShopDetailRecord::kNameUnits, name,
                                   std::size(name));
        CQelSLEventGenerator::SobPrivateShop(serial, name, shopDetail.byShopFlag, shopDetail.byShopState);
        // The name tag is built from the shop kept in the behaviour data, not from shopDetail, so
        // it has to come after the SobPrivateShop event.
        if (data) {
            const auto& shop = data->sCtrlStuff.uExtra.sPrivateShop;
            CQelSLEventGenerator::PrivateShopNameTag(serial, static_cast<std::int32_t>(shop.uiShopFlag),
                                                     shop.byShopState, shop.wszShopName);
        }
        break;
    }
    case 28:
        DirectPlayOf(m_pActor, Vyr_CharStateDetail<SDirectPlayDetailRecord>(record));
        to(CHARACT_STATE_DIRECTION);
        break;
    case 29:
        // A repeated record while the actor already works the object changes nothing, so its
        // operate data stays as it was when the state began.
        if (m_uiCurrentStateId != CHARACT_STATE_TRIGGEROPERATE) {
            TriggerOperateOf(m_pActor, Vyr_CharStateDetail<SOperatingDetailRecord>(record));
            to(CHARACT_STATE_TRIGGEROPERATE);
        }
        break;
    case 30:
        if (data)
            data->sCtrlStuff.uExtra.sRide.hTargetSerialId = Vyr_CharStateDetail<SIdDetailRecord>(record).uiId;
        to(49);
        break;
    case 31: to(51); break;
    case 32: {
        const std::uint8_t key = Vyr_CharStateDetail<SMoveDirectionDetailRecord>(record).byMoveDirection;
        // Air jumps use direction keys 5 to 9, a range apart from the 1 that ground moves fall
        // back on.
        RWS_ASSERT(key >= 5 && key <= 9,
                   "CQelFSMCharActAgent::ServerStateAirJump wrong move direction: " << static_cast<int>(key));
        CQelSLEventGenerator::SobAirJump(serial, key, dir);
        break;
    }
    case 33: {
        const auto accel = Vyr_CharStateDetail<SAirAccelDetailRecord>(record);
        const std::uint8_t second = accel.byMoveFlag;
        RWS_ASSERT(second == 1 || second == 13 || second == 14, "CQelFSMCharActAgent::ServerStateAirDashAccel");
        CQelSLEventGenerator::SobAirAccel(serial, accel.byMovePace, second, pos, dir);
        break;
    }
    default: break; // 5 and 17 ask for nothing
    }
    // Kept for every state, including those that ask for nothing, so the server's last position
    // and heading are known even when the actor is elsewhere.
    m_vServerPos = pos;
    m_vServerDir = dir;
    m_bFightingMode = (base.wMode & 1) != 0;
    m_bAirMode = (base.byAirState & 1) != 0;
}

// Standing means something different after each state, so the switch is on the previous server
// state: a move is stopped, a sitter stands up, other states get a plain standing event. Depends
// on the caller not yet having updated m_byServerState.
void CQelFSMCharActAgent::ServerStateStanding(const RwV3d& pos, const RwV3d& dir)
{
    const std::uint32_t serial = m_pActor->GetSerialID();
    switch (m_byServerState) {
    case 2:
    case 7:
    case 8:
    case 9:
    case 32:
    case 33: CQelSLEventGenerator::SobMoveStop(serial, pos, dir, 0); break;
    case 3: CQelSLEventGenerator::SobSit(serial, 0); break;
    // After a dash or a skill cast nothing is sent, so the client finishes them by itself;
    // m_bStandingReceived below still records that the order came.
    case 11:
    case 16: break;
    case 12:
        // The teleport's end puts the actor at its new place first, then sends it back through
        // Create, so it reappears there rather than at the old spot.
        Behavior_AdjustPositionJumping(m_pActor, pos);
        CQelSLEventGenerator::SobStateTransition(serial, CHARACT_STATE_CREATE);
        break;
    case 13:
    case 14:
    case 17:
    case 18: CQelSLEventGenerator::SobStanding(serial, pos, dir); break;
    default:
        // Server states 20 to 31 all end the same way. What remains, such as 4 or 10, only has its
        // position adjusted.
        if (m_byServerState >= 20 && m_byServerState <= 31) {
            CQelSLEventGenerator::SobStanding(serial, pos, dir);
            break;
        }
        // The end of a fall lands the actor level and out of the air first.
        if (m_byServerState == 10) {
            m_pActor->SetAngleX(0.0f);
            m_bAirMode = 0;
            m_wAgentFlags &= static_cast<std::uint16_t>(~FSMAGENTFLAG_AIR_MODE);
        }
        Behavior_AdjustPositionJumping(m_pActor, pos);
        break;
    }
    m_bStandingReceived = 1;
}

// Chooses the first client state of a new actor from its record. Since the actor has no state to
// receive events yet, most cases write the data their state will read straight into the behaviour
// data, where the update path would send an event. Without behaviour data the state is still
// chosen.
void CQelFSMCharActAgent::ServerStateCreateAnalysis(const sCHARSTATE* record)
{
    m_uiNextStateId = 0;
    if (!record || !m_pActor)
        return;
    const sCHARSTATE_BASE& base = record->sCharStateBase;
    m_wAgentFlags &= static_cast<std::uint16_t>(~FSMAGENTFLAG_SITTING);
    // Rebuilt from the record in both directions: the old bit is cleared, then set again if the
    // air bit is on, so a reused flag word cannot leave a grounded actor flying.
    m_wAgentFlags = static_cast<std::uint16_t>((m_wAgentFlags & ~FSMAGENTFLAG_AIR_MODE) |
                                               ((base.byAirState & 1) ? FSMAGENTFLAG_AIR_MODE : 0));
    m_bAirMode = (base.byAirState & 1) != 0;
    m_bFightingMode = (base.wMode & 1) != 0;
    const RwV3d pos{base.vCurLoc[0], base.vCurLoc[1], base.vCurLoc[2]};
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    auto move = [&]() -> SMoveStuff& { return data->sMoveStuff; };
    const std::uint32_t classId = m_pActor->GetClassID();

    std::uint32_t next = 0;
    switch (base.byStateID) {
    case 0:
        next = 1;
        if (data)
            data->sCtrlStuff.uExtra.byStateDetail = KindOf(*record);
        break;
    case 1:
        next = 45;
        if (data)
            data->sCtrlStuff.uExtra.byStateDetail = KindOf(*record);
        break;
    // These start in Idle, so a newcomer seen in the middle of a fall is simply placed standing,
    // unlike an update, which starts the Falling state.
    case 2:
    case 5: // camping has no client state of its own: the actor stands
    case 6:
    case 10:
    case 13:
    case 17: next = kIdle; break;
    case 3:
        next = 13;
        m_wAgentFlags |= FSMAGENTFLAG_SITTING;
        break;
    case 4: next = 41; break;
    case 7:
        next = 4;
        if (data) {
            SMoveStuff& m = move();
            m.byType = QEL_MOVE_TYPE_DIRECTION;
            // Relies on m_bAirMode having been set from this same record above; the cases below
            // choose flying or ground the same way.
            m.byForm = m_bAirMode ? QEL_MOVE_FORM_FLYING : QEL_MOVE_FORM_GROUND;
            const auto moving = Vyr_CharStateDetail<SMovingDetailRecord>(*record);
            m.byPace = moving.byMoveFlag;
            m.byMoveFlags = FoldMoveDirection(moving.byMoveDirection);
            if (m.byMoveFlags == 0) {
                RWS_WARNING(false, "pMoving->byMoveDirection == QEL_MOVE_NONE. ClassID: " << classId);
                m.byMoveFlags = 1;
            }
            m.vCurrLoc = pos;
            m.ResetFollow();
        }
        break;
    case 8: {
        const auto dest = Vyr_CharStateDetail<SDestMoveDetailRecord>(*record);
        const std::uint8_t count = dest.byDestLocCount;
        // Both limits are tested before next becomes 4, so a bad count leaves an actor in Idle
        // with its move data untouched.
        if (count == 0) {
            RWS_WARNING(false, "A dest location counter must be one more. ClassID: " << classId);
            next = kIdle;
            break;
        }
        if (count > kMaxPathNodes) {
            RWS_WARNING(false, "A dest location counter must be less equal than VYR_MAX_NEXT_DEST_LOC_COUNT. ClassID: "
                                   << classId);
            next = kIdle;
            break;
        }
        next = 4;
        if (data) {
            SMoveStuff& m = move();
            m.ResetFollow();
            m.byType = QEL_MOVE_TYPE_DESTINATION;
            // The bus test comes first, so a bus keeps its own form even if its air bit is set.
            m.byForm = Logic_IsBus(m_pActor) ? QEL_MOVE_FORM_BUS
                       : m_bAirMode          ? QEL_MOVE_FORM_FLYING
                                             : QEL_MOVE_FORM_GROUND;
            m.vCurrLoc = pos;
            m.byPace = dest.byMoveFlag;
            m.byPathNodeNum = count;
            for (int i = 0; i < count; ++i)
                m.arrPathNode[i] = Vector(Vyr_DestMoveNode(*record, static_cast<std::size_t>(i)).vLoc);
            m.vDest = m.arrPathNode[0];
            // The first node is the current goal; without a second destination it stands in for
            // that too, so vSecondDest never holds an old point.
            m.vSecondDest = dest.bHaveSecondDestLoc == 1 ? Vector(dest.vSecondDestLoc) : m.vDest;
        }
        break;
    }
    case 9: {
        const auto follow = Vyr_CharStateDetail<SFollowMoveDetailRecord>(*record);
        const std::uint8_t reason = follow.byMovementReason;
        // The reason picks the kind of pursuit: 2 gives 28, 1 gives 18, anything else 17, the
        // plain follow.
        next = reason == 2 ? 28 : reason == 1 ? 18 : 17;
        if (data) {
            SMoveStuff& m = move();
            m.ResetFollow();
            m.byType = QEL_MOVE_TYPE_FOLLOW;
            m.byForm = m_bAirMode ? QEL_MOVE_FORM_FLYING : QEL_MOVE_FORM_GROUND;
            m.byPace = follow.byMoveFlag;
            m.hFollowSerialId = follow.hTarget;
            m.fFollowRange = follow.fDistance;
            data->sCtrlStuff.hTargetSerialId = m.hFollowSerialId;
            data->sCtrlStuff.fTargetRange = m.fFollowRange;
        }
        break;
    }
    case 11:
        next = 7;
        if (data) {
            SMoveStuff& m = move();
            m.ResetFollow();
            m.byType = QEL_MOVE_TYPE_DASH;
            m.byForm = m_bAirMode ? QEL_MOVE_FORM_FLYING : QEL_MOVE_FORM_GROUND;
            m.byPace = m_bAirMode ? QEL_MOVE_PACE_AIR_DASH : QEL_MOVE_PACE_DASH;
            const auto dash = Vyr_CharStateDetail<SDashDetailRecord>(*record);
            m.byMoveFlags = dash.byMoveDirection;
            m.vDest = Vector(dash.vDestLoc);
            // Height is left out, so the dash direction is level and a difference in y does not
            // tilt the actor.
            const RwV3d d = rwV3dUnit({m.vDest.x - pos.x, 0.0f, m.vDest.z - pos.z});
            m.vDir = d;
            // The dash direction's cross product with the world's up axis is its right side.
            const RwV3d right{-d.z, 0.0f, d.x};
            // The record gives where the dash goes, and the flag how the body is turned to it. For
            // a dash along +z, d is (0, 0, 1) and right is (-1, 0, 0): flag 1 faces +z, flag 2
            // faces -z, flag 3 faces -x and the rest +x. The actor thus slides backwards or
            // sideways instead of turning into the dash.
            RwV3d facing = m.byMoveFlags == 1   ? d
                           : m.byMoveFlags == 2 ? RwV3d{-d.x, -d.y, -d.z}
                           : m.byMoveFlags == 3 ? right
                                                : RwV3d{-right.x, -right.y, -right.z};
            m_pActor->SetDirection(&facing);
            data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
        }
        break;
    case 12:
        // Only the avatar with kind 1 starts in state 1; anyone else seen teleporting starts in
        // 42.
        next = KindOf(*record) == 1 && classId == kAvatarClass ? 1 : 42;
        if (data)
            data->sCtrlStuff.uExtra.byStateDetail = KindOf(*record);
        break;
    case 14:
        next = 23;
        if (data)
            data->sHitStuff.vPushDir = Vector(Vyr_CharStateDetail<SKnockDownDetailRecord>(*record).vShift);
        break;
    case 15: next = 29; break;
    case 16:
    case 19: {
        next = base.byStateID == 16 ? 31 : 39;
        const auto casting = Vyr_CharStateDetail<SCastingDetailRecord>(*record);
        if (data) {
            SSkillStuff& skill = data->sSkillStuff;
            // Emptied first so that nothing from an earlier skill mixes with the few fields the
            // record supplies.
            skill = SSkillStuff{};
            skill.uiSkillTblId = casting.uiCastId;
            skill.hTargetSerialId = casting.hTarget;
            const CastTimes cast = CastTimesOf(casting);
            skill.fMaxCastingTime = cast.total;
            skill.fCurrCastingTime = cast.elapsed;
        }
        // A skill cast also sets the actor's target; an item cast keeps its target in the skill
        // data alone.
        if (base.byStateID == 16)
            m_pActor->SetTargetID(casting.hTarget);
        break;
    }
    case 18:
        if (data)
            data->sSkillStuff.uiSkillTblId = Vyr_CharStateDetail<SIdDetailRecord>(*record).uiId;
        // The kept effect's state follows the creation at once.
        next = 56;
        break;
    case 20:
        next = 25;
        if (data)
            data->sCtrlStuff.uExtra.byStateDetail = KindOf(*record);
        break;
    case 21: next = 26; break;
    case 22: next = 27; break;
    case 23:
        next = 36;
        if (data)
            FSMEvent_CharActQZBSkillAction(m_pActor, record);
        break;
    case 24: next = 37; break;
    case 25: next = 10; break;
    case 26: next = 11; break;
    case 27:
        next = 43;
        if (data) {
            auto& shop = data->sCtrlStuff.uExtra.sPrivateShop;
            const auto shopDetail = Vyr_CharStateDetail<SPrivateShopDetailRecord>(*record);
            FSMEvent_ShopNameFromUnits(shopDetail.abyShopName.bytes.data(), SPrivateShopDetailRecord::kNameUnits,
                                       shop.wszShopName, std::size(shop.wszShopName));
            shop.uiShopFlag = shopDetail.byShopFlag;
            shop.byShopState = shopDetail.byShopState;
            CQelSLEventGenerator::PrivateShopNameTag(m_pActor->GetSerialID(),
                                                     static_cast<std::int32_t>(shop.uiShopFlag), shop.byShopState,
                                                     shop.wszShopName);
        }
        break;
    case 28:
        next = 44;
        DirectPlayOf(m_pActor, Vyr_CharStateDetail<SDirectPlayDetailRecord>(*record));
        break;
    case 29:
        next = 16;
        TriggerOperateOf(m_pActor, Vyr_CharStateDetail<SOperatingDetailRecord>(*record));
        break;
    case 30:
        next = 49;
        if (data)
            data->sCtrlStuff.uExtra.sRide.hTargetSerialId = Vyr_CharStateDetail<SIdDetailRecord>(*record).uiId;
        m_pActor->EnableVisible(0);
        break;
    case 31: {
        next = kIdle;
        // A turn has no state at creation: the actor takes the heading from the detail at once and
        // stands in Idle.
        const RwV3d dir = Vector(Vyr_CharStateDetail<STurningDetailRecord>(*record).vDir);
        m_pActor->SetDirection(&dir);
        break;
    }
    case 32:
        next = 57;
        if (data) {
            SMoveStuff& m = move();
            m.byType = QEL_MOVE_TYPE_AIR_JUMP;
            m.byForm = QEL_MOVE_FORM_FLYING;
            m.byPace = QEL_MOVE_PACE_AIR_DASH;
            m.byMoveFlags = Vyr_CharStateDetail<SMoveDirectionDetailRecord>(*record).byMoveDirection;
            m.vCurrLoc = pos;
            m.hFollowSerialId = INVALID_SERIAL_ID;
        }
        break;
    case 33:
        next = 58;
        if (data) {
            SMoveStuff& m = move();
            m.byType = QEL_MOVE_TYPE_DIRECTION;
            m.byForm = QEL_MOVE_FORM_FLYING;
            const auto accel = Vyr_CharStateDetail<SAirAccelDetailRecord>(*record);
            m.byPace = accel.byMovePace;
            m.byMoveFlags = accel.byMoveFlag;
            m.vCurrLoc = pos;
            m.hFollowSerialId = INVALID_SERIAL_ID;
        }
        break;
    default: RWS_ASSERT(false, "CQelFSMCharActAgent::ServerStateCreateAnalysis => not process server state"); break;
    }
    // Stored before KeepCreatedState, because the aspect handled there may replace it: an actor
    // created on a vehicle must begin in 55, not in the state chosen above.
    m_uiNextStateId = next;
    KeepCreatedState(*record);
}

// Does for a new actor what HandleEvents does after an update: keeps state, position and heading,
// then applies conditions and aspect. The aspect comes last and with create set to 1, so a ride
// can override m_uiNextStateId.
void CQelFSMCharActAgent::KeepCreatedState(const sCHARSTATE& record)
{
    const sCHARSTATE_BASE& base = record.sCharStateBase;
    m_byServerState = base.byStateID;
    m_vServerPos = {base.vCurLoc[0], base.vCurLoc[1], base.vCurLoc[2]};
    m_vServerDir = {base.vCurDir[0], base.vCurDir[1], base.vCurDir[2]};
    ServerConditionUpdateAnalysis(base.byStateID, base.qwCharCondition);
    ServerAspectUpdateAnalysis(base.sAspectState, 1);
}

// Ends a ride on an actor already in the world. Both flags are cleared before the transition,
// since the ride state serves getting on and off and tells them apart by these.
void CQelFSMCharActAgent::ServerAspectStateVehicle(const sASPECTSTATE*)
{
    constexpr std::uint32_t kRideOnOff = 55;
    if (CQelBeCharData* data = m_pActor->GetBehaviorData()) {
        data->sCtrlStuff.sVehicle.bRideOnAtAppearance = 0;
        data->sCtrlStuff.sVehicle.bRideOn = 0;
    }
    CQelSLEventGenerator::SobStateTransition(m_pActor->GetSerialID(), kRideOnOff);
}

// Applies a change of form, spin, roll or vehicle. The new aspect is stored in the actor's full
// state first, then acted on; the aspect it replaces is kept aside because ending one depends on
// which it was.
void CQelFSMCharActAgent::ServerAspectUpdateAnalysis(const sASPECTSTATE& aspect, int create)
{
    constexpr std::uint32_t kSpinAttack = 53, kRideOnOff = 55, kRollingAttack = 59;
    // No actor gives class 0, which the test below turns away, so the rest can use m_pActor
    // freely.
    const std::uint32_t classId = m_pActor ? m_pActor->GetClassID() : 0;
    if (classId != 1 && classId != 2 && classId != 25)
        return;
    sCHARSTATE_BASE state = *m_pActor->GetServerFullState();
    // Read before the overwrite two steps down; afterwards the old aspect is gone and the end of a
    // ride could not be recognised.
    const std::uint8_t previous = state.sAspectState.byAspectStateId;
    // The vehicle keeps it too: its hover and the state it hands back follow it.
    state.sAspectState = aspect;
    m_pActor->SetServerFullState(state);
    const std::uint32_t serial = m_pActor->GetSerialID();
    CQelBeCharData* data = m_pActor->GetBehaviorData();
    // One path for getting on and off. At creation the state is written to m_uiNextStateId, which
    // the creation transition then uses; later it is requested by event. The create value is kept
    // as bRideOnAtAppearance, so the state can tell an actor that appeared riding from one that
    // mounts in view.
    auto ride = [&](bool on) {
        if (data) {
            data->sCtrlStuff.sVehicle.bRideOnAtAppearance = create;
            data->sCtrlStuff.sVehicle.bRideOn = on ? 1 : 0;
        }
        if (create)
            m_uiNextStateId = kRideOnOff;
        else
            CQelSLEventGenerator::SobStateTransition(serial, kRideOnOff);
    };
    auto transform = [&]() {
        // The avatar gets no transform event when a form begins here; the other classes do.
        if (classId != kAvatarClass)
            CQelSLEventGenerator::SobTransform(serial, aspect);
    };
    switch (aspect.byAspectStateId) {
    case ASPECTSTATE_SUPER_SOLVAN:
    case ASPECTSTATE_PURE_GUMERI:
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy()) {
            // The effect is created where the actor stands now, and skipped if it has no proxy;
            // the transform is sent in either case.
            const RwV3d at = m_pActor->GetPosition();
            proxy->CreatePLEffect("GZQ_SKL_AVE_001", &at, 0);
        }
        transform();
        break;
    case ASPECTSTATE_GREAT_VUREVO:
    case ASPECTSTATE_FERVAX: transform(); break;
    // Sent as an event even at creation, unlike the ride, so m_uiNextStateId keeps the state
    // chosen from the record.
    case ASPECTSTATE_SPINNING_ATTACK: CQelSLEventGenerator::SobStateTransition(serial, kSpinAttack); break;
    case ASPECTSTATE_VEHICLE: ride(true); break;
    case ASPECTSTATE_ROLLING_ATTACK: CQelSLEventGenerator::SobStateTransition(serial, kRollingAttack); break;
    case ASPECTSTATE_INVALID: {
        if (CQelSobProxy* proxy = m_pActor->GetSobProxy())
            proxy->SetAnimHoldFlag(0);
        // The end of an aspect is judged in order: a spin or roll still playing goes to Idle, a
        // ride is dismounted, and anything else is treated as the end of a form. Without a current
        // state, 0 matches neither attack.
        const std::uint32_t current = m_pActor->GetCurrentState() ? m_pActor->GetCurrentState()->GetStateId() : 0;
        if (current == kSpinAttack || current == kRollingAttack)
            CQelSLEventGenerator::SobStateTransition(serial, kIdle);
        else if (previous == ASPECTSTATE_VEHICLE && create)
            ride(false);
        else if (previous == ASPECTSTATE_VEHICLE)
            ServerAspectStateVehicle(&aspect);
        else
            // The avatar too: a form the server ends is ended on every actor.
            CQelSLEventGenerator::SobTransform(serial, aspect);
        break;
    }
    default:
        RWS_ASSERT(false, "Aspect state is wrong. [" << static_cast<int>(aspect.byAspectStateId) << "]");
        break;
    }
}
