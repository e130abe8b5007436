#include "tools/netpeer/QuestBoardPackets.h"

#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "tools/netpeer/PacketBytes.h"

namespace vyr::netpeer {

Bytes TimeQuestEnterRes(std::uint16_t result)
{
    sGU_TIMEQUEST_ENTER_RES p;
    p.wResultCode = result;
    return Wire(p.Body());
}

} // namespace vyr::netpeer
