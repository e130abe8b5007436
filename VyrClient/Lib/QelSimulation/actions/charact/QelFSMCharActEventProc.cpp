// The translations of simulation messages into a character's move requests.
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"

#include "VyrShared/VyrWire/VyrWireText.h"
#include "VyrShared/VyrWire/records/VyrQZBRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSerialId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLHitStuff.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobProjectile.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrPrivateShopData.h"
#include "sound/QelSoundManager.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/TableContainer.h"
#include "engine/types/RwMatrixRules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// A standing state: a jump without a direction key stays where it is.
constexpr std::uint32_t kStandingJumpFlag = 0x1000;

// A move on the ground, or in the air for an actor in air mode.
void SetFormByAirMode(CQelSobActor* actor, SMoveStuff& move)
{
    // Form and pace are chosen from one reading of the air mode, so the pair cannot disagree.
    const bool air = actor->IsAirMode() != 0;
    move.byForm = air ? QEL_MOVE_FORM_FLYING : QEL_MOVE_FORM_GROUND;
    move.byPace = air ? QEL_MOVE_PACE_FLY : QEL_MOVE_PACE_RUN;
}

} // namespace

// Prepares a jump asked for by the player's keys. The jump goes where the actor is facing; the key
// code is stored beside it and tells which way the actor moves and turns.
void FSMEvent_CharActActionMapJump(CQelSobActor* actor, std::uint32_t moveFlags, const CQelFSMStateBase* state)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    data->sJumpStuff = {{1.0f, 0.0f, 0.0f}, 0};
    move.byType = QEL_MOVE_TYPE_DIRECTION;
    move.byForm = QEL_MOVE_FORM_GROUND;
    move.byPace = QEL_MOVE_PACE_JUMP;
    // Only the low byte counts. Codes that join a direction with a turn are moved into 21 to 28,
    // the range FoldMoveDirection and JumpKeyMapping work with: 13 and 14 become 25 and 26, 15 and
    // 16 become 27 and 28, and 17 to 20 become 21 to 24. No key gives 0 in a state that carries
    // the standing flag and 1, forward, in others; a null state counts as not standing.
    auto key = static_cast<std::uint8_t>(moveFlags);
    if (key == 0)
        key = state && (state->GetFlags() & kStandingJumpFlag) ? 0 : 1;
    else if (key >= 13 && key <= 14)
        key = static_cast<std::uint8_t>(key + 12);
    else if (key >= 15 && key <= 16)
        key = static_cast<std::uint8_t>(key + 12);
    else if (key >= 17 && key <= 20)
        key = static_cast<std::uint8_t>(key + 4);
    move.byMoveFlags = key;
    data->sJumpStuff.vJumpDir = actor->GetDirection();
}

// Turns a click on the terrain into a move to the picked point. The follow id and the control
// target are both dropped, so an earlier chase does not go on beside the new destination.
void FSMEvent_CharActTerrainClick(CQelSobActor* actor, const SQelEventTerrainClick* click)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_DESTINATION;
    move.hFollowSerialId = INVALID_SERIAL_ID;
    move.vDest = click->vPickPos;
    if (actor->IsAirMode()) {
        move.byForm = QEL_MOVE_FORM_FLYING;
        move.byPace = QEL_MOVE_PACE_FLY;
        move.byMoveFlags = 1;
        const RwV3d pos = actor->GetPosition();
        // The height difference is part of the vector, so a flying actor is turned up or down
        // towards the point as well as sideways. On the ground the facing is left as it is here.
        move.vDir = rwV3dUnit({move.vDest.x - pos.x, move.vDest.y - pos.y, move.vDest.z - pos.z});
        actor->SetDirection(&move.vDir);
    } else {
        move.byForm = QEL_MOVE_FORM_GROUND;
        move.byPace = QEL_MOVE_PACE_RUN;
    }
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

void FSMEvent_CharActKeyboardMove(CQelSobActor* actor, const SQelEventKeyboardMove* keys)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_DIRECTION;
    move.hFollowSerialId = INVALID_SERIAL_ID;
    SetFormByAirMode(actor, move);
    move.byMoveFlags = keys->byMoveFlags;
    // The direction is read before SetAngleY runs, so vDir holds the facing the actor had when the
    // message came in.
    move.vDir = actor->GetDirection();
    if (keys->bAvatarAngleChange)
        actor->SetAngleY(keys->fAvatarAngleY);
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Ends the move and forgets both the followed object and the control target. Sitting down uses it
// too, so a change here affects both.
void FSMEvent_CharActKeyboardMoveStop(CQelSobActor* actor)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    data->sMoveStuff.byType = QEL_MOVE_TYPE_NONE;
    data->sMoveStuff.ResetFollow();
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Changes the direction key of a move that is already set up; type, form, pace and destination
// stay. A null message changes nothing.
void FSMEvent_CharActSobDirectionFloat(CQelSobActor* actor, const SQelEventSobDirectionFloat* floating)
{
    if (floating)
        actor->GetBehaviorData()->sMoveStuff.byMoveFlags = floating->byMoveDirection;
}

// Records the turn without making it: the deltas wait in the control record, and the actor's own
// angles are not touched here.
void FSMEvent_CharActInputChangeHeading(CQelSobActor* actor, const SQelEventInputChangeHeading* heading)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    auto& turn = data->sCtrlStuff.uExtra.sHeading;
    turn.fDeltaAngleY = heading->fDeltaAngleY;
    turn.bPitch = heading->bSetAngleX;
    turn.fDeltaAngleX = heading->fDeltaAngleX;
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Takes over a move ordered by the server. The server's idea of the current place is stored in
// vCurrLoc, but the actor is not put there by this function.
void FSMEvent_CharActSobMove(CQelSobActor* actor, const SQelEventSobMove* server)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    // Move type 1 is a walk to a point; every other value is a move along a direction, and that
    // one turns the actor at once.
    if (server->uiMoveType == 1) {
        move.byType = QEL_MOVE_TYPE_DESTINATION;
        move.vDest = server->vDest;
    } else {
        move.byType = QEL_MOVE_TYPE_DIRECTION;
        move.byMoveFlags = server->byMoveFlags;
        move.vDir = server->vDir;
        actor->SetDirection(&move.vDir);
    }
    move.vCurrLoc = server->vCurrLoc;
    // The server sends the pace, and the form follows from it: the fly pace gives the flying form,
    // and all others give the ground form.
    move.byPace = server->byFormFlag;
    move.byForm = move.byPace == QEL_MOVE_PACE_FLY ? QEL_MOVE_FORM_FLYING : QEL_MOVE_FORM_GROUND;
    // A missing node list counts as zero nodes, so the copy reads nothing through the null
    // pointer. A longer list is cut to kMaxPathNodes, and the stored count is the cut one, so it
    // matches what was copied.
    const int nodes = server->pPathNode ? std::min<int>(server->byPathNodeNum, kMaxPathNodes) : 0;
    std::copy_n(server->pPathNode, nodes, move.arrPathNode);
    move.byPathNodeNum = static_cast<std::uint8_t>(nodes);
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Takes over a move with two goals in a row. The move type stays none, so a reader has to go by
// the form and the two destinations rather than by the type.
void FSMEvent_CharActSobSecondDestMove(CQelSobActor* actor, const SQelEventSobSecondDestMove* server)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_NONE;
    move.ResetFollow();
    move.vCurrLoc = server->vCurrLoc;
    move.vDest = server->vDest;
    move.vSecondDest = server->vSecondDest;
    move.byForm = Logic_IsBus(actor) ? QEL_MOVE_FORM_BUS : QEL_MOVE_FORM_GROUND;
    move.byPace = server->byFormFlag;
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Takes over a dash ordered by the server. The server names the goal and the key, and the facing
// is worked out from these two.
void FSMEvent_CharActSobDash(CQelSobActor* actor, const SQelEventSobDash* dash)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_DASH;
    move.byPace = QEL_MOVE_PACE_RUN;
    move.byMoveFlags = dash->byMoveDirection;
    const RwV3d pos = actor->GetPosition();
    // The height is left out, so the dash direction is level even when the goal lies higher or
    // lower; vDest keeps the full goal.
    const RwV3d d = rwV3dUnit({dash->vDest.x - pos.x, 0.0f, dash->vDest.z - pos.z});
    move.vDir = d;
    move.vDest = dash->vDest;
    RwV3d facing;
    // The actor moves along d but faces so that d lies ahead of it, behind it or to one side. For
    // d = (0, 0, 1) key 1 faces (0, 0, 1), key 2 faces (0, 0, -1), key 3 faces (-1, 0, 0) and the
    // rest face (1, 0, 0). These turns undo those in FSMEvent_CharActKeyboardDashMove, so the two
    // tables have to change together.
    switch (dash->byMoveDirection) {
    case 1: facing = d; break;
    case 2: facing = {-d.x, -d.y, -d.z}; break;
    case 3: facing = {-d.z, 0.0f, d.x}; break;
    default: facing = {d.z, 0.0f, -d.x}; break;
    }
    actor->SetDirection(&facing);
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Takes over a follow move at the pace the server sends. Target and range go into both the move
// record and the control record, and the two copies must agree.
void FSMEvent_CharActSobFollowMove(CQelSobActor* actor, const SQelEventSobFollowMove* follow)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    move.byForm = actor->IsAirMode() ? QEL_MOVE_FORM_FLYING : QEL_MOVE_FORM_GROUND;
    move.byPace = follow->byFormFlag;
    move.hFollowSerialId = follow->hTargetSerialId;
    move.fFollowRange = follow->fFollowRange;
    move.vCurrLoc = follow->vCurrLoc;
    data->sCtrlStuff.hTargetSerialId = follow->hTargetSerialId;
    data->sCtrlStuff.fTargetRange = follow->fFollowRange;
}

