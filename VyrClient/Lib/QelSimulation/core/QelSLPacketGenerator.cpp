// The simulation's requests, each written through its layout.
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

#include <cmath>

#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "engine/RwVectorOps.h"

namespace {

// Turns the simulation's actions into request packets: a method fills a layout, takes its body and
// passes it to Send or SendLocked. Send hands the body to the bound net sender, while SendLocked
// goes through the lock manager under the opcode of the awaited reply and uses Send for the actual
// transmission. Positions and directions are mostly compressed by the helpers here, and the choice
// between a full and a flattened direction is made per request. The outcome comes back to the
// caller as an ESendResult.
std::uint8_t Flag(int value)
{
    // Any nonzero value becomes 1. A plain cast to a byte would keep the low 8 bits, so 256 would
    // turn into 0.
    return value ? 1 : 0;
}

// A location to the centimetre.
SCompressedLocationRecord Location(const RwV3d& loc)
{
    SCompressedLocationRecord where;
    QelLocationCompress(&where.value, loc.x, loc.y, loc.z);
    return where;
}

// Keeps the height and does not normalize, so the length is whatever the caller passed.
// FlatDirection is the variant for requests that want a ground heading.
SCompressedDirectionRecord Direction(const RwV3d& dir)
{
    SCompressedDirectionRecord facing;
    QelDirectionCompress(&facing.value, dir.x, dir.y, dir.z);
    return facing;
}

// The direction on the ground: its height dropped, then unit length (none
// at all when it pointed straight up or down).
SCompressedDirectionRecord FlatDirection(RwV3d dir)
{
    // The height must go before the test and the normalizing, or it would count towards the
    // length. For example (3, 5, 4) becomes (3, 0, 4), whose length is 5, and ends as (0.6, 0,
    // 0.8). The vector is a copy, so the caller's stays as it was.
    dir.y = 0.0f;
    if (dir.x != 0.0f || dir.z != 0.0f)
        RwV3dNormalize(&dir, &dir);
    return Direction(dir);
}

// Serves any layout that has vCurLoc, vCurDir and Body(). The direction keeps its height here.
template <class Layout>
CQelBodyWriter LocationAndDirection(const RwV3d& loc, const RwV3d& dir)
{
    Layout p;
    p.vCurLoc = Location(loc);
    p.vCurDir = Direction(dir);
    return p.Body();
}

// Takes the direction already compressed, so the caller decides whether it is flattened: the
// falling request passes a FlatDirection, the other air requests a full one.
template <class Layout>
CQelBodyWriter LocationDirectionKey(const RwV3d& loc, const SCompressedDirectionRecord& dir, std::uint8_t key)
{
    Layout p;
    p.vCurLoc = Location(loc);
    p.vCurDir = dir;
    p.byMoveKey = key;
    return p.Body();
}

} // namespace

// A manager given to the constructor wins. Otherwise the session's is asked for on each call and
// not stored, so a later change of the session's manager is followed.
CQelPacketLockManager* CQelSLPacketGenerator::Locks() const
{
    return m_pLocks ? m_pLocks : API_GetSLPacketLockManager();
}

// With no sender bound the && stops before the call, and the false goes through SendResultOf like
// a transport failure, so callers cannot tell the two apart.
ESendResult CQelSLPacketGenerator::Send(const CQelBodyWriter& body)
{
    // The sender does not write into the body; its interface is the transport's.
    return SendResultOf(m_pNetSender && m_pNetSender->SendPacket(body.Size(), const_cast<std::uint8_t*>(body.Data())));
}

// The lambda is the step to run under the lock, and its result tells SendUnderLock whether the
// packet really went out. It captures the body by reference, so it must not be kept beyond this
// call. `replyOpcode` has to be the answer to this very request, since the lock is held under it.
ESendResult CQelSLPacketGenerator::SendLocked(const CQelBodyWriter& body, int replyOpcode)
{
    return SendUnderLock(Locks(), replyOpcode, [&] { return Send(body) == ESendResult::Sent; });
}

ESendResult CQelSLPacketGenerator::SendRideOnBus(std::uint32_t bus)
{
    sUG_RIDE_ON_BUS_REQ p;
    p.hTarget = bus;
    return SendLocked(p.Body(), GU_RIDE_ON_BUS_RES);
}

