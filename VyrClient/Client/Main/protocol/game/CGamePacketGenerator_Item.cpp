// The game server's requests on items, quick slots, quick teleport, skills,
// buffs and the avatar's own state.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrOpcode.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobWorldItem.h"
#include "core/RwsDebugStream.h"

#include <cstdint>
#include <span>

ESendResult CGamePacketGenerator::SendPlaceLocked(std::uint16_t opcode, std::uint8_t place, std::uint8_t pos, int reply)
{
    std::uint8_t packet[4] = {0, 0, place, pos};
    return SendLocked(packet, opcode, reply);
}

ESendResult CGamePacketGenerator::SendHeldFlagged(ESendResult result, int* held)
{
    if (held)
        *held = result == ESendResult::Held ? 1 : 0;
    return result;
}

bool CGamePacketGenerator::SendCharRevivalReq(std::uint8_t type)
{
    std::uint8_t packet[3] = {};
    packet[2] = type;
    return SendBody(packet, UG_CHAR_REVIVAL_REQ);
}

bool CGamePacketGenerator::SendCharCrescentTumoRevivalReq(std::uint8_t place, std::uint8_t pos)
{
    constexpr int kReply = 5480;
    if (CQelPacketLockManager* locks = API_GetSLPacketLockManager(); locks && locks->IsLock(kReply))
        return false;
    std::uint8_t packet[4] = {};
    packet[2] = place;
    packet[3] = pos;
    return SendBody(packet, UG_CHAR_CRESCENT_TUMO_REVIVAL_REQ);
}

ESendResult CGamePacketGenerator::SendSkillInitReq(std::uint32_t npcHandle)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, npcHandle);
    return SendLocked(packet, UG_SKILL_INIT_REQ, 5373);
}

ESendResult CGamePacketGenerator::SendSkillResetPlusReq(std::uint8_t place, std::uint8_t pos)
{
    return SendPlaceLocked(UG_SKILL_RESET_PLUS_REQ, place, pos, 5495);
}

ESendResult CGamePacketGenerator::SendItemSealExtractReq(std::uint8_t place, std::uint8_t pos)
{
    return SendPlaceLocked(UG_ITEM_SEAL_EXTRACT_REQ, place, pos, 5640);
}

ESendResult CGamePacketGenerator::SendItemSocketDestroyBeadReq(std::uint8_t place, std::uint8_t pos)
{
    return SendPlaceLocked(UG_ITEM_SOCKET_DESTROY_BEAD_REQ, place, pos, 5654);
}

ESendResult CGamePacketGenerator::SendItemMoveReq(std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace,
                                           std::uint8_t destPos)
{
    std::uint8_t packet[6] = {0, 0, srcPlace, srcPos, destPlace, destPos};
    return SendLocked(packet, UG_ITEM_MOVE_REQ, 5102);
}

ESendResult CGamePacketGenerator::SendItemStackMoveReq(std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace,
                                                std::uint8_t destPos, std::uint8_t count)
{
    std::uint8_t packet[7] = {0, 0, srcPlace, srcPos, destPlace, destPos, count};
    return SendLocked(packet, UG_ITEM_MOVE_STACK_REQ, 5099);
}

ESendResult CGamePacketGenerator::SendQuestItemMoveReq(std::uint8_t srcSlot, std::uint8_t destSlot)
{
    std::uint8_t packet[4] = {0, 0, srcSlot, destSlot};
    return SendLocked(packet, UG_QUEST_ITEM_MOVE_REQ, 5165);
}

ESendResult CGamePacketGenerator::SendItemExchangeReq(std::uint32_t handle, std::uint8_t first, std::uint8_t second,
                                               std::uint8_t third)
{
    std::uint8_t packet[9] = {};
    PutAt(packet, 2, handle);
    packet[6] = second;
    packet[7] = first;
    packet[8] = third;
    return SendLocked(packet, UG_ITEM_EXCHANGE_REQ, 5634);
}

ESendResult CGamePacketGenerator::SendItemDeleteReq(std::uint8_t place, std::uint8_t pos, int* held)
{
    return SendHeldFlagged(SendPlaceLocked(UG_ITEM_DELETE_REQ, place, pos, 5096), held);
}

ESendResult CGamePacketGenerator::SendItemUpgradeReq(std::uint32_t npcHandle, std::uint8_t itemPlace,
                                                     std::uint8_t itemPos, std::uint8_t stonePlace,
                                                     std::uint8_t stonePos, std::uint8_t thirdPlace,
                                                     std::uint8_t thirdPos)
{
    std::uint8_t packet[12] = {};
    PutAt(packet, 2, npcHandle);
    packet[6] = itemPlace;
    packet[7] = itemPos;
    packet[8] = stonePlace;
    packet[9] = stonePos;
    packet[10] = thirdPlace;
    packet[11] = thirdPos;
    return SendLocked(packet, UG_ITEM_UPGRADE_REQ, 5101);
}

