// The simulation's own request builder; its sender is bound to the game
// connection together with the game sender.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelPacketGenerator.h"

#include "engine/types/RwV3d.h"

#include <cstdint>

class CQelPacketLockManager;

class CQelSLPacketGenerator : public CQelPacketGenerator
{
public:
    // Without a lock manager of its own it asks the session's.
    explicit CQelSLPacketGenerator(CQelNetSender* sender, CQelPacketLockManager* locks = nullptr)
        : CQelPacketGenerator(sender), m_pLocks(locks)
    {}

    // Locked until the bus reply comes: a second ride request sends nothing.
    bool SendRideOnBus(std::uint32_t bus);
    bool SendRideOffBus();
    bool SendVehicle_EndReq();
    // A move to a destination clicked (or picked) for the actor.
    bool SendMouseMove(RwV3d loc, RwV3d dest, std::uint8_t avatarType);
    // The world around the avatar has loaded (game entry and teleports).
    bool SendLoadingCompleteNfy();
    // The avatar may now be shown to the others (after the loading-complete notice).
    bool SendCharSpawnReady();
    // The avatar has appeared: its spawn is over.
    bool SendCharReady(std::uint8_t value);
    // Whether the avatar now faces the target (an NPC it talks to) or not.
    bool SendCharTargetFacing(std::uint32_t target, bool facing);
    // Where the avatar came to rest after a knock-down, a sliding or a push.
    bool SendCharLocAfterKnockdownNfy(const RwV3d& loc, const RwV3d& dir);
    bool SendCharLocAfterSlidingNfy(const RwV3d& loc, const RwV3d& dir);
    bool SendCharLocAfterPushNfy(const RwV3d& loc, const RwV3d& dir);

private:
    CQelPacketLockManager* Locks() const;
    // False when the reply is still awaited; otherwise locks it.
    bool SendLockedPacket(void* packet, int size, int replyOpcode);
    bool SendLockedOpcode(std::uint16_t opcode, int replyOpcode);
    // A notice that is its opcode alone and waits for no reply.
    bool SendOpcode(std::uint16_t opcode);
    bool SendLocationAndDirection(std::uint16_t opcode, const RwV3d& loc, const RwV3d& dir);

    CQelPacketLockManager* m_pLocks;
};
