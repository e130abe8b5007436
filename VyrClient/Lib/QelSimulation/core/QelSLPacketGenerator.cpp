// The simulation's requests: opcode, then the packed little-endian body.
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

#include <cmath>

#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketBody.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrShared/VyrWire/CQelBodyWriter.h"

namespace {

constexpr std::uint16_t kUGRideOnBusReq = 4157;
constexpr int kGURideOnBusRes = 5522;
constexpr std::uint16_t kUGRideOffBusReq = 4158;
constexpr int kGURideOffBusRes = 5523;
constexpr std::uint16_t kUGVehicleEndReq = 4187;
constexpr int kGUVehicleEndRes = 5406;

std::uint8_t Flag(int value)
{
    return value ? 1 : 0;
}

} // namespace

CQelPacketLockManager* CQelSLPacketGenerator::Locks() const
{
    return m_pLocks ? m_pLocks : API_GetSLPacketLockManager();
}

bool CQelSLPacketGenerator::Send(CQelPacketBody& body)
{
    return m_pNetSender && m_pNetSender->SendPacket(body.Size(), body.Data());
}

bool CQelSLPacketGenerator::SendLocked(CQelPacketBody& body, int replyOpcode)
{
    return SendUnderLock(Locks(), replyOpcode, [&] { return Send(body); }) == ESendResult::Sent;
}

bool CQelSLPacketGenerator::Send(const CQelBodyWriter& body)
{
    return m_pNetSender && m_pNetSender->SendPacket(body.Size(), const_cast<std::uint8_t*>(body.Data()));
}

bool CQelSLPacketGenerator::SendLocked(const CQelBodyWriter& body, int replyOpcode)
{
    return SendUnderLock(Locks(), replyOpcode, [&] { return Send(body); }) == ESendResult::Sent;
}

bool CQelSLPacketGenerator::SendOpcode(std::uint16_t opcode)
{
    CQelPacketBody body(opcode, 2);
    return Send(body);
}

bool CQelSLPacketGenerator::SendByte(std::uint16_t opcode, std::uint8_t value)
{
    CQelPacketBody body(opcode, 3);
    return Send(body.Put(2, value));
}

bool CQelSLPacketGenerator::SendLocationAndDirection(std::uint16_t opcode, const RwV3d& loc, const RwV3d& dir)
{
    CQelPacketBody body(opcode, 20);
    return Send(body.PutLocation(2, loc).PutDirection(14, dir));
}

bool CQelSLPacketGenerator::SendLocationDirectionKey(std::uint16_t opcode, const RwV3d& loc, const RwV3d& dir,
                                                     std::uint8_t key, bool flat)
{
    CQelPacketBody body(opcode, 21);
    body.PutLocation(2, loc);
    if (flat)
        body.PutFlatDirection(14, dir);
    else
        body.PutDirection(14, dir);
    return Send(body.Put(20, key));
}

bool CQelSLPacketGenerator::SendRideOnBus(std::uint32_t bus)
{
    CQelPacketBody body(kUGRideOnBusReq, 6);
    return SendLocked(body.Put(2, bus), kGURideOnBusRes);
}

bool CQelSLPacketGenerator::SendRideOffBus()
{
    CQelPacketBody body(kUGRideOffBusReq, 2);
    return SendLocked(body, kGURideOffBusRes);
}

bool CQelSLPacketGenerator::SendVehicle_EndReq()
{
    CQelPacketBody body(kUGVehicleEndReq, 2);
    return SendLocked(body, kGUVehicleEndRes);
}

bool CQelSLPacketGenerator::SendKeyboardDashMove(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    CQelPacketBody body(4004, 25);
    return Send(body.PutLocation(2, loc).PutFlatDirection(14, dir).Put(20, key));
}

bool CQelSLPacketGenerator::SendMouseDashMove(RwV3d dest)
{
    CQelPacketBody body(4005, 14);
    return Send(body.PutLocation(2, dest));
}