// The follow move of a fight: the pace is always run, whatever the message carries, and the form
// is not chosen here. The skill variant below builds on it.
void FSMEvent_CharActSobFightingFollowMove(CQelSobActor* actor, const SQelEventSobFollowMove* follow)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    move.byPace = QEL_MOVE_PACE_RUN;
    move.hFollowSerialId = follow->hTargetSerialId;
    move.fFollowRange = follow->fFollowRange;
    move.vCurrLoc = follow->vCurrLoc;
    data->sCtrlStuff.hTargetSerialId = follow->hTargetSerialId;
    data->sCtrlStuff.fTargetRange = follow->fFollowRange;
}

void FSMEvent_CharActSobSkillFollowMove(CQelSobActor* actor, const SQelEventSobFollowMove* follow)
{
    FSMEvent_CharActSobFightingFollowMove(actor, follow);
    SSkillStuff& skill = actor->GetBehaviorData()->sSkillStuff;
    // The record is emptied so that nothing from an earlier skill survives. The table id stays 0
    // because this message names a target but no skill.
    skill = SSkillStuff{};
    skill.hTargetSerialId = follow->hTargetSerialId;
    skill.uiSkillTblId = 0;
}

// Sets up a skill the player started: first a chase into the skill's range, then the skill record
// that is needed once the range is reached.
void FSMEvent_CharActActionMapSkillUse(CQelSobActor* actor, const SQelEventActionMapSkillUse* use)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    // A skill used on oneself needs no approach, so the running move and the present control
    // target are both kept.
    const bool onSelf = use->hTargetSerialId == actor->GetSerialID();
    if (!onSelf) {
        SMoveStuff& move = data->sMoveStuff;
        move.ResetFollow();
        move.byType = QEL_MOVE_TYPE_FOLLOW;
        move.byPace = QEL_MOVE_PACE_RUN;
        move.hFollowSerialId = use->hTargetSerialId;
        move.fFollowRange = use->fRange;
        data->sCtrlStuff.hTargetSerialId = use->hTargetSerialId;
        data->sCtrlStuff.fTargetRange = use->fRange;
    }
    SSkillStuff& skill = data->sSkillStuff;
    skill = SSkillStuff{};
    skill.hTargetSerialId = use->hTargetSerialId;
    skill.hSkillSerialId = use->hSkillSerialId;
    skill.byFlag0 = use->bySkillSlotIdx;
    skill.byFlag1 = use->byRpBonusType;
    skill.uiSkillTblId = use->uiSkillTblId;
}

// Sets up the approach for a combo the player started. The record gets the owner, the target and
// the slot; the skill id and the stages stay empty until FSMEvent_CharActQZBSkillAction fills them
// from the server's state.
void FSMEvent_CharActActionMapQZBUse(CQelSobActor* actor, const SQelEventActionMapQZBUse* use)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    move.byPace = QEL_MOVE_PACE_RUN;
    move.hFollowSerialId = use->hTargetSerialId;
    move.fFollowRange = use->fUseRange;
    SQZBStuff& combo = data->sQZBStuff;
    combo = SQZBStuff{};
    combo.hOwnerSerialId = actor->GetSerialID();
    combo.hTargetSerialId = use->hTargetSerialId;
    combo.bySlot = use->bySlot;
    data->sCtrlStuff.hTargetSerialId = use->hTargetSerialId;
    data->sCtrlStuff.fTargetRange = use->fUseRange;
}

// The combo's detail: target, set, the steps already resolved and to show,
// the stage count and its records; the records beyond ten are dropped.
void FSMEvent_CharActQZBSkillAction(CQelSobActor* actor, const sCHARSTATE* state)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    const std::uint8_t* detail = state->abyCharStateDetail;
    SQZBStuff& combo = data->sQZBStuff;
    combo = SQZBStuff{};
    combo.hOwnerSerialId = actor->GetSerialID();
    SQZBDetailHead head;
    Vyr_ReadRecord(head, detail, SQZBDetailHead::kBytes);
    combo.hTargetSerialId = head.hTargetSerialId;
    combo.uiQZBSkillId = head.uiQZBSkillId;
    combo.bySkipCount = head.bySkipCount;
    combo.byStepCount = head.byStepCount;
    // The count is cut before the copy because the copy's length comes from it. A head that
    // announces 12 stages stores 10 and copies 10 * kStageSize bytes, which begin right behind the
    // head.
    combo.byStageCount = std::min<std::uint8_t>(head.byStageCount, SQZBStuff::kMaxStages);
    std::memcpy(combo.abyStage, detail + SQZBDetailHead::kBytes,
                std::size_t{combo.byStageCount} * SQZBStuff::kStageSize);
    data->sCtrlStuff.hTargetSerialId = combo.hTargetSerialId;
}

// Starts a cast from the server's message. The current casting time is kept beside the full one,
// so a cast that is already under way when the message arrives does not begin at zero.
void FSMEvent_CharActSkillCasting(CQelSobActor* actor, const SQelEventSobSkillCasting* casting)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SSkillStuff& skill = data->sSkillStuff;
    skill = SSkillStuff{};
    skill.hTargetSerialId = casting->hTargetSerialId;
    skill.uiSkillTblId = casting->uiSkillTblId;
    skill.fCurrCastingTime = casting->fCurrCastingTime;
    skill.fMaxCastingTime = casting->fMaxCastingTime;
    // Casting on oneself leaves the control target alone, so the actor keeps the opponent it had
    // selected.
    if (casting->hTargetSerialId != actor->GetSerialID())
        data->sCtrlStuff.hTargetSerialId = casting->hTargetSerialId;
}

