/*
 * Sends a free battle challenge to one target handle, paired with its reply opcode, and returns
 * the send result.
 */
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrFreeBattlePackets.h"

ESendResult CGamePacketGenerator::SendFreeBattleChallengeReq(std::uint32_t targetHandle)
{
    sUG_FREEBATTLE_CHALLENGE_REQ p;
    p.hTarget = targetHandle;
    return SendWireLocked(p.Body(), GU_FREEBATTLE_CHALLENGE_RES);
}
