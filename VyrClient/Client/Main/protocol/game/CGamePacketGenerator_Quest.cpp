// The game server's requests of the NPC conversation menu and the quest windows.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrAvatarRequestPackets.h"
#include "VyrShared/VyrWire/packets/VyrDungeonEntryPackets.h"
#include "VyrShared/VyrWire/packets/VyrGuildPackets.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"

// Sends what a player picks at an NPC or in the party's dungeon settings. The methods share one
// pattern: fill a request struct, then give its body to SendWireLocked with the opcode of the
// matching reply. Requests made at an NPC carry its handle, while the party and tournament ones
// carry no handle. Values such as difficulty and choice go out as given, without a range check, so
// callers must pass what the server accepts.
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
    // This request calls the field plain handle, but it takes the NPC's handle like hNpcHandle in
    // the others.
    p.handle = npcHandle;
    return SendWireLocked(p.Body(), GU_SHOP_GAMBLE_BUY_RES);
}

ESendResult CGamePacketGenerator::SendTimeQuestEnterReq(std::uint32_t npcHandle, std::uint8_t difficulty)
{
    sUG_TIMEQUEST_ENTER_REQ p;
    p.hNpcHandle = npcHandle;
    p.byDifficulty = difficulty;
    return SendWireLocked(p.Body(), GU_TIMEQUEST_ENTER_RES);
}

ESendResult CGamePacketGenerator::SendUltimateDungeonEnterReq(std::uint32_t npcHandle, std::uint8_t difficulty)
{
    sUG_ULTIMATE_DUNGEON_ENTER_REQ p;
    p.hNpcHandle = npcHandle;
    p.byDifficulty = difficulty;
    return SendWireLocked(p.Body(), GU_ULTIMATE_DUNGEON_ENTER_RES);
}

ESendResult CGamePacketGenerator::SendBattleDungeonEnterReq(std::uint32_t npcHandle, std::uint32_t itemHandle)
{
    sUG_BATTLE_DUNGEON_ENTER_REQ p;
    p.hNpcHandle = npcHandle;
    // The item goes by its object handle, not by its place and position in the bags.
    p.hItem = itemHandle;
    return SendWireLocked(p.Body(), GU_BATTLE_DUNGEON_ENTER_RES);
}

ESendResult CGamePacketGenerator::SendPartyDungeonChangeReq(std::uint32_t difficulty)
{
    sUG_PARTY_DIFF_CHANGE_REQ p;
    // Takes the full 32 bits, unlike the one-byte difficulty of the two dungeon entries above.
    p.eDiff = difficulty;
    return SendWireLocked(p.Body(), GU_PARTY_DUNGEON_DIFF_RES);
}

ESendResult CGamePacketGenerator::SendPartyDungeonInitReq()
{
    return SendWireLocked(sUG_PARTY_DUNGEON_INIT_REQ{}.Body(), GU_PARTY_DUNGEON_INIT_RES);
}

ESendResult CGamePacketGenerator::SendPartySelectStateReq(std::uint8_t choice)
{
    sUG_PARTY_SELECT_STATE_REQ p;
    p.bySelectState = choice;
    return SendWireLocked(p.Body(), GU_PARTY_SELECT_STATE_RES);
}