bool CQelSLPacketGenerator::SendJump(std::uint8_t key, RwV3d loc, RwV3d dir)
{
    CQelPacketBody body(4006, 25);
    return Send(body.PutLocation(2, loc).PutDirection(14, dir).Put(20, key));
}

bool CQelSLPacketGenerator::SendJumpEnd()
{
    CQelPacketBody body(4007, 6);
    return Send(body);
}

bool CQelSLPacketGenerator::SendFalling(int moving, RwV3d loc, RwV3d dir, std::uint8_t key)
{
    CQelPacketBody body(4008, 22);
    return Send(body.Put(2, Flag(moving)).PutLocation(3, loc).PutFlatDirection(15, dir).Put(21, key));
}

bool CQelSLPacketGenerator::SendSitAndStand(int sit)
{
    return SendByte(4009, Flag(sit));
}

bool CQelSLPacketGenerator::SendCharToggleFighting(int on, std::uint8_t actorByte)
{
    CQelPacketBody body(4010, 4);
    return Send(body.Put(2, actorByte).Put(3, Flag(on)));
}

bool CQelSLPacketGenerator::SendCharAttackBegin(std::uint8_t step, std::uint8_t actorByte)
{
    CQelPacketBody body(4011, 4);
    return Send(body.Put(2, actorByte).Put(3, step));
}

bool CQelSLPacketGenerator::SendCharAttackEnd(std::uint8_t step, std::uint8_t actorByte)
{
    CQelPacketBody body(4012, 4);
    return Send(body.Put(2, actorByte).Put(3, step));
}

bool CQelSLPacketGenerator::SendCharging()
{
    return SendByte(4013, 1);
}

bool CQelSLPacketGenerator::SendChargingEnd()
{
    return SendByte(4013, 0);
}

bool CQelSLPacketGenerator::SendBlocking()
{
    return SendByte(4014, 1);
}

bool CQelSLPacketGenerator::SendBlockingEnd()
{
    return SendByte(4014, 0);
}

bool CQelSLPacketGenerator::SendCharTeleportReq()
{
    return SendOpcode(4015);
}

bool CQelSLPacketGenerator::SendCharBindReq(std::uint32_t bindObject)
{
    CQelPacketBody body(4016, 6);
    return Send(body.Put(2, bindObject));
}

bool CQelSLPacketGenerator::SendCharTargetSelect(std::uint32_t target)
{
    CQelPacketBody body(4020, 7);
    return Send(body.Put(3, target));
}

bool CQelSLPacketGenerator::SendCrossFireReq(std::uint32_t target)
{
    CQelPacketBody body(4153, 6);
    return Send(body.Put(2, target));
}

bool CQelSLPacketGenerator::SendCharTargetFacing(std::uint32_t target, bool facing)
{
    CQelPacketBody body(4022, 7);
    return Send(body.Put(2, target).Put(6, Flag(facing)));
}

bool CQelSLPacketGenerator::SendCharSpawnReady()
{
    return SendOpcode(4024);
}

bool CQelSLPacketGenerator::SendCharReady(std::uint8_t value)
{
    return SendByte(4025, value);
}

bool CQelSLPacketGenerator::SendKeyboardMove(RwV3d loc, RwV3d dir, std::uint8_t key, std::uint8_t actorByte)
{
    CQelPacketBody body(4026, 26);
    return Send(body.Put(2, actorByte).PutLocation(3, loc).PutFlatDirection(15, dir).Put(21, key));
}

bool CQelSLPacketGenerator::SendMouseMove(RwV3d loc, RwV3d dest, std::uint8_t avatarType)
{
    CQelPacketBody body(4027, 31);
    return Send(body.Put(2, avatarType).PutLocation(3, loc).PutLocation(15, dest));
}

bool CQelSLPacketGenerator::SendChangeHeading(RwV3d dir)
{
    CQelPacketBody body(4028, 8);
    return Send(body.PutDirection(2, dir));
}

bool CQelSLPacketGenerator::SendChangePosition(RwV3d loc, RwV3d dir)
{
    return SendLocationAndDirection(4033, loc, dir);
}