namespace {

// The two effects of one skill result summed into the damage record.
SAttackDamageStuff SkillResultDamage(const sSKILL_RESULT& result)
{
    SAttackDamageStuff damage{};
    // Each value is cut to a whole number before it is added, so results of 12.9 and 7.9 give 19
    // and not 20.
    for (const sSKILL_RESULT_EFFECT& effect : result.effect) {
        switch (effect.eResultType) {
        case 0: damage.iDamage += static_cast<std::int32_t>(effect.fResultValue); break;
        case 1:
        case 2: {
            damage.iDamage += static_cast<std::int32_t>(effect.fResultValue);
            // The side amounts are assigned, not added: when both effects are of this kind, the
            // later one supplies them.
            damage.iSecondAmount = static_cast<std::int32_t>(effect.afSide[0][0] + effect.afSide[0][1]);
            damage.iThirdAmount = static_cast<std::int32_t>(effect.afSide[1][0] + effect.afSide[1][1]);
            // One sum serves both records, so the LP and the EP amounts are equal for a skill
            // result.
            const auto restored = static_cast<std::int32_t>(result.afRestore[0] + result.afRestore[1]);
            damage.iLpRestored = restored;
            damage.iEpRestored = restored;
            damage.bLpRestored = restored > 0 ? 1 : 0;
            damage.bEpRestored = restored != 0 ? 1 : 0;
            break;
        }
        case 3:
            // This kind replaces the damage gathered so far instead of adding to it, so the order
            // of the two effects matters. The side values are kept as raw bytes, and the size
            // check stops the build if the two arrays ever differ in size. The second drain value
            // is taken from the first bytes of the same array.
            damage.iDamage = static_cast<std::int32_t>(effect.fResultValue);
            damage.fDrainValue = effect.fResultValue;
            static_assert(sizeof damage.abyDrainRecords == sizeof effect.afSide);
            std::memcpy(damage.abyDrainRecords, effect.afSide, sizeof effect.afSide);
            std::memcpy(&damage.fSecondDrainValue, effect.afSide, sizeof damage.fSecondDrainValue);
            break;
        default: break;
        }
    }
    return damage;
}

} // namespace

// Takes over a skill the server has resolved: the skill record is rebuilt, and each result becomes
// one attack record. The flag bySkillActionFlag tells these records from those of an ordinary
// attack, where FSMEvent_CharActAttack sets it to 0.
void FSMEvent_CharActSkillAction(CQelSobActor* actor, const SQelEventSobSkillAction* action)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    // Without a result list the count is 0, which also guards the read of the first result below.
    // More results than kMaxAttackStuff are dropped.
    const std::size_t count = action->pSkillResult ? std::min<std::size_t>(action->byResultCount, kMaxAttackStuff) : 0;
    SSkillStuff& skill = data->sSkillStuff;
    skill = SSkillStuff{};
    skill.hTargetSerialId = action->hTargetSerialId;
    skill.uiSkillTblId = action->uiSkillTblidx;
    skill.byFlag1 = action->byRpBonusType;
    skill.vPos = action->vFinalLoc;
    if (count > 0)
        skill.vFinalLoc = action->pSkillResult[0].vFinalLoc;
    CQelAttackData& attacks = data->sAttackData;
    attacks.byAttackStuffCount = static_cast<std::uint8_t>(count);
    attacks.bySkillActionFlag = 1;
    for (std::size_t index = 0; index < count; ++index) {
        const sSKILL_RESULT& result = action->pSkillResult[index];
        // Attack kind 1 marks a skill, which makes FillAttackStuff look up the skill's first
        // effect to recognise healing. Skill results are never chained here and have the sequence
        // 0.
        FillAttackStuff(attacks.sAttackStuff[index], actor->GetSerialID(), result.hTarget, result.byAttackResult, false,
                        0, result.byBlockedAction, SkillResultDamage(result), rwV3dUnit(result.vShift), 1, 1,
                        action->uiSkillTblidx, action->dwReserved, result.vFinalLoc);
    }
    // As in casting, a skill on oneself does not replace the selected target.
    if (action->hTargetSerialId != actor->GetSerialID())
        data->sCtrlStuff.hTargetSerialId = action->hTargetSerialId;
}

// Ends a move by the server's order. The place and the facing to end with are left in vDest and
// vDir, while the type none says that there is nothing more to walk.
void FSMEvent_CharActSobMoveStop(CQelSobActor* actor, const SQelEventSobMoveStop* stop)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    // The sync record goes first, so that no correction belonging to the old move outlives the
    // stop.
    data->sMoveSyncStuff.Clear();
    SMoveStuff& move = data->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_NONE;
    move.vDest = stop->vLoc;
    move.vDir = stop->vDir;
    // The old nodes stay in the array; a count of zero is what makes them invalid.
    move.byPathNodeNum = 0;
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Standing is stored as a move to a destination and not as no move, so the actor can still cover
// the distance to the place the server gives. The control target is kept, unlike in a stop.
void FSMEvent_CharActStanding(CQelSobActor* actor, const SQelEventSobStanding* standing)
{
    SMoveStuff& move = actor->GetBehaviorData()->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_DESTINATION;
    move.ResetFollow();
    SetFormByAirMode(actor, move);
    move.vDest = standing->vLoc;
    move.vDir = standing->vDir;
}

// Takes over another character's jump. The direction of the jump and the facing are separate
// values in the message: the first goes into the jump record, the second turns the actor at once.
void FSMEvent_CharActJump(CQelSobActor* actor, const SQelEventSobJump* jump)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    data->sJumpStuff.vJumpDir = jump->vJumpDir;
    move.byType = QEL_MOVE_TYPE_DIRECTION;
    move.byPace = QEL_MOVE_PACE_JUMP;
    move.byMoveFlags = jump->byMoveDirection;
    actor->SetDirection(&jump->vDir);
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Sitting down ends the move and drops the target as letting go of the keys does.
void FSMEvent_CharActSit(CQelSobActor* actor)
{
    FSMEvent_CharActKeyboardMoveStop(actor);
}

// Clears the control word and the target; the move record is left as it was.
void FSMEvent_CharActFainting(CQelSobActor* actor)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    data->sCtrlStuff.uiCtrlWord = 0;
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

namespace qelfsmcharacteventproc_detail {

// Gives null both for an object that is not found and for one that is not an actor, so callers
// must test the result.
CQelSobActor* ActorOf(std::uint32_t serial)
{
    return dynamic_cast<CQelSobActor*>(CQelSobManager::Find(serial));
}

// The kind of the skill's first system effect, or nothing when either table lacks it.
int FirstEffectKind(std::uint32_t skillId)
{
    const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(skillId);
    CTableContainer* tables = API_GetTableContainer();
    // The value -1 matches none of the kinds FillAttackStuff tests, so a skill without data keeps
    // the result the server sent.
    if (!skill || !tables)
        return -1;
    auto* effects = static_cast<CSystemEffectTable*>(tables->GetTable(CTableContainer::TABLE_SYSTEM_EFFECT));
    const auto* effect =
        effects ? static_cast<const sSYSTEM_EFFECT_TBLDAT*>(effects->FindData(skill->dwSkill_Effect_1)) : nullptr;
    return effect ? effect->byEffect_Type : -1;
}

// Follow the selected object: to its talk range when one can talk to it, else to attack range.
void FollowSelected(CQelSobActor* actor, std::uint32_t serial, bool airMode)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    // The flag says whether the actor's air mode is looked at. Selecting a target passes true and
    // may fly; selecting one to attack passes false and is set up as a run on the ground.
    if (airMode)
        SetFormByAirMode(actor, move);
    else {
        move.byForm = QEL_MOVE_FORM_GROUND;
        move.byPace = QEL_MOVE_PACE_RUN;
    }
    move.hFollowSerialId = serial;
    CQelSobActor* target = ActorOf(serial);
    // A serial that finds no actor takes the attack range, because the talk range needs the object
    // itself.
    const float range = target && Logic_IsCommunityActor(target) ? Logic_GetCommunityRange(target)
                                                                 : Logic_GetAttackRange(actor, serial);
    move.fFollowRange = range;
    data->sCtrlStuff.hTargetSerialId = serial;
    data->sCtrlStuff.fTargetRange = range;
}

