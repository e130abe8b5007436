// The game server's requests of the NPC conversation menu and the quest windows.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"

ESendResult CGamePacketGenerator::SendGuildWarehouseStart_Req(std::uint32_t npcHandle)
{
    sUG_GUILD_BANK_START_REQ p;
    p.hNpcHandle = npcHandle;
    return SendWireLocked(p.Body(), GU_GUILD_BANK_START_RES);
}

ESendResult CGamePacketGenerator::SendBankLoadReq(std::uint32_t npcHandle)
{
    sUG_BANK_LOAD_REQ p;
    p.hNpcHandle = npcHandle;
    return SendWireLocked(p.Body(), GU_BANK_LOAD_RES);
}