bool CGamePacketGenerator::SendItemChangeOptionReq(std::uint8_t itemPlace, std::uint8_t itemPos,
                                                   std::uint8_t kitPlace, std::uint8_t kitPos, std::uint16_t option)
{
    std::uint8_t packet[8] = {0, 0, itemPlace, itemPos, kitPlace, kitPos};
    PutAt(packet, 6, option);
    return SendBody(packet, UG_ITEM_CHANGE_OPTION_REQ);
}

ESendResult CGamePacketGenerator::SendItemChangeBattleAttributeReq(std::uint32_t npcHandle, std::uint8_t itemPlace,
                                                                   std::uint8_t itemPos, std::uint8_t additivePlace,
                                                                   std::uint8_t additivePos, std::uint8_t attribute)
{
    std::uint8_t packet[11] = {};
    PutAt(packet, 2, npcHandle);
    packet[6] = itemPlace;
    packet[7] = itemPos;
    packet[8] = attribute;
    packet[9] = additivePlace;
    packet[10] = additivePos;
    return SendLocked(packet, UG_ITEM_CHAGE_BATTLE_ATTRIBUTE_REQ, 5655);
}

ESendResult CGamePacketGenerator::SendItemSealReq(std::uint8_t itemPlace, std::uint8_t itemPos, std::uint8_t sealPlace,
                                                  std::uint8_t sealPos)
{
    std::uint8_t packet[6] = {0, 0, itemPlace, itemPos, sealPlace, sealPos};
    return SendLocked(packet, UG_ITEM_SEAL_REQ, 5639);
}

ESendResult CGamePacketGenerator::SendItemRepair(std::uint32_t npcHandle, std::uint8_t place, std::uint8_t pos)
{
    std::uint8_t packet[8] = {};
    PutAt(packet, 2, npcHandle);
    packet[6] = place;
    packet[7] = pos;
    return SendLocked(packet, UG_ITEM_REPAIR_REQ, 5095);
}

ESendResult CGamePacketGenerator::SendItemAllRepair(std::uint32_t npcHandle)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, npcHandle);
    return SendLocked(packet, UG_ITEM_EQUIP_REPAIR_REQ, 5094);
}

ESendResult CGamePacketGenerator::SendItemIdentification(std::uint8_t place, std::uint8_t pos)
{
    return SendPlaceLocked(UG_ITEM_IDENTIFY_REQ, place, pos, 5098);
}

ESendResult CGamePacketGenerator::SendItemIdentifyReq(std::uint32_t npcHandle, std::uint8_t place, std::uint8_t pos)
{
    std::uint8_t packet[8] = {};
    PutAt(packet, 2, npcHandle);
    packet[6] = place;
    packet[7] = pos;
    return SendLocked(packet, UG_SHOP_ITEM_IDENTIFY_REQ, 5525);
}

ESendResult CGamePacketGenerator::SendItemDisassembleReq(std::uint8_t place, std::uint8_t pos)
{
    return SendPlaceLocked(UG_ITEM_DISASSEMBLE_REQ, place, pos, 5392);
}

ESendResult CGamePacketGenerator::SendItemSocketInsertBeadReq(std::uint8_t beadPlace, std::uint8_t beadPos,
                                                              std::uint8_t targetPlace, std::uint8_t targetPos)
{
    std::uint8_t packet[6] = {0, 0, beadPlace, beadPos, targetPlace, targetPos};
    return SendLocked(packet, UG_ITEM_SOCKET_INSERT_BEAD_REQ, 5653);
}

bool CGamePacketGenerator::SendWorldPick(std::uint16_t opcode, std::uint32_t handle)
{
    if (auto* item = dynamic_cast<CQelSobWorldItem*>(CQelSobManager::Find(handle)))
        item->SetLootSend(true);
    std::uint8_t packet[7] = {};
    PutAt(packet, 3, handle);
    return SendBody(packet, opcode);
}

bool CGamePacketGenerator::SendPickUpWorldItemReq(std::uint32_t itemHandle)
{
    return SendWorldPick(UG_ITEM_PICK_REQ, itemHandle);
}

bool CGamePacketGenerator::SendPickUpWorldKoldaReq(std::uint32_t koldaHandle)
{
    return SendWorldPick(UG_KOLDA_PICK_REQ, koldaHandle);
}

ESendResult CGamePacketGenerator::SendQuestItemDeleteReq(std::uint8_t slot, int* held)
{
    std::uint8_t packet[3] = {0, 0, slot};
    return SendHeldFlagged(SendLocked(packet, UG_QUEST_ITEM_DELETE_REQ, 5166), held);
}

