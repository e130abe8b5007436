// The requests about the avatar's own state and its target: the away switch,
// the power reading and the invitation of the target.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrStatusPackets.h"

ESendResult CGamePacketGenerator::SendCharAwayReq(bool away)
{
    sUG_CHAR_AWAY_REQ p;
    p.bIsAway = away ? 1 : 0;
    return SendWireLocked(p.Body(), GU_CHAR_AWAY_RES);
}

ESendResult CGamePacketGenerator::SendGaugelMeasure(std::uint32_t targetHandle)
{
    sUG_GAUGEL_INDICATOR_REQ p;
    p.hTarget = targetHandle;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendPartyInvite(std::uint32_t targetHandle)
{
    sUG_PARTY_INVITE_REQ p;
    p.hTarget = targetHandle;
    return SendWireLocked(p.Body(), GU_PARTY_INVITE_RES);
}