// Values of the low four bits of the hit word. FillAttackStuff writes the same numbers into its
// result word, so the two have to be kept in step.
constexpr std::uint32_t kHitBlock = 1, kHitDodge = 2, kHitHealing = 5, kHitNothing = 6, kHitDrain = 7, kHitImmune = 8,
                        kHitResisted = 9;
// All eight bits of the guard field set. Zero cannot mean "no guard", since it is the first of the
// guard kinds.
constexpr std::uint32_t kNoGuard = 255;

// Reads one field of the packed word. The mask applies after the shift, so it gives the width of
// the field: shift 21 with 0xFF reads the guard in bits 21 to 28. The word has 64 bits because
// fields lie above bit 31.
std::uint64_t HitBits(const SHitStuff& hit, int shift, std::uint64_t mask)
{
    return (hit.uiHitWord >> shift) & mask;
}

// Half the entity's width towards the camera, and 0.7 of its height up.
RwV3d InFrontOf(CQelSobActor* actor, CQelSobProxy* proxy)
{
    RwV3d pos = actor->GetPosition();
    const float half = proxy->GetPLEntityWidth() * 0.5f;
    if (RwCamera* camera = CQelPLGlobal::m_RwCamera)
        if (RwFrame* frame = RwCameraGetFrame(camera)) {
            // The camera frame's at vector points where the camera looks, so subtracting it moves
            // the point towards the viewer. With a width of 2, a height of 2 and at = (0, 0, 1),
            // the point moves by -1 in z and 1.4 up. Without a camera it stays on the actor's
            // axis.
            const RwV3d at = RwFrameGetLTM(frame)->at;
            pos.x -= at.x * half;
            pos.z -= at.z * half;
        }
    pos.y += proxy->GetPLEntityHeight() * 0.7f;
    return pos;
}

RwV3d Above(CQelSobActor* actor, CQelSobProxy* proxy)
{
    RwV3d pos = actor->GetPosition();
    pos.y += proxy->GetPLEntityHeight();
    return pos;
}

} // namespace qelfsmcharacteventproc_detail

using namespace qelfsmcharacteventproc_detail;

// Stores the hit in the behavior data and then shows it in three steps: the effect on the target,
// the texts with damage number and sound, and last the projectiles of stealing skills.
void FSMEvent_CharActHit(CQelSobActor* actor, const SHitStuff* hit)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    data->sHitStuff = *hit;
    HitTargetEffectDirect(actor, hit);
    HitResultDirect(actor, hit);
    HitStatusStealSkillDirect(actor, hit);
}

void FSMEvent_CharActHit(CQelSobActor* actor, std::uint8_t result, std::uint16_t damage)
{
    SHitStuff& hit = actor->GetBehaviorData()->sHitStuff;
    hit = SHitStuff{};
    // The guard field must be set to 255 by hand: left at zero it would read as guard kind 0, and
    // HitResultDirect would show a block with its text in place of the damage.
    hit.uiHitWord = (result & 0xFull) | (std::uint64_t{kNoGuard} << 21);
    hit.sDamage.iDamage = damage;
    // Only the result is shown, because such a hit carries neither an effect key nor a skill.
    HitResultDirect(actor, &hit);
}

// Keeps the result, the damage and the place the actor is pushed to; the push itself is not
// carried out here.
void FSMEvent_CharActSobPushing(CQelSobActor* actor, const SQelEventSobPushingNfy* pushing)
{
    auto& push = actor->GetBehaviorData()->sCtrlStuff.uExtra.sPushing;
    push.byResult = pushing->byAttackResult;
    push.wDamage = pushing->wAttackResultValue;
    push.vDestLoc = pushing->vDestLoc;
}

// Creates the effect of a hit on the target and, if asked, turns it along the line of the blow.
void HitTargetEffectDirect(CQelSobActor* actor, const SHitStuff* hit)
{
    CQelSobProxy* proxy = actor->GetSobProxy();
    const std::uint32_t guard = static_cast<std::uint32_t>(HitBits(*hit, 21, 0xFF));
    // A guarded hit shows its effect only when the effect has a direction mode; otherwise the
    // block shown by HitResultDirect is enough. The hit must also allow effects and name one.
    if (!proxy || (guard != kNoGuard && hit->byTargetEffectDir == 0) || !hit->bCreateHitStuffEffect ||
        !hit->chTargetEffectKey[0])
        return;
    auto* chars = dynamic_cast<CQelSobCharProxy*>(proxy);
    const float height = proxy->GetPLEntityHeight();
    CQelPLEntity* effect = nullptr;
    // With a value in bits 4 and 5 the effect sits at the height the hit asks for, as a share of
    // the entity's height: 2.0 * 0.5 puts it 1.0 above the feet. With zero there, the result
    // decides and the height is fixed at 0.7.
    if (HitBits(*hit, 4, 0x3) != 0) {
        // An attached effect is given an offset from the character, a free one a position in the
        // world. A proxy that is not a character's falls back to the free one.
        if (hit->byTargetAttach && chars) {
            effect = chars->CreatePLChildEffect(hit->chTargetEffectKey, RwV3d{0.0f, height * hit->fTargetHeight, 0.0f},
                                                0, 1);
        } else {
            RwV3d pos = actor->GetPosition();
            pos.y += height * hit->fTargetHeight;
            effect = proxy->CreatePLEffect(hit->chTargetEffectKey, &pos, 0);
        }
    } else {
        const std::uint32_t result = HitResult(*hit);
        // A dodged blow touches nothing, so it has no effect; a blocked one shows the common block
        // effect instead of its own.
        if (result == kHitDodge)
            return;
        const RwV3d pos = InFrontOf(actor, proxy);
        if (result == kHitBlock)
            effect = proxy->CreatePLEffect("GME_Target_Block", &pos, 0);
        else if (hit->byTargetAttach && chars)
            effect = chars->CreatePLChildEffect(hit->chTargetEffectKey, RwV3d{0.0f, height * 0.7f, 0.0f}, 0, 1);
        else
            effect = proxy->CreatePLEffect(hit->chTargetEffectKey, &pos, 0);
    }
    if (!effect || (hit->byTargetEffectDir != 1 && hit->byTargetEffectDir != 2))
        return;
    if (CQelSobActor* attacker = ActorOf(hit->hAttackerSerialId)) {
        const RwV3d from = attacker->GetPosition(), to = actor->GetPosition();
        // From the attacker to the target, level with the ground. An attacker at (0, 0, 0) and a
        // target at (3, 0, 4) give a length of 5 and the direction (0.6, 0, 0.8).
        RwV3d dir{to.x - from.x, 0.0f, to.z - from.z};
        const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
        // When both stand on the same spot the division would be by zero, so the effect keeps the
        // direction it was created with.
        if (length > 0.0f) {
            dir = {dir.x / length, 0.0f, dir.z / length};
            effect->SetDirection(&dir);
        }
    }
}