bool CQelSLPacketGenerator::SendChangeDirectionFloating(std::uint8_t key, RwV3d dir)
{
    CQelPacketBody body(4035, 9);
    return Send(body.PutFlatDirection(2, dir).Put(8, key));
}

bool CQelSLPacketGenerator::SendCharFollowMove(std::uint32_t target, float range, std::uint8_t reason,
                                               std::uint8_t actorByte)
{
    SLastFollow& last = m_LastFollow;
    if (last.time >= 0.0f && m_fTime - last.time < kFollowRepeatInterval && last.target == target &&
        last.range == range && last.reason == reason && last.actorByte == actorByte)
        return true;
    CQelPacketBody body(4036, 16);
    if (!Send(body.Put(6, actorByte).Put(7, target).Put(11, range).Put(15, reason)))
        return false;
    last = {target, range, reason, actorByte, m_fTime};
    return true;
}

bool CQelSLPacketGenerator::SendLoadingCompleteNfy()
{
    return SendOpcode(4042);
}

bool CQelSLPacketGenerator::SendVehicleDirectPlayCancelNfy()
{
    return SendOpcode(4186);
}

bool CQelSLPacketGenerator::SendVehicleStuntNfy()
{
    return SendOpcode(4188);
}

bool CQelSLPacketGenerator::SendVehicle_EngineFuelRemoveNfy()
{
    return SendOpcode(4189);
}

bool CQelSLPacketGenerator::SendCharQZBReq(std::uint32_t target, std::uint8_t slot)
{
    CQelPacketBody body(4049, 7);
    return Send(body.Put(2, target).Put(6, slot));
}

bool CQelSLPacketGenerator::SendCharQZBForward(RwV3d loc, RwV3d dir)
{
    dir.y = 0.0f;
    const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    if (length > 0.0f)
        dir = {dir.x / length, 0.0f, dir.z / length};
    CQelPacketBody body(4051, 22);
    return Send(body.Put(2, loc.x).Put(6, loc.y).Put(10, loc.z).Put(14, dir.x).Put(18, dir.z));
}

bool CQelSLPacketGenerator::SendCharSkillCastingCanceledNfy(std::uint16_t reason)
{
    CQelPacketBody body(4218, 4);
    return Send(body.Put(2, reason));
}

bool CQelSLPacketGenerator::SendCharLocAfterKnockdownNfy(const RwV3d& loc, const RwV3d& dir)
{
    return SendLocationAndDirection(4224, loc, dir);
}

bool CQelSLPacketGenerator::SendCharLocAfterSlidingNfy(const RwV3d& loc, const RwV3d& dir)
{
    return SendLocationAndDirection(4225, loc, dir);
}

bool CQelSLPacketGenerator::SendCharLocAfterPushNfy(const RwV3d& loc, const RwV3d& dir)
{
    return SendLocationAndDirection(4226, loc, dir);
}

bool CQelSLPacketGenerator::SendCharDirectPlayCancel()
{
    return SendOpcode(4241);
}

bool CQelSLPacketGenerator::SendCharDirectPlayAck()
{
    return SendOpcode(4242);
}

bool CQelSLPacketGenerator::SendKeyboardAirMove(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    return SendLocationDirectionKey(4306, loc, dir, key, false);
}

bool CQelSLPacketGenerator::SendAirJump(std::uint8_t key, RwV3d loc, RwV3d dir)
{
    return SendLocationDirectionKey(4307, loc, dir, key, false);
}

bool CQelSLPacketGenerator::SendAirDashMove(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    return SendLocationDirectionKey(4308, loc, dir, key, false);
}

bool CQelSLPacketGenerator::SendAirAccelMove(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    return SendLocationDirectionKey(4309, loc, dir, key, false);
}

bool CQelSLPacketGenerator::SendAirFalling(RwV3d loc, RwV3d dir, std::uint8_t key)
{
    return SendLocationDirectionKey(4310, loc, dir, key, true);
}

