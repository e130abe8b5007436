// The requests of the item services: the renewal of a time-limited item.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrItemServicePackets.h"

#include <cstdint>

ESendResult CGamePacketGenerator::SendDurationRenewReq(std::uint32_t itemSerial, std::uint32_t itemIndex)
{
    sUG_DURATION_RENEW_REQ p;
    p.hItem = itemSerial;
    p.itemTblidx = itemIndex;
    return SendWireLocked(p.Body(), GU_DURATION_RENEW_RES);
}