namespace {

// A power hit is heard from farther away than an ordinary one.
void PlayHitSound(const SHitStuff& hit, const RwV3d& at)
{
    CQelSoundManager* sounds = CQelSoundManager::GetInstance();
    if (!sounds)
        return;
    const bool power = HitBits(hit, 20, 1) != 0;
    sQelSoundPlayParameta request;
    request.iChannelGroup = CHANNEL_GROUP_EFFECT_SOUND;
    // Ordinary hits pick one of two sounds at random, so a series of blows does not repeat a
    // single sound.
    request.pcFileName = power                    ? "GENERAL_HIT_PHYSICAL_HEAVY.wav"
                         : (std::rand() & 1) != 0 ? "GENERAL_HIT_PHYSICAL_2.wav"
                                                  : "GENERAL_HIT_PHYSICAL_1.wav";
    request.fVolume = 1.0f;
    request.fXPos = at.x;
    request.fYPos = at.y;
    request.fZPos = at.z;
    request.fMinDistance = power ? 10.0f : 2.0f;
    request.fMaxDistance = power ? 50.0f : 35.0f;
    sounds->Play(&request);
    constexpr FMOD_DSP_TYPE kEcho = 6;
    // The echo is set on a playing channel, so it has to come after Play and needs the handle left
    // in the request.
    if (hit.bHitSoundEcho && request.hHandle != INVALID_SOUND_HANDLE)
        sounds->SetChannelEffect(request.hHandle, kEcho);
}

} // namespace

// Shows the outcome of a hit above and on the target. Healing, hits without damage and drains are
// dealt with first and leave early; the rest splits into unguarded hits, with text, number and
// sound, and guarded ones, with a block.
void HitResultDirect(CQelSobActor* actor, const SHitStuff* hit)
{
    CQelSobProxy* proxy = actor->GetSobProxy();
    if (!proxy)
        return;
    const std::uint32_t result = HitResult(*hit);
    const std::uint32_t guard = static_cast<std::uint32_t>(HitBits(*hit, 21, 0xFF));
    // Bits 16 to 19 count the hits of one attack. Most texts belong to the first hit, so an attack
    // of several hits does not stack the same word.
    const bool firstHit = HitBits(*hit, 16, 0xF) == 0;
    const std::int32_t damage = hit->sDamage.iDamage;
    const RwV3d pos = actor->GetPosition();
    // These results do not hurt, so they leave before the attacker is noted as the last one to do
    // harm. A drain shows its two amounts as separate numbers, and only those above zero.
    if (result == kHitHealing || result == kHitNothing || result == kHitDrain) {
        if (result == kHitHealing)
            proxy->CreatePLDamageBox(pos, static_cast<unsigned int>(damage), 1);
        else if (result == kHitDrain && HitBits(*hit, 10, 0xF) != 0)
            for (const std::int32_t drained : {hit->sDamage.iSecondAmount, hit->sDamage.iThirdAmount})
                if (drained > 0)
                    proxy->CreatePLDamageBox(pos, static_cast<unsigned int>(drained), 1);
        return;
    }
    if (guard == kNoGuard) {
        const RwV3d above = Above(actor, proxy);
        const char* text = nullptr;
        // At most one of these texts is shown, and the order ranks them: a critical first hit
        // shows as critical even if its result is something else. Immunity and resistance are
        // shown for every hit, not just the first.
        if (HitBits(*hit, 14, 1) && firstHit)
            text = "TXT_Critical_001";
        else if (result == kHitBlock && firstHit)
            text = "TXT_Block_001";
        else if (result == kHitDodge && firstHit)
            text = "TXT_Miss_001";
        else if (result == kHitImmune)
            text = "GME_Mob_Immunity";
        else if (result == kHitResisted)
            text = "TXT_Resistance_001";
        if (text)
            proxy->CreatePLEffect(text, &above, 0);
        if (HitTargetBehavior(*hit) == 2)
            proxy->CreatePLEffect("TXT_KnockDown_001", &above, 0);
        // A dodge or an immunity has its text but no number and no sound.
        if (result != kHitDodge && result != kHitImmune) {
            if (hit->bCreateHitStuffEffect && hit->chWordEffect[0])
                proxy->CreatePLEffect(hit->chWordEffect, &above, 0);
            // A negative amount would turn into a huge number in the unsigned parameter, so it is
            // raised to 0 first.
            proxy->CreatePLDamageBox(pos, static_cast<unsigned int>(std::max(damage, 0)), 0);
            if (actor->IsVisible())
                PlayHitSound(*hit, pos);
        }
    }
    // Reached by guarded and dodged hits as well, so these also name the attacker.
    actor->SetFinialHurtSerialId(hit->hAttackerSerialId);
    if (guard == kNoGuard)
        return;
    const RwV3d front = InFrontOf(actor, proxy);
    proxy->CreatePLEffect("GME_Target_Block", &front, 0);
    static constexpr const char* kGuardTexts[] = {"GME_Guard_Attack", "TXT_Guard_Normal", "TXT_Guard_Curse",
                                                  "TXT_Guard_Knockdown", "TXT_Guard_QZB"};
    // The guard kind is the index into the texts, so the limit must follow the length of the
    // table: kinds 0 to 4 have a text, a higher one shows the block alone.
    if (firstHit && guard <= 4) {
        const RwV3d above = Above(actor, proxy);
        proxy->CreatePLEffect(kGuardTexts[guard], &above, 0);
    }
}

// Sends a projectile back from the target to the attacker for each stealing effect of the skill,
// with a hit that carries the stolen amount.
void HitStatusStealSkillDirect(CQelSobActor* actor, const SHitStuff* hit)
{
    constexpr std::uint32_t kLpSteal = 221, kEpSteal = 222, kStealBehavior = 2010;
    constexpr float kStealSpeed = 20.0f;
    const std::uint32_t result = HitResult(*hit);
    // A drain result is turned away because the hit sent back is itself a drain; without this test
    // a returning hit could start another steal. A zero in bits 10 to 13 is an ordinary attack,
    // which has no skill to look up.
    if (result == kHitBlock || result == kHitDrain || HitBits(*hit, 32, 0x1F) == 2 || HitBits(*hit, 10, 0xF) == 0)
        return;
    const sSKILL_TBLDAT* skill = Logic_GetSkillDataFromTable(hit->uiSkillTblId);
    if (!skill)
        return;
    const std::uint32_t effects[] = {skill->dwSkill_Effect_1, skill->dwSkill_Effect_2};
    const double percents[] = {skill->dSkill_Effect_Value_1, skill->dSkill_Effect_Value_2};
    // The two arrays run in parallel: slot i of the effects takes its percentage from slot i of
    // the values. A slot without a stealing effect, or whose projectile could not be made, is
    // skipped without stopping the other.
    for (int i = 0; i < 2; ++i) {
        const sSYSTEM_EFFECT_TBLDAT* effect = Logic_GetSystemEffectDataFromTable(effects[i]);
        if (!effect || (effect->effectCode != kLpSteal && effect->effectCode != kEpSteal))
            continue;
        auto* projectile = dynamic_cast<CQelSobProjectile*>(CQelSLEventGenerator::SobProjectileCreate(
            9, actor->GetSerialID(), hit->hAttackerSerialId, kStealBehavior, 0, kStealSpeed, 1, 1, nullptr,
            effect->szSuccess_Effect_Name, 0.5f, nullptr, 1.0f));
        if (!projectile)
            continue;
        SHitStuff back;
        // Only the low four bits are exchanged for the drain result; all other fields of the word
        // go back as they came.
        back.uiHitWord = (hit->uiHitWord & ~0xFull) | kHitDrain;
        // The roles are swapped, since the hit now travels to the one who struck.
        back.hAttackerSerialId = hit->hTargetSerialId;
        back.hTargetSerialId = hit->hAttackerSerialId;
        back.sDamage = hit->sDamage;
        // The share is cut to a whole number: 200 damage at 15 percent sends back 30, and 50
        // damage at 15 percent sends back 7.
        back.sDamage.iDamage = static_cast<std::int32_t>(hit->sDamage.iDamage * percents[i] / 100.0);
        back.uiSkillTblId = hit->uiSkillTblId;
        back.uiProjectileBehaviorId = kStealBehavior;
        back.fSpeed = kStealSpeed;
        std::strncpy(back.chTargetEffectKey, effect->szSuccess_End_Effect_Name, sizeof back.chTargetEffectKey - 1);
        // The table holds hundredths, while the hit wants a share of the height: 50 becomes 0.5.
        back.fTargetHeight = static_cast<float>(effect->byTarget_Effect_Position) / 100.0f;
        projectile->AddHit(back);
    }
}