bool CQelSLPacketGenerator::SendAirEnd(RwV3d loc, RwV3d dir)
{
    CQelPacketBody body(4311, 20);
    return Send(body.PutLocation(2, loc).PutFlatDirection(14, dir));
}

bool CQelSLPacketGenerator::SendQZBRPBallUseReq(std::uint8_t count)
{
    return SendByte(4052, count);
}

bool CQelSLPacketGenerator::SendCharSocialReq(std::uint32_t action)
{
    CQelPacketBody body(4088, 6);
    return Send(body.Put(2, action));
}

bool CQelSLPacketGenerator::SendTSConfirmStepReq(std::uint8_t kind, std::uint16_t tsId, std::uint8_t curCont,
                                                 std::uint8_t nextCont, const std::uint32_t* params,
                                                 std::uint8_t eventKind, std::uint32_t eventValue)
{
    CQelPacketBody body(4089, 28);
    body.Put(2, kind).Put(3, tsId).Put(5, curCont).Put(6, nextCont);
    for (int i = 0; i < 4; ++i)
        body.Put(7 + 4 * i, params ? params[i] : 0xFFFFFFFFu);
    return Send(body.Put(23, eventKind).Put(24, eventValue));
}

bool CQelSLPacketGenerator::SendTSUpdateState(std::uint16_t tsId, std::uint8_t kind, std::uint8_t type,
                                              std::uint16_t state, std::uint32_t param)
{
    CQelPacketBody body(4091, 12);
    return Send(body.Put(2, kind).Put(3, tsId).Put(5, type).Put(6, state).Put(8, param));
}

bool CQelSLPacketGenerator::SendTSExcuteTriggerObject(std::uint32_t source, std::uint32_t object,
                                                      std::uint8_t eventKind, std::uint32_t param)
{
    CQelPacketBody body(4092, 15);
    return Send(body.Put(2, source).Put(6, object).Put(10, eventKind).Put(11, param));
}

bool CQelSLPacketGenerator::SendQuestGiveUpReq(std::uint16_t tsId)
{
    CQelPacketBody body(4095, 4);
    return Send(body.Put(2, tsId));
}

bool CQelSLPacketGenerator::SendQuestShare(std::uint16_t tsId)
{
    CQelPacketBody body(4096, 4);
    return Send(body.Put(2, tsId));
}

bool CQelSLPacketGenerator::SendQuestObjectVisitReq(std::uint16_t questId, std::uint32_t world, std::uint8_t objectKind,
                                                    std::uint32_t objectIndex)
{
    CQelPacketBody body(4097, 13);
    return Send(body.Put(2, questId).Put(4, world).Put(8, objectKind).Put(9, objectIndex));
}

bool CQelSLPacketGenerator::SendPetDismissReq(std::uint8_t pet)
{
    return SendByte(4102, pet);
}

bool CQelSLPacketGenerator::SendPrivateShopCreateReq()
{
    CQelPacketBody body(4122, 2);
    return SendLocked(body, 5278);
}

bool CQelSLPacketGenerator::SendTolvarJoinStateReq()
{
    CQelPacketBody body(4163, 2);
    return SendLocked(body, 5349);
}

bool CQelSLPacketGenerator::SendTolvarTrevikTeleport(std::uint8_t place)
{
    CQelPacketBody body(4165, 3);
    return SendLocked(body.Put(2, place), 5352);
}

bool CQelSLPacketGenerator::SendTolvarSocialAction(std::uint32_t action)
{
    CQelPacketBody body(4167, 4);
    return Send(body.Put(2, static_cast<std::uint16_t>(action & 0xFFFF)));
}

bool CQelSLPacketGenerator::SendVehicle_FuelInsertReq(std::uint8_t place, std::uint8_t pos)
{
    CQelPacketBody body(4290, 4);
    return SendLocked(body.Put(2, place).Put(3, pos), 5633);
}

bool CQelSLPacketGenerator::SendPetAttackTargetNfy(std::uint8_t actorByte)
{
    CQelPacketBody body(4219, 9);
    return Send(body.Put(2, actorByte));
}