// Waits on its own reply opcode, not on the one SendRideOnBus uses. The temporary layout lives
// until the end of the full expression, so it outlasts the send.
ESendResult CQelSLPacketGenerator::SendRideOffBus()
{
    return SendLocked(sUG_RIDE_OFF_BUS_REQ{}.Body(), GU_RIDE_OFF_BUS_RES);
}

ESendResult CQelSLPacketGenerator::SendVehicle_EndReq()
{
    return SendLocked(sUG_VEHICLE_END_REQ{}.Body(), GU_VEHICLE_END_RES);
}

ESendResult CQelSLPacketGenerator::SendKeyboardDashMove(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    sUG_CHAR_DASH_KEYBOARD p;
    p.vCurLoc = Location(loc);
    p.vCurDir = FlatDirection(dir);
    p.byMoveKey = key;
    return Send(p.Body());
}

// Carries the destination alone; unlike SendMouseMove it sends no current location.
ESendResult CQelSLPacketGenerator::SendMouseDashMove(RwV3d dest)
{
    sUG_CHAR_DASH_MOUSE p;
    p.vDestLoc = Location(dest);
    return Send(p.Body());
}

// The direction keeps its height here, while SendFalling flattens it.
ESendResult CQelSLPacketGenerator::SendJump(std::uint8_t key, RwV3d loc, RwV3d dir)
{
    sUG_CHAR_JUMP p;
    p.vCurLoc = Location(loc);
    p.vCurDir = Direction(dir);
    p.byMoveKey = key;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendJumpEnd()
{
    return Send(sUG_CHAR_JUMP_END{}.Body());
}

ESendResult CQelSLPacketGenerator::SendFalling(int moving, RwV3d loc, RwV3d dir, std::uint8_t key)
{
    sUG_CHAR_FALLING p;
    p.bIsMoving = Flag(moving);
    p.vCurLoc = Location(loc);
    p.vCurDir = FlatDirection(dir);
    p.byMoveKey = key;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendSitAndStand(int sit)
{
    sUG_CHAR_TOGG_SITDOWN p;
    p.bSitDown = Flag(sit);
    return Send(p.Body());
}

// The actor byte comes last in the parameters but goes into byAvatarType. `on` is reduced to 0 or
// 1.
ESendResult CQelSLPacketGenerator::SendCharToggleFighting(int on, std::uint8_t actorByte)
{
    sUG_CHAR_TOGG_FIGHTING p;
    p.byAvatarType = actorByte;
    p.bFightMode = Flag(on);
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharAttackBegin(std::uint8_t step, std::uint8_t actorByte)
{
    sUG_CHAR_ATTACK_BEGIN p;
    p.byAvatarType = actorByte;
    p.byStep = step;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharAttackEnd(std::uint8_t step, std::uint8_t actorByte)
{
    sUG_CHAR_ATTACK_END p;
    p.byAvatarType = actorByte;
    p.byStep = step;
    return Send(p.Body());
}

// Start and end share one layout and differ only in the flag, so SendChargingEnd must stay in step
// with any change here.
ESendResult CQelSLPacketGenerator::SendCharging()
{
    sUG_CHAR_CHARGE p;
    p.bCharge = 1;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendChargingEnd()
{
    sUG_CHAR_CHARGE p;
    p.bCharge = 0;
    return Send(p.Body());
}

// Paired with SendBlockingEnd in the same way: one layout, with bIsOn as 1 or 0.
ESendResult CQelSLPacketGenerator::SendBlocking()
{
    sUG_CHAR_BLOCK_MODE p;
    p.bIsOn = 1;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendBlockingEnd()
{
    sUG_CHAR_BLOCK_MODE p;
    p.bIsOn = 0;
    return Send(p.Body());
}

// Sent without a lock, so nothing here holds back a repeated request.
ESendResult CQelSLPacketGenerator::SendCharTeleportReq()
{
    return Send(sUG_CHAR_TELEPORT_REQ{}.Body());
}

ESendResult CQelSLPacketGenerator::SendCharBindReq(std::uint32_t bindObject)
{
    sUG_CHAR_BIND_REQ p;
    p.hBindObject = bindObject;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharTargetSelect(std::uint32_t target)
{
    sUG_CHAR_TARGET_SELECT p;
    p.hTarget = target;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCrossFireReq(std::uint32_t target)
{
    sUG_CROSSFIRE_REQ p;
    p.hTarget = target;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharTargetFacing(std::uint32_t target, bool facing)
{
    sUG_CHAR_TARGET_FACING p;
    p.hTarget = target;
    p.bFacing = Flag(facing);
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharSpawnReady()
{
    return Send(sUG_CHAR_READY_TO_SPAWN{}.Body());
}

ESendResult CQelSLPacketGenerator::SendCharReady(std::uint8_t value)
{
    sUG_CHAR_READY p;
    p.byValue = value;
    return Send(p.Body());
}

// The direction is flattened, so a slope or a camera pitch in `dir` does not shorten the ground
// heading that is sent.
ESendResult CQelSLPacketGenerator::SendKeyboardMove(RwV3d loc, RwV3d dir, std::uint8_t key, std::uint8_t actorByte)
{
    sUG_CHAR_MOVE p;
    p.byAvatarType = actorByte;
    p.vCurLoc = Location(loc);
    p.vCurDir = FlatDirection(dir);
    p.byMoveKey = key;
    return Send(p.Body());
}

// Both points go through the same compression, and no direction is sent.
ESendResult CQelSLPacketGenerator::SendMouseMove(RwV3d loc, RwV3d dest, std::uint8_t avatarType)
{
    sUG_CHAR_DEST_MOVE p;
    p.byAvatarType = avatarType;
    p.vCurLoc = Location(loc);
    p.vDestLoc = Location(dest);
    return Send(p.Body());
}

// Keeps the direction's height, unlike SendChangeDirectionFloating, which sends a ground heading
// and the movement key.
ESendResult CQelSLPacketGenerator::SendChangeHeading(RwV3d dir)
{
    sUG_CHAR_CHANGE_HEADING p;
    p.vCurDir = Direction(dir);
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendChangePosition(RwV3d loc, RwV3d dir)
{
    return Send(LocationAndDirection<sUG_CHAR_LOCATION_SYNC>(loc, dir));
}

ESendResult CQelSLPacketGenerator::SendChangeDirectionFloating(std::uint8_t key, RwV3d dir)
{
    sUG_CHAR_CHANGE_DIRECTION_ON_FLOATING p;
    p.vCurDir = FlatDirection(dir);
    p.byMoveKey = key;
    return Send(p.Body());
}

// `range` goes out as a plain float, not compressed like the locations of the other movement
// requests.
ESendResult CQelSLPacketGenerator::SendCharFollowMove(std::uint32_t target, float range, std::uint8_t reason,
                                                      std::uint8_t actorByte)
{
    sUG_CHAR_FOLLOW_MOVE p;
    p.byAvatarType = actorByte;
    p.hTarget = target;
    p.fDistance = range;
    p.byMovementReason = reason;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendLoadingCompleteNfy()
{
    return Send(sUG_LOADING_COMPLETE_NFY{}.Body());
}

ESendResult CQelSLPacketGenerator::SendVehicleDirectPlayCancelNfy()
{
    return Send(sUG_VEHICLE_DIRECT_PLAY_CANCEL_NFY{}.Body());
}

ESendResult CQelSLPacketGenerator::SendVehicleStuntNfy()
{
    return Send(sUG_VEHICLE_STUNT_NFY{}.Body());
}

ESendResult CQelSLPacketGenerator::SendVehicle_EngineFuelRemoveNfy()
{
    return Send(sUG_VEHICLE_FUEL_REMOVE_NFY{}.Body());
}

ESendResult CQelSLPacketGenerator::SendCharQZBReq(std::uint32_t target, std::uint8_t slot)
{
    sUG_QZB_START_REQ p;
    p.hTarget = target;
    p.bySlot = slot;
    return Send(p.Body());
}

// Sends plain floats instead of compressed records, and leaves out the direction's height
// altogether. It therefore does its own flattening: (3, 5, 4) has a ground length of 5 and goes
// out as X 0.6 and Z 0.8.
ESendResult CQelSLPacketGenerator::SendCharQZBForward(RwV3d loc, RwV3d dir)
{
    dir.y = 0.0f;
    const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // A direction pointing straight up or down has length 0. Skipping the division then sends X
    // and Z as 0 rather than NaN.
    if (length > 0.0f)
        dir = {dir.x / length, 0.0f, dir.z / length};
    sUG_QZB_FORWARD_REQ p;
    p.fCurLocX = loc.x;
    p.fCurLocY = loc.y;
    p.fCurLocZ = loc.z;
    p.fCurDirX = dir.x;
    p.fCurDirZ = dir.z;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharSkillCastingCanceledNfy(std::uint16_t reason)
{
    sUG_SKILL_CASTING_CANCELED_NFY p;
    p.wReason = reason;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharLocAfterKnockdownNfy(const RwV3d& loc, const RwV3d& dir)
{
    return Send(LocationAndDirection<sUG_CHAR_LOC_AFTER_KNOCKDOWN_NFY>(loc, dir));
}

ESendResult CQelSLPacketGenerator::SendCharLocAfterSlidingNfy(const RwV3d& loc, const RwV3d& dir)
{
    return Send(LocationAndDirection<sUG_CHAR_LOC_AFTER_SLIDING_NFY>(loc, dir));
}

ESendResult CQelSLPacketGenerator::SendCharLocAfterPushNfy(const RwV3d& loc, const RwV3d& dir)
{
    return Send(LocationAndDirection<sUG_CHAR_LOC_AFTER_PUSH_NFY>(loc, dir));
}

ESendResult CQelSLPacketGenerator::SendCharDirectPlayCancel()
{
    return Send(sUG_CHAR_DIRECT_PLAY_CANCEL{}.Body());
}

ESendResult CQelSLPacketGenerator::SendCharDirectPlayAck()
{
    return Send(sUG_CHAR_DIRECT_PLAY_ACK{}.Body());
}

ESendResult CQelSLPacketGenerator::SendKeyboardAirMove(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    return Send(LocationDirectionKey<sUG_CHAR_AIR_MOVE>(loc, Direction(dir), key));
}

ESendResult CQelSLPacketGenerator::SendAirJump(std::uint8_t key, RwV3d loc, RwV3d dir)
{
    return Send(LocationDirectionKey<sUG_CHAR_AIR_JUMP>(loc, Direction(dir), key));
}

ESendResult CQelSLPacketGenerator::SendAirDashMove(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    return Send(LocationDirectionKey<sUG_CHAR_AIR_DASH>(loc, Direction(dir), key));
}

ESendResult CQelSLPacketGenerator::SendAirAccelMove(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    return Send(LocationDirectionKey<sUG_CHAR_AIR_ACCEL>(loc, Direction(dir), key));
}

ESendResult CQelSLPacketGenerator::SendAirFalling(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    return Send(LocationDirectionKey<sUG_CHAR_AIR_FALLING>(loc, FlatDirection(dir), key));
}

ESendResult CQelSLPacketGenerator::SendAirEnd(RwV3d loc, RwV3d dir)
{
    sUG_CHAR_AIR_END p;
    p.vCurLoc = Location(loc);
    p.vCurDir = FlatDirection(dir);
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendQZBRPBallUseReq(std::uint8_t count)
{
    sUG_QZB_RP_BALL_USE_REQ p;
    p.byBallCount = count;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendCharSocialReq(std::uint32_t action)
{
    sUG_SOCIAL_ACTION p;
    p.dwSocialAction = action;
    return Send(p.Body());
}

// `params` is either null or points to at least as many values as adwParam holds; the loop reads
// that many with no other check.
ESendResult CQelSLPacketGenerator::SendTSConfirmStepReq(std::uint8_t kind, std::uint16_t tsId, std::uint8_t curCont,
                                                        std::uint8_t nextCont, const std::uint32_t* params,
                                                        std::uint8_t eventKind, std::uint32_t eventValue)
{
    sUG_TS_CONFIRM_STEP_REQ p;
    p.byTsType = kind;
    p.tId = tsId;
    p.tcCurId = curCont;
    p.tcNextId = nextCont;
    // Every slot is written in both cases: a null `params` fills them all with 0xFFFFFFFF.
    for (std::size_t i = 0; i < p.adwParam.size(); ++i)
        p.adwParam[i] = params ? params[i] : 0xFFFFFFFFu;
    p.byEventType = eventKind;
    p.dwEventData = eventValue;
    return Send(p.Body());
}

// The id comes before `kind` here, the reverse of SendTSConfirmStepReq. Both are integers, so
// swapped arguments may still compile. `kind` goes to byTsType and `type` to byType.
ESendResult CQelSLPacketGenerator::SendTSUpdateState(std::uint16_t tsId, std::uint8_t kind, std::uint8_t type,
                                                     std::uint16_t state, std::uint32_t param)
{
    sUG_TS_UPDATE_STATE p;
    p.byTsType = kind;
    p.tId = tsId;
    p.byType = type;
    p.wTSState = state;
    p.dwParam = param;
    return Send(p.Body());
}

// `object` travels as hTarget, and `eventKind` as byEvtGenType.
ESendResult CQelSLPacketGenerator::SendTSExcuteTriggerObject(std::uint32_t source, std::uint32_t object,
                                                             std::uint8_t eventKind, std::uint32_t param)
{
    sUG_TS_EXCUTE_TRIGGER_OBJECT p;
    p.hSource = source;
    p.hTarget = object;
    p.byEvtGenType = eventKind;
    p.uiParam = param;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendQuestGiveUpReq(std::uint16_t tsId)
{
    sUG_QUEST_GIVEUP_REQ p;
    p.tId = tsId;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendQuestShare(std::uint16_t tsId)
{
    sUG_QUEST_SHARE p;
    p.tId = tsId;
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendQuestObjectVisitReq(std::uint16_t questId, std::uint32_t world,
                                                           std::uint8_t objectKind, std::uint32_t objectIndex)
{
    sUG_QUEST_OBJECT_VISIT_REQ p;
    p.qId = questId;
    p.worldId = world;
    p.byObjType = objectKind;
    p.objectTblidx = objectIndex;
    return Send(p.Body());
}

// The pet is named by its actor byte, in the same byAvatarType field the movement requests use.
ESendResult CQelSLPacketGenerator::SendPetDismissReq(std::uint8_t pet)
{
    sUG_PET_DISMISS_PET_REQ p;
    p.byAvatarType = pet;
    return Send(p.Body());
}

// The request has no fields to fill; the reply opcode is what ties it to its lock.
ESendResult CQelSLPacketGenerator::SendPrivateShopCreateReq()
{
    return SendLocked(sUG_PRIVATESHOP_CREATE_REQ{}.Body(), GU_PRIVATESHOP_CREATE_RES);
}

ESendResult CQelSLPacketGenerator::SendTolvarJoinStateReq()
{
    return SendLocked(sUG_TOLVAR_JOIN_STATE_REQ{}.Body(), GU_TOLVAR_JOIN_STATE_RES);
}

ESendResult CQelSLPacketGenerator::SendTolvarTrevikTeleport(std::uint8_t place)
{
    sUG_TOLVAR_TREVIK_TELEPORT_REQ p;
    p.byPlace = place;
    return SendLocked(p.Body(), GU_TOLVAR_TREVIK_TELEPORT_RES);
}

ESendResult CQelSLPacketGenerator::SendTolvarSocialAction(std::uint32_t action)
{
    sUG_TOLVAR_SOCIAL_ACTION p;
    // Keeps the low 16 bits, so 0x12345 goes out as 0x2345. SendCharSocialReq sends its action in
    // full.
    p.wSocialAction = static_cast<std::uint16_t>(action & 0xFFFF);
    return Send(p.Body());
}

ESendResult CQelSLPacketGenerator::SendVehicle_FuelInsertReq(std::uint8_t place, std::uint8_t pos)
{
    sUG_VEHICLE_FUEL_INSERT_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendLocked(p.Body(), GU_VEHICLE_FUEL_INSERT_RES);
}

// Names the pet but no target, so a target has to be selected by a separate request.
ESendResult CQelSLPacketGenerator::SendPetAttackTargetNfy(std::uint8_t actorByte)
{
    sUG_PET_ATTACK_TARGET_NFY p;
    p.byAvatarType = actorByte;
    return Send(p.Body());
}
