// The game server's guild requests of the emblem maker and the guild warehouse.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"

#include <algorithm>

namespace cgamepacketgenerator_guild_detail {

// Shared by the create and change requests; Request must have an sMark.bytes with room for six
// bytes. The caller names the type, since it can't be deduced from the emblem.
template <class Request>
Request EmblemRequest(const std::uint8_t (&emblem)[6])
{
    Request p;
    std::copy(std::begin(emblem), std::end(emblem), p.sMark.bytes.begin());
    return p;
}

} // namespace cgamepacketgenerator_guild_detail

// Create and change carry the same six bytes; the packet type and the reply opcode tell them
// apart, so change both together.
ESendResult CGamePacketGenerator::SendGuildCreateEmblemReq(const std::uint8_t (&emblem)[6])
{
    const auto p = cgamepacketgenerator_guild_detail::EmblemRequest<sUG_GUILD_CREATE_MARK_REQ>(emblem);
    return SendWireLocked(p.Body(), GU_GUILD_CREATE_MARK_RES);
}

ESendResult CGamePacketGenerator::SendGuildChangeEmblemReq(const std::uint8_t (&emblem)[6])
{
    const auto p = cgamepacketgenerator_guild_detail::EmblemRequest<sUG_GUILD_CHANGE_MARK_REQ>(emblem);
    return SendWireLocked(p.Body(), GU_GUILD_CHANGE_MARK_RES);
}

// Has no fields to fill, so it sends a temporary packet.
ESendResult CGamePacketGenerator::SendGuildWarehouseEnd()
{
    return SendWireLocked(sUG_GUILD_BANK_END_REQ{}.Body(), GU_GUILD_BANK_END_RES);
}