void FSMEvent_CharActSobTargetSelect(CQelSobActor* actor, const SQelEventSobTargetSelect* select)
{
    FollowSelected(actor, select->hSerialId, true);
}

void FSMEvent_CharActSobAttackSelect(CQelSobActor* actor, const SQelEventSobAttackSelect* select)
{
    FollowSelected(actor, select->hSerialId, false);
}

// Builds one attack record from a result the server sent, for ordinary attacks and skills alike.
// The server's code is translated into the client's own, corrected for healing skills, and packed
// with the other fields into one word.
void FillAttackStuff(SAttackStuff& record, std::uint32_t attacker, std::uint32_t defender, std::uint8_t serverResult,
                     bool chained, std::uint8_t sequence, std::uint8_t guardKind, const SAttackDamageStuff& damage,
                     const RwV3d& pushDir, std::uint8_t attackKind, std::int32_t attackFlag, std::uint32_t skillId,
                     std::uint32_t extraValue, const RwV3d& finalLoc)
{
    record = SAttackStuff{};
    std::uint64_t result = 0;
    bool keepExtra = true;
    // A critical hit is the plain result 0 with bit 14 set, not a code of its own. Codes not
    // listed count as a plain hit. A dodge and an immunity also give up the extra value.
    switch (serverResult) {
    case 0: result = 0; break;
    case 1: result = 0 | (1ull << 14); break;
    case 2:
        result = 2;
        keepExtra = false;
        break;
    case 3: result = 9; break;
    case 4: result = 1; break;
    case 6: result = 3; break;
    case 7: result = 4; break;
    case 8:
        result = 8;
        keepExtra = false;
        break;
    default: break;
    }
    // The server's code does not tell healing from harm, so a skill's first effect decides: kinds
    // 2 and 3 become healing, 4 to 7 a hit without damage. Results 3, 6, 7 and 8 are left as they
    // are. The mask spares the critical bit, so a critical heal goes from 0x4000 to 0x4005.
    if (attackKind == 1 && serverResult != 3 && serverResult != 6 && serverResult != 7 && serverResult != 8) {
        const int kind = FirstEffectKind(skillId);
        if (kind == 2 || kind == 3)
            result = (result & ~0xFull) | 5;
        else if (kind >= 4 && kind <= 7) {
            result = (result & ~0xFull) | 6;
            keepExtra = false;
        }
    }
    // The shifts are the places HitBits reads: the chain in bit 15, the kind in bits 10 to 13, the
    // guard from bit 21. A critical, chained, ordinary attack without a guard packs to 0x1FE0C000.
    result |= static_cast<std::uint64_t>(chained ? 1 : 0) << 15;
    result |= static_cast<std::uint64_t>(attackKind & 0xF) << 10;
    result |= static_cast<std::uint64_t>(guardKind) << 21;
    record.uiResultWord = result;
    record.hAttackerSerialId = attacker;
    record.hDefenderSerialId = defender;
    record.byAttackSequence = sequence;
    record.sDamage = damage;
    record.vPushDir = pushDir;
    record.vFinalLoc = finalLoc;
    record.bAnimSpeedApply = attackFlag;
    record.uiSkillTblId = skillId;
    // Otherwise the field keeps the value the fresh record gave it.
    if (keepExtra)
        record.uiExtraValue = extraValue;
}

// Takes over an ordinary attack as a single record, replacing those of any earlier attack or skill
// by setting the count to 1.
void FSMEvent_CharActAttack(CQelSobActor* actor, const SQelEventSobAttack* attack)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    data->sCtrlStuff.hTargetSerialId = attack->hDefenderSerialId;
    CQelAttackData& attacks = data->sAttackData;
    attacks.byAttackStuffCount = 1;
    attacks.bySkillActionFlag = 0;
    SAttackDamageStuff damage{};
    damage.iDamage = static_cast<std::int32_t>(attack->uiDamage);
    // The second and third amounts hold absorbed and reflected damage here; for a skill
    // SkillResultDamage fills them from the side values.
    damage.iSecondAmount = static_cast<std::int32_t>(attack->uiAbsorbedDamage);
    damage.iThirdAmount = static_cast<std::int32_t>(attack->uiReflectedDamage);
    damage.bLpRestored = attack->lpEpRecovered.bIsLpRecoveredWhenHit;
    damage.iLpRestored = static_cast<std::int32_t>(attack->lpEpRecovered.dwLpRecovered);
    damage.bEpRestored = attack->lpEpRecovered.bIsEpRecoveredWhenHit;
    damage.iEpRestored = static_cast<std::int32_t>(attack->lpEpRecovered.dwEpRecovered);
    const RwV3d pos = actor->GetPosition();
    // Kind 0 marks an ordinary attack, so no skill is looked up and the skill id stays 0. The sync
    // event id travels as the extra value, and the actor's own place serves as the final one.
    FillAttackStuff(attacks.sAttackStuff[0], attack->hAttackerSerialId, attack->hDefenderSerialId,
                    attack->byAttackResult, attack->bChainAttack != 0, attack->byAttackSeq, attack->byBlocking, damage,
                    attack->vPushDir, 0, 1, 0, attack->uiSyncEventId, pos);
}

// Works out the key code of a jump when another key is pressed in the air. The direction of the
// jump stays and only the turn changes: a forward jump, 1, with key 11 becomes 25, with key 14 it
// becomes 26, and with key 3 it stays 1.
std::uint8_t JumpKeyMapping(std::uint8_t currentKey, std::uint8_t pressedKey)
{
    // Turning keys: 11 and the odd codes up to 27 turn left, 12 and the even ones up to 28 right.
    const bool odd = pressedKey >= 11 && pressedKey <= 27 && pressedKey % 2 == 1;
    const bool even = pressedKey >= 12 && pressedKey <= 28 && pressedKey % 2 == 0;
    // The parameters are the plain direction, its code with a left turn, and the two codes by
    // which a left turn may arrive: as the key map sends it and as it looks after the jump's
    // remapping. The right turn is one higher each time. A key that is no turn for this direction
    // gives the plain one back, which also ends a turn.
    auto turned = [&](std::uint8_t base, std::uint8_t first, std::uint8_t single, std::uint8_t jump) -> std::uint8_t {
        if (pressedKey == 11 || pressedKey == single || pressedKey == jump)
            return first;
        if (pressedKey == 12 || pressedKey == single + 1 || pressedKey == jump + 1)
            return static_cast<std::uint8_t>(first + 1);
        return base;
    };
    switch (currentKey) {
    // A jump on the spot has no direction of its own, so any turning code counts by its side
    // alone: 13 gives 11 and 14 gives 12.
    case 0:
    case 11:
    case 12: return odd ? 11 : even ? 12 : 0;
    case 1:
    case 25:
    case 26: return turned(1, 25, 13, 25);
    case 2:
    case 27:
    case 28: return turned(2, 27, 15, 27);
    case 3:
    case 21:
    case 22: return turned(3, 21, 17, 21);
    case 4:
    case 23:
    case 24: return turned(4, 23, 19, 23);
    // An unknown current code is reported, and the pressed key is passed on unchanged.
    default: RWS_WARNING(false, "Unknown byCurrKey: " << static_cast<int>(currentKey)); return pressedKey;
    }
}