bool CGamePacketGenerator::SendSetIconToQuickSlot(std::uint32_t tblidx, std::uint8_t slotId, std::uint8_t kind,
                                                  std::uint8_t place, std::uint8_t pos)
{
    constexpr std::uint8_t kQuickSlots = 48;
    if (slotId >= kQuickSlots)
        RWS_WARNING(false, "CGamePacketGenerator::SendSetIconToQuickSlot : SlotID Error!(" << static_cast<int>(slotId)
                                                                                          << ")");
    std::uint8_t packet[10] = {};
    PutAt(packet, 2, tblidx);
    packet[6] = slotId;
    packet[7] = kind;
    packet[8] = place;
    packet[9] = pos;
    return SendBody(packet, UG_QUICK_SLOT_UPDATE_REQ);
}

bool CGamePacketGenerator::SendUnsetIconFromQuickSlot(std::uint8_t slotId)
{
    std::uint8_t packet[3] = {0, 0, slotId};
    return SendBody(packet, UG_QUICK_SLOT_DEL_REQ);
}

ESendResult CGamePacketGenerator::SendQuickTeleportLoadReq(std::uint8_t place, std::uint8_t pos)
{
    return SendPlaceLocked(UG_QUICK_TELEPORT_LOAD_REQ, place, pos, 5470);
}

ESendResult CGamePacketGenerator::SendQuickTeleport(std::uint16_t opcode, std::uint32_t itemHandle, std::uint8_t slot,
                                                    int reply)
{
    std::uint8_t packet[7] = {};
    PutAt(packet, 2, itemHandle);
    packet[6] = slot;
    return SendLocked(packet, opcode, reply);
}

ESendResult CGamePacketGenerator::SendQuickTeleportUpdateReq(std::uint32_t itemHandle, std::uint8_t slot)
{
    return SendQuickTeleport(UG_QUICK_TELEPORT_UPDATE_REQ, itemHandle, slot, 5471);
}

ESendResult CGamePacketGenerator::SendQuickTeleportDelReq(std::uint32_t itemHandle, std::uint8_t slot)
{
    return SendQuickTeleport(UG_QUICK_TELEPORT_DEL_REQ, itemHandle, slot, 5472);
}

ESendResult CGamePacketGenerator::SendQuickTeleportUseReq(std::uint32_t itemHandle, std::uint8_t slot)
{
    return SendQuickTeleport(UG_QUICK_TELEPORT_USE_REQ, itemHandle, slot, 5473);
}

ESendResult CGamePacketGenerator::SendSkillLearnReq(std::uint32_t skill)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, skill);
    return SendLocked(packet, UG_SKILL_LEARN_REQ, 5073);
}

ESendResult CGamePacketGenerator::SendSkillLearnByItemReq(std::uint8_t place, std::uint8_t pos)
{
    return SendPlaceLocked(UG_SKILL_LEARN_BY_ITEM_REQ, place, pos, 5074);
}

ESendResult CGamePacketGenerator::SendSkillUpgradeReq(std::uint8_t skillSlot)
{
    std::uint8_t packet[3] = {0, 0, skillSlot};
    return SendLocked(packet, UG_SKILL_UPGRADE_REQ, 5080);
}

ESendResult CGamePacketGenerator::SendSkillRpBonusSettingReq(std::uint8_t skillSlot, std::uint8_t bonusType,
                                                             int automatic)
{
    std::uint8_t packet[5] = {0, 0, skillSlot, bonusType, static_cast<std::uint8_t>(automatic != 0 ? 1 : 0)};
    return SendLocked(packet, UG_SKILL_RP_BONUS_SETTING_REQ, 5078);
}

bool CGamePacketGenerator::SendBuffDropReq(std::uint8_t buffIndex, std::uint8_t buffType, std::uint32_t buffTblidx)
{
    std::uint8_t packet[8] = {0, 0, buffIndex, buffType};
    PutAt(packet, 4, buffTblidx);
    return SendBody(packet, UG_BUFF_DROP_REQ);
}

ESendResult CGamePacketGenerator::SendCharRenameReq(const wchar_t* name, std::uint8_t place, std::uint8_t pos)
{
    constexpr std::size_t kNameUnits = 17;
    std::uint8_t packet[4 + kNameUnits * 2] = {0, 0, place, pos};
    char16_t units[kNameUnits] = {};
    Vyr_ToWireText(std::span<char16_t>(units, kNameUnits), name);
    std::memcpy(packet + 4, units, sizeof units);
    return SendLocked(packet, UG_CHAR_RENAME_REQ, 5481);
}

bool CGamePacketGenerator::SendTransformCancelReq()
{
    return SendOpcode(UG_TRANSFORM_CANCEL_REQ);
}

bool CGamePacketGenerator::SendCharKnockDownReleaseNfy()
{
    return SendOpcode(UG_CHAR_KNOCKDOWN_RELEASE_NFY);
}

ESendResult CGamePacketGenerator::SendCharTitleSelectReq(std::uint32_t title)
{
    std::uint8_t packet[6] = {};
    PutAt(packet, 2, title);
    return SendLocked(packet, UG_CHARTITLE_SELECT_REQ, 5580);
}
