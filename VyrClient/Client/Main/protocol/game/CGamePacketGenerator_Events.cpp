/*
 * Builds the game server requests for the wish gem altar, the dice and the dojo NPC. Each method
 * makes one packet and passes its body to SendWireLocked with the matching reply opcode. That
 * call's result goes straight back to the caller, and no state is kept here between requests.
 */
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrCollectionEventPackets.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"

// The array reference fixes the count at seven at compile time, and the items keep their order:
// items[0] lands in asItems[0].
ESendResult CGamePacketGenerator::SendZRXCheckReq(std::uint32_t altarHandle, const sITEM_POSITION_DATA (&items)[7])
{
    sUG_WISHGEM_CHECK_REQ p;
    p.hObject = altarHandle;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        p.asItems[i].hItem = items[i].hItem;
        p.asItems[i].byPlace = items[i].byPlace;
        p.asItems[i].byPos = items[i].byPos;
    }
    return SendWireLocked(p.Body(), GU_WISHGEM_CHECK_RES);
}

ESendResult CGamePacketGenerator::SendZRXRewardReq(std::uint32_t altarHandle, std::uint32_t reward)
{
    sUG_WISHGEM_REWARD_REQ p;
    p.hObject = altarHandle;
    p.uiReward = reward;
    return SendWireLocked(p.Body(), GU_WISHGEM_REWARD_RES);
}

ESendResult CGamePacketGenerator::SendRoolReq()
{
    return SendWireLocked(sUG_DICE_ROLL_REQ{}.Body(), GU_DICE_ROLL_RES);
}

ESendResult CGamePacketGenerator::SendItemDiceReq(std::uint32_t handle, std::uint8_t value)
{
    sUG_ITEM_DICE_REQ p;
    p.hHandle = handle;
    p.byValue = value;
    // Its reply is in no lock group: the request always goes.
    return SendWireLocked(p.Body(), GU_ITEM_DICE_RES);
}

ESendResult CGamePacketGenerator::SendDojo_NPCInfoReq(std::uint32_t npcHandle)
{
    sUG_DOJO_NPC_INFO_REQ p;
    p.hNpcHandle = npcHandle;
    return SendWireLocked(p.Body(), GU_DOJO_NPC_INFO_RES);
}