// Takes the turn out of a joined code and leaves the direction: 25 and 26 give 1, 27 and 28 give
// 2. Codes outside 21 to 28 come back as they are, also the pure turns 11 and 12.
std::uint8_t FoldMoveDirection(std::uint8_t direction)
{
    switch (direction) {
    case 21:
    case 22: return 3;
    case 23:
    case 24: return 4;
    case 25:
    case 26: return 1;
    case 27:
    case 28: return 2;
    default: return direction;
    }
}

// The code that is left when the turn ends: 27 gives 2, while a pure turn such as 11 has no
// direction and gives 0.
std::uint8_t JumpKeyStopMapping(std::uint8_t key)
{
    const std::uint8_t plain = FoldMoveDirection(key);
    return plain >= 1 && plain <= 4 ? plain : 0;
}

// Writes the order that CQelFSMCharActDirectionState reads in Enter, so it must run before that
// state starts. The leading 0 sends Enter to the direction table, and no animation is named
// directly.
void FSMEvent_CharActDirectPlay(CQelSobActor* actor, const SQelEventSobDirectPlay* play)
{
    auto& direct = actor->GetBehaviorData()->sCtrlStuff.uExtra.sDirectPlay;
    direct = {0, play->bFlag, play->fTime, play->byDirectType, play->uiTblidx, 0xFFFFFFFF};
}

void FSMEvent_CharActAnimPlay(CQelSobActor* actor, const SQelEventSobAnimPlay* play)
{
    auto& direct = actor->GetBehaviorData()->sCtrlStuff.uExtra.sDirectPlay;
    // The leading 1 makes Enter play the given animation without a table lookup. Type 255 is none
    // of the types the state singles out, so neither the fade nor the wait for standing applies to
    // it.
    direct = {1, play->bFlag, play->fTime, 255, 0xFFFFFFFF, play->uiAnimId};
}

void FSMEvent_CharActPrivateShop(CQelSobActor* actor, const SQelEventSobPrivateShop* shop)
{
    auto& own = actor->GetBehaviorData()->sCtrlStuff.uExtra.sPrivateShop;
    std::size_t n = 0;
    // One place is held back for the terminator, so a name that is too long is cut and still ends
    // properly.
    for (; n + 1 < std::size(own.wszShopName) && shop->wszName[n]; ++n)
        own.wszShopName[n] = shop->wszName[n];
    own.wszShopName[n] = L'\0';
    own.uiShopFlag = static_cast<std::uint32_t>(shop->iFlag);
    own.byShopState = shop->byShopState;
}

void FSMEvent_CharActPrivateShopState(CQelSobActor* actor, const SQelEventPrivateShopState* state)
{
    auto& own = actor->GetBehaviorData()->sCtrlStuff.uExtra.sPrivateShop;
    own.byShopState = static_cast<std::uint8_t>(state->uiPrivateShopState);
    // A message without shop data changes the state byte alone; name and flag stay as they were.
    if (!state->pPrivateShopData)
        return;
    const sPRIVATESHOP_SHOP_DATA& shop = *state->pPrivateShopData;
    own.uiShopFlag = 0;
    std::memcpy(&own.uiShopFlag, shop.abySummary, sizeof own.uiShopFlag);
    // The record's name: 33 UTF-16 units after the away mark and the state byte.
    FSMEvent_ShopNameFromUnits(shop.abySummary + 2, 33, own.wszShopName, std::size(own.wszShopName));
}

// Turns a name of two-byte units into a terminated wide string. The caller must provide 2 * units
// readable bytes, 66 for a shop's 33 units.
void FSMEvent_ShopNameFromUnits(const std::uint8_t* bytes, std::size_t units, wchar_t* out, std::size_t room)
{
    if (!out || room == 0)
        return;
    // A null source gives an empty name, so the output is still terminated.
    const std::span<const std::uint8_t> held = bytes ? std::span(bytes, 2 * units) : std::span<const std::uint8_t>();
    // Decoding ends at a lone surrogate, and the limit of room - 1 leaves the last place for the
    // terminator.
    const std::wstring name = vyr_wire::DecodeText(held, vyr_wire::eLoneSurrogate::End, room - 1);
    std::copy(name.begin(), name.end(), out);
    out[name.size()] = L'\0';
}

namespace qel_event_proc_dash_detail {

// A dash is ordered from here: no target, the actor's own control.
SMoveStuff& DashOrder(CQelSobActor* actor, std::uint8_t key)
{
    // Fills in what both dashes share and returns the move record; the caller still has to set
    // vDir and vDest.
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_DASH;
    move.byForm = QEL_MOVE_FORM_GROUND;
    move.byPace = QEL_MOVE_PACE_DASH;
    move.byMoveFlags = key;
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
    return move;
}

} // namespace qel_event_proc_dash_detail

void FSMEvent_CharActKeyboardDashMove(CQelSobActor* actor, const SQelEventKeyboardDashMove* dash)
{
    const std::uint8_t key = static_cast<std::uint8_t>(dash->uiMoveFlags);
    SMoveStuff& move = qel_event_proc_dash_detail::DashOrder(actor, key);
    const RwV3d f = actor->GetDirection();
    RwV3d dir;
    // The facing stays and the dash goes relative to it: for f = (0, 0, 1) key 3 goes to (1, 0, 0)
    // and the default to (-1, 0, 0).
    switch (key) {
    case 1: dir = f; break;
    case 2: dir = {-f.x, -f.y, -f.z}; break;
    case 3: dir = {f.z, 0.0f, -f.x}; break;
    default: dir = {-f.z, 0.0f, f.x}; break;
    }
    // A dash forward has its own reach; the other three directions share one.
    const float reach =
        key == 1 ? Logic_GetMaxDashDistanceForward(actor) : Logic_GetMaxDashDistanceBackLeftRight(actor);
    const RwV3d pos = actor->GetPosition();
    move.vDir = dir;
    // The goal is lifted by half the reach: with a reach of 10, from the origin along (0, 0, 1),
    // it is (0, 5, 10).
    move.vDest = {pos.x + dir.x * reach, pos.y + dir.y * reach + reach * 0.5f, pos.z + dir.z * reach};
}

void FSMEvent_CharActMouseDashMove(CQelSobActor* actor, const SQelEventMouseDashMove* dash)
{
    SMoveStuff& move = qel_event_proc_dash_detail::DashOrder(actor, 1);
    const RwV3d pos = actor->GetPosition();
    const RwV3d offset{dash->vDest.x - pos.x, dash->vDest.y - pos.y, dash->vDest.z - pos.z};
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    const RwV3d dir = rwV3dUnit(offset);
    const float reach = Logic_GetMaxDashDistanceForward(actor);
    move.vDir = dir;
    // A point beyond the reach is pulled back along the line to it: 30 away with a reach of 10,
    // the dash ends after 10. A nearer point is used exactly as clicked. The distance includes the
    // height.
    move.vDest =
        distance > reach ? RwV3d{pos.x + dir.x * reach, pos.y + dir.y * reach, pos.z + dir.z * reach} : dash->vDest;
    actor->SetDirection(&dir);
}

