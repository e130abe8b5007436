// The simulation's requests: opcode, then the packed little-endian body.
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

#include "VyrClient/Lib/QelSimulation/core/QelNetSender.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "shared/rules/QelCompress.h"

#include <cstring>

namespace {

constexpr std::uint16_t kUGRideOnBusReq = 4157;
constexpr std::uint16_t kUGCharDestMove = 4027;
constexpr std::uint16_t kUGCharTargetFacing = 4022;
constexpr int kGURideOnBusRes = 5522;
constexpr std::uint16_t kUGRideOffBusReq = 4158;
constexpr int kGURideOffBusRes = 5523;
constexpr std::uint16_t kUGVehicleEndReq = 4187;
constexpr int kGUVehicleEndRes = 5406;
constexpr std::uint16_t kUGLoadingCompleteNfy = 4042;
constexpr std::uint16_t kUGCharSpawnReady = 4024;
constexpr std::uint16_t kUGCharReady = 4025;
constexpr std::uint16_t kUGCharLocAfterKnockdownNfy = 4224;
constexpr std::uint16_t kUGCharLocAfterSlidingNfy = 4225;
constexpr std::uint16_t kUGCharLocAfterPushNfy = 4226;

} // namespace

CQelPacketLockManager* CQelSLPacketGenerator::Locks() const
{
    return m_pLocks ? m_pLocks : API_GetSLPacketLockManager();
}

bool CQelSLPacketGenerator::SendLockedPacket(void* packet, int size, int replyOpcode)
{
    return SendUnderLock(Locks(), replyOpcode,
                         [&] { return m_pNetSender && m_pNetSender->SendPacket(size, packet); }) == ESendResult::Sent;
}

bool CQelSLPacketGenerator::SendRideOnBus(std::uint32_t bus)
{
    std::uint8_t packet[6] = {};
    std::memcpy(packet, &kUGRideOnBusReq, 2);
    std::memcpy(packet + 2, &bus, 4);
    return SendLockedPacket(packet, sizeof packet, kGURideOnBusRes);
}

bool CQelSLPacketGenerator::SendLockedOpcode(std::uint16_t opcode, int replyOpcode)
{
    return SendLockedPacket(&opcode, sizeof opcode, replyOpcode);
}

bool CQelSLPacketGenerator::SendRideOffBus()
{
    return SendLockedOpcode(kUGRideOffBusReq, kGURideOffBusRes);
}

bool CQelSLPacketGenerator::SendVehicle_EndReq()
{
    return SendLockedOpcode(kUGVehicleEndReq, kGUVehicleEndRes);
}

bool CQelSLPacketGenerator::SendMouseMove(RwV3d loc, RwV3d dest, std::uint8_t avatarType)
{
    if (!m_pNetSender)
        return false;
    std::uint8_t packet[31] = {};
    std::memcpy(packet, &kUGCharDestMove, 2);
    packet[2] = avatarType;
    _compressedLocation from{}, to{};
    QelLocationCompress(&from, loc.x, loc.y, loc.z);
    QelLocationCompress(&to, dest.x, dest.y, dest.z);
    std::memcpy(packet + 3, &from, sizeof from);
    std::memcpy(packet + 15, &to, sizeof to);
    return m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CQelSLPacketGenerator::SendOpcode(std::uint16_t opcode)
{
    return m_pNetSender && m_pNetSender->SendPacket(sizeof opcode, &opcode);
}

bool CQelSLPacketGenerator::SendLoadingCompleteNfy()
{
    return SendOpcode(kUGLoadingCompleteNfy);
}

bool CQelSLPacketGenerator::SendCharSpawnReady()
{
    return SendOpcode(kUGCharSpawnReady);
}

bool CQelSLPacketGenerator::SendCharReady(std::uint8_t value)
{
    if (!m_pNetSender)
        return false;
    std::uint8_t packet[3] = {};
    std::memcpy(packet, &kUGCharReady, 2);
    packet[2] = value;
    return m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CQelSLPacketGenerator::SendCharTargetFacing(std::uint32_t target, bool facing)
{
    if (!m_pNetSender)
        return false;
    std::uint8_t packet[7] = {};
    std::memcpy(packet, &kUGCharTargetFacing, 2);
    std::memcpy(packet + 2, &target, 4);
    packet[6] = facing ? 1 : 0;
    return m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CQelSLPacketGenerator::SendLocationAndDirection(std::uint16_t opcode, const RwV3d& loc, const RwV3d& dir)
{
    if (!m_pNetSender)
        return false;
    std::uint8_t packet[20] = {};
    std::memcpy(packet, &opcode, 2);
    _compressedLocation where{};
    _compressedDirection facing{};
    QelLocationCompress(&where, loc.x, loc.y, loc.z);
    QelDirectionCompress(&facing, dir.x, dir.y, dir.z);
    std::memcpy(packet + 2, &where, sizeof where);
    std::memcpy(packet + 14, &facing, sizeof facing);
    return m_pNetSender->SendPacket(sizeof packet, packet);
}

bool CQelSLPacketGenerator::SendCharLocAfterKnockdownNfy(const RwV3d& loc, const RwV3d& dir)
{
    return SendLocationAndDirection(kUGCharLocAfterKnockdownNfy, loc, dir);
}

bool CQelSLPacketGenerator::SendCharLocAfterSlidingNfy(const RwV3d& loc, const RwV3d& dir)
{
    return SendLocationAndDirection(kUGCharLocAfterSlidingNfy, loc, dir);
}

bool CQelSLPacketGenerator::SendCharLocAfterPushNfy(const RwV3d& loc, const RwV3d& dir)
{
    return SendLocationAndDirection(kUGCharLocAfterPushNfy, loc, dir);
}
