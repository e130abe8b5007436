// The game server's requests of the NPC conversation menu and the quest windows.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"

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

ESendResult CGamePacketGenerator::SendTolvarTrevikInfoReq()
{
    return SendWireLocked(sUG_TOLVAR_TREVIK_INFO_REQ{}.Body(), GU_TOLVAR_TREVIK_INFO_RES);
}

ESendResult CGamePacketGenerator::SendShopGambleBuyReq(std::uint32_t npcHandle)
{
    sUG_SHOP_GAMBLE_BUY_REQ p;
    p.handle = npcHandle;
    return SendWireLocked(p.Body(), GU_SHOP_GAMBLE_BUY_RES);
}
