// The requests about the avatar's own state: the away switch.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/packets/VyrStatusPackets.h"

ESendResult CGamePacketGenerator::SendCharAwayReq(bool away)
{
    sUG_CHAR_AWAY_REQ p;
    p.bIsAway = away ? 1 : 0;
    return SendWireLocked(p.Body(), GU_CHAR_AWAY_RES);
}