// Sets up a dash in the air, either to a point or along a direction. It returns false without
// touching the actor when the message's flag is off, so the caller can tell that no dash was
// ordered.
bool FSMEvent_CharActAirDashMove(CQelSobActor* actor, const SQelEventAirDashMove* dash)
{
    if (!dash->bFlag)
        return false;
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    move.byForm = QEL_MOVE_FORM_FLYING;
    move.byPace = QEL_MOVE_PACE_AIR_DASH;
    move.byType = dash->bHasDest == 1 ? QEL_MOVE_TYPE_DESTINATION : QEL_MOVE_TYPE_DIRECTION;
    move.byMoveFlags = static_cast<std::uint8_t>(dash->uiMoveFlags);
    // With a goal the actor is turned towards it; without one it keeps its facing and dashes by
    // the key code.
    if (dash->bHasDest == 1) {
        const RwV3d pos = actor->GetPosition();
        move.vDest = dash->vDest;
        move.vDir = rwV3dUnit({dash->vDest.x - pos.x, dash->vDest.y - pos.y, dash->vDest.z - pos.z});
        actor->SetDirection(&move.vDir);
    } else {
        move.vDir = actor->GetDirection();
    }
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
    return true;
}

// Follows the same rule as the air dash: false means that nothing was changed. It has no goal and
// goes along the present facing.
bool FSMEvent_CharActAirAccelMove(CQelSobActor* actor, const SQelEventAirAccelMove* accel)
{
    if (!accel->bFlag)
        return false;
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    move.byForm = QEL_MOVE_FORM_FLYING;
    move.byPace = QEL_MOVE_PACE_AIR_ACCEL;
    move.byType = QEL_MOVE_TYPE_DIRECTION;
    move.byMoveFlags = accel->byMoveFlags;
    move.vDir = actor->GetDirection();
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
    return true;
}

// Sets up a jump in the air from the key code. The jump direction is a fixed vector, and the
// control target is kept; the server's variant below drops it.
void FSMEvent_CharActActionMapAirJump(CQelSobActor* actor, std::uint32_t moveFlags)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.ResetFollow();
    data->sJumpStuff.vJumpDir = {1.0f, 0.0f, 0.0f};
    move.byType = QEL_MOVE_TYPE_AIR_JUMP;
    move.byForm = QEL_MOVE_FORM_FLYING;
    move.byPace = QEL_MOVE_PACE_AIR_DASH;
    move.byMoveFlags = static_cast<std::uint8_t>(moveFlags);
}

void FSMEvent_CharActAirJump(CQelSobActor* actor, const SQelEventSobAirJump* jump)
{
    FSMEvent_CharActActionMapAirJump(actor, jump->byMoveDirection);
    // The vector vLoc is used as a direction here. If it has no length there is nothing to face,
    // and the actor keeps its facing.
    const RwV3d dir = rwV3dUnit(jump->vLoc);
    if (dir.x != 0.0f || dir.y != 0.0f || dir.z != 0.0f)
        actor->SetDirection(&dir);
    actor->GetBehaviorData()->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

// Sets up a social action. Its table index travels in the skill record, so that record is emptied
// first and no target or casting time of a skill remains. The ride target is cleared with the
// rest.
void FSMEvent_CharActActionMapSocialUse(CQelSobActor* actor, std::uint32_t socialTblidx)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    data->sSkillStuff = SSkillStuff{};
    data->sSkillStuff.uiSkillTblId = socialTblidx;
    data->sCtrlStuff.uiCtrlWord = 0;
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
    data->sCtrlStuff.uExtra.sRide.hTargetSerialId = INVALID_SERIAL_ID;
}

// A social action from the server is prepared exactly like the player's own.
void FSMEvent_CharActSocialAction(CQelSobActor* actor, std::uint32_t socialTblidx)
{
    FSMEvent_CharActActionMapSocialUse(actor, socialTblidx);
}

void FSMEvent_CharActActionMapAutoFollow(CQelSobActor* actor, const SQelEventSobSerial* follow)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.byPathNodeNum = 0;
    move.byMoveResult = 0;
    move.byType = QEL_MOVE_TYPE_FOLLOW;
    move.byPace = QEL_MOVE_PACE_RUN;
    move.hFollowSerialId = follow->hSerialId;
    const RwV3d pos = actor->GetPosition();
    _SWorldHeightStuff height;
    // Water is asked first, so a swimming actor gets the swimming form even in air mode.
    move.byForm = Logic_IsSwimmingActor(actor, &pos, height) ? QEL_MOVE_FORM_SWIMMING
                  : actor->IsAirMode()                       ? QEL_MOVE_FORM_FLYING
                                                             : QEL_MOVE_FORM_GROUND;
    CQelSobManager* manager = CQelSobManager::GetInstance();
    auto* target = manager ? dynamic_cast<CQelSobActor*>(manager->GetSobObject(follow->hSerialId)) : nullptr;
    // If the object is not found the range is 0; the serial is stored all the same, so the follow
    // order stands.
    const float range = target ? Logic_GetCommunityRange(target) : 0.0f;
    move.fFollowRange = range;
    move.vCurrLoc = pos;
    data->sCtrlStuff.fTargetRange = range;
    data->sCtrlStuff.hTargetSerialId = follow->hSerialId;
}

// Sets up a move along a named spline. The type is none, so the spline form is what marks this
// move.
void FSMEvent_CharActSobSplineMove(CQelSobActor* actor, const SQelEventSobSplineMove* spline)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_NONE;
    move.byForm = QEL_MOVE_FORM_SPLINE;
    move.ResetFollow();
    move.bSplineGroundCheck = static_cast<std::uint32_t>(spline->iValue1);
    move.bSplineRunMove = static_cast<std::uint32_t>(spline->iValue2);
    // The name is emptied before the copy, so a message without one does not leave the name of an
    // earlier spline. A long name is cut to fit with its terminator.
    move.chSplineName[0] = '\0';
    if (spline->pSplineName) {
        std::size_t i = 0;
        for (; i + 1 < sizeof move.chSplineName && spline->pSplineName[i]; ++i)
            move.chSplineName[i] = spline->pSplineName[i];
        move.chSplineName[i] = '\0';
    }
    move.vCurrLoc = spline->vStartPos;
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
}

bool FSMEvent_CharActAirAccel(CQelSobActor* actor, const SQelEventSobAirAccel* accel)
{
    CQelBeCharData* data = actor->GetBehaviorData();
    SMoveStuff& move = data->sMoveStuff;
    // Must be read before the new pace is written, because the return value compares the two.
    const std::uint8_t previous = move.byPace;
    move.ResetFollow();
    move.byType = QEL_MOVE_TYPE_DIRECTION;
    move.byForm = QEL_MOVE_FORM_FLYING;
    move.byPace = accel->byMoveFlag;
    move.byMoveFlags = accel->byMoveDirection;
    move.vDir = accel->vDir;
    actor->SetDirection(&accel->vDir);
    data->sCtrlStuff.hTargetSerialId = INVALID_SERIAL_ID;
    // True when the actor was flying at normal pace, or goes from an air dash into the
    // acceleration. The way back, from acceleration to dash, gives false, though the move record
    // is updated in either case.
    return previous == QEL_MOVE_PACE_FLY ||
           (previous == QEL_MOVE_PACE_AIR_DASH && move.byPace == QEL_MOVE_PACE_AIR_ACCEL);
}

// Starts the use of an item like a cast. The item's table index is stored in the skill id field,
// so a reader has to know which of the two it holds. The control target is left alone.
void FSMEvent_CharActItemCasting(CQelSobActor* actor, const SQelEventSobItemCasting* casting)
{
    SSkillStuff& skill = actor->GetBehaviorData()->sSkillStuff;
    skill = SSkillStuff{};
    skill.hTargetSerialId = casting->hTargetSerialId;
    skill.uiSkillTblId = casting->uiItemTblIdx;
    skill.fCurrCastingTime = casting->fCurrCastingTime;
    skill.fMaxCastingTime = casting->fMaxCastingTime;
}
