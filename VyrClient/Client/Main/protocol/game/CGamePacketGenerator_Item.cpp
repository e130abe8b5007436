// The game server's requests on items, quick slots, quick teleport, skills,
// buffs and the avatar's own state.
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
#include "VyrClient/Client/Main/protocol/core/VyrWireText.h"
#include "VyrClient/Lib/QelSimulation/core/QelPacketLockManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobWorldItem.h"
#include "core/RwsDebugStream.h"

#include <cstdint>
#include <vector>

namespace {

// A world item or money pile the client knows is marked as asked for.
void MarkLootSent(std::uint32_t handle)
{
    // The cast gives null both for a handle that Find doesn't know and for an object of another
    // type, and such handles are passed over quietly.
    if (auto* item = dynamic_cast<CQelSobWorldItem*>(CQelSobManager::Find(handle)))
        item->SetLootSend(true);
}

} // namespace

// Reports a held request through an int for callers that want a flag, and returns the result
// unchanged. The flag is 0 for every result other than Held, so 0 alone doesn't prove that the
// packet went out. A null held skips the flag.
ESendResult CGamePacketGenerator::SendHeldFlagged(ESendResult result, int* held)
{
    if (held)
        *held = result == ESendResult::Held ? 1 : 0;
    return result;
}

// Goes out through SendWire with no look at the packet lock, unlike SendCharCrescentTumoRevivalReq
// below.
ESendResult CGamePacketGenerator::SendCharRevivalReq(std::uint8_t type)
{
    sUG_CHAR_REVIVAL_REQ p;
    p.byRevivalRequestType = type;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendCharCrescentTumoRevivalReq(std::uint8_t place, std::uint8_t pos)
{
    // The lock is checked by hand because the packet goes through plain SendWire. While the
    // reply's lock is set, the method returns Held before it builds anything. With no lock manager
    // the check is skipped and the request is sent. This method itself sets no lock.
    if (CQelPacketLockManager* locks = API_GetSLPacketLockManager();
        locks && locks->IsLock(GU_CHAR_CRESCENT_TUMO_REVIVAL_RES))
        return ESendResult::Held;
    sUG_CHAR_CRESCENT_TUMO_REVIVAL_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendSkillInitReq(std::uint32_t npcHandle)
{
    sUG_SKILL_INIT_REQ p;
    p.hNpcHandle = npcHandle;
    return SendWireLocked(p.Body(), GU_SKILL_INIT_RES);
}

// Takes the place and position of an item, where SendSkillInitReq takes an NPC handle. The two
// wait for different replies.
ESendResult CGamePacketGenerator::SendSkillResetPlusReq(std::uint8_t place, std::uint8_t pos)
{
    sUG_SKILL_RESET_PLUS_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_SKILL_RESET_PLUS_RES);
}

ESendResult CGamePacketGenerator::SendItemSealExtractReq(std::uint8_t place, std::uint8_t pos)
{
    sUG_ITEM_SEAL_EXTRACT_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_ITEM_SEAL_EXTRACT_RES);
}

// Names the socketed item alone; SendItemSocketInsertBeadReq has to name the bead as well.
ESendResult CGamePacketGenerator::SendItemSocketDestroyBeadReq(std::uint8_t place, std::uint8_t pos)
{
    sUG_ITEM_SOCKET_DESTROY_BEAD_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_ITEM_SOCKET_DESTROY_BEAD_RES);
}

// Both ends are place and position pairs, source first. All four arguments are bytes, so the
// compiler won't notice a swapped pair.
ESendResult CGamePacketGenerator::SendItemMoveReq(std::uint8_t srcPlace, std::uint8_t srcPos, std::uint8_t destPlace,
                                                  std::uint8_t destPos)
{
    sUG_ITEM_MOVE_REQ p;
    p.bySrcPlace = srcPlace;
    p.bySrcPos = srcPos;
    p.byDestPlace = destPlace;
    p.byDestPos = destPos;
    return SendWireLocked(p.Body(), GU_ITEM_MOVE_RES);
}

// Differs from SendItemMoveReq by the count, which says how much of the stack moves. It has its
// own packet and reply opcode, so a whole move and a partial one are separate requests.
ESendResult CGamePacketGenerator::SendItemStackMoveReq(std::uint8_t srcPlace, std::uint8_t srcPos,
                                                       std::uint8_t destPlace, std::uint8_t destPos, std::uint8_t count)
{
    sUG_ITEM_MOVE_STACK_REQ p;
    p.bySrcPlace = srcPlace;
    p.bySrcPos = srcPos;
    p.byDestPlace = destPlace;
    p.byDestPos = destPos;
    p.byStackCount = count;
    return SendWireLocked(p.Body(), GU_ITEM_MOVE_STACK_RES);
}

// Quest items are addressed by slot alone, with no place byte on either side.
ESendResult CGamePacketGenerator::SendQuestItemMoveReq(std::uint8_t srcSlot, std::uint8_t destSlot)
{
    sUG_QUEST_ITEM_MOVE_REQ p;
    p.bySrcPos = srcSlot;
    p.byDestPos = destSlot;
    return SendWireLocked(p.Body(), GU_QUEST_ITEM_MOVE_RES);
}

// The caller's first byte is the offer's position, its second the merchant
// tab: the wire has the tab first.
ESendResult CGamePacketGenerator::SendItemExchangeReq(std::uint32_t handle, std::uint8_t first, std::uint8_t second,
                                                      std::uint8_t third)
{
    sUG_ITEM_EXCHANGE_REQ p;
    p.hNpcHandle = handle;
    // A call with first 3, second 1 and third 5 sends merchant tab 1, position 3 and stack 5.
    p.byMerchantTab = second;
    p.byPos = first;
    p.byStack = third;
    return SendWireLocked(p.Body(), GU_ITEM_EXCHANGE_RES);
}

// The result of the locked send passes through SendHeldFlagged, so the caller can learn from held
// that the delete was held back. held may be null.
ESendResult CGamePacketGenerator::SendItemDeleteReq(std::uint8_t place, std::uint8_t pos, int* held)
{
    sUG_ITEM_DELETE_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendHeldFlagged(SendWireLocked(p.Body(), GU_ITEM_DELETE_RES), held);
}

// Three place and position pairs follow the NPC handle: the item, the stone, and a third pair that
// fills the core fields. They are copied without a test for an absent core, so the caller decides
// which values stand for none.
ESendResult CGamePacketGenerator::SendItemUpgradeReq(std::uint32_t npcHandle, std::uint8_t itemPlace,
                                                     std::uint8_t itemPos, std::uint8_t stonePlace,
                                                     std::uint8_t stonePos, std::uint8_t thirdPlace,
                                                     std::uint8_t thirdPos)
{
    sUG_ITEM_UPGRADE_REQ p;
    p.hNpcHandle = npcHandle;
    p.byItemPlace = itemPlace;
    p.byItemPos = itemPos;
    p.byStonePlace = stonePlace;
    p.byStonePos = stonePos;
    p.byCorePlace = thirdPlace;
    p.byCorePos = thirdPos;
    return SendWireLocked(p.Body(), GU_ITEM_UPGRADE_RES);
}

// Uses SendWire and names no reply, so this method does nothing to hold back a second request
// while the first is pending.
ESendResult CGamePacketGenerator::SendItemChangeOptionReq(std::uint8_t itemPlace, std::uint8_t itemPos,
                                                          std::uint8_t kitPlace, std::uint8_t kitPos,
                                                          std::uint16_t option)
{
    sUG_ITEM_CHANGE_OPTION_REQ p;
    p.byItemPlace = itemPlace;
    p.byItemPos = itemPos;
    p.byKitPlace = kitPlace;
    p.byKitPos = kitPos;
    p.wOptionIndex = option;
    return SendWire(p.Body());
}

// attribute is the last argument but is stored between the two pairs; the assignments go by field
// name, so their order here doesn't matter.
ESendResult CGamePacketGenerator::SendItemChangeBattleAttributeReq(std::uint32_t npcHandle, std::uint8_t itemPlace,
                                                                   std::uint8_t itemPos, std::uint8_t additivePlace,
                                                                   std::uint8_t additivePos, std::uint8_t attribute)
{
    sUG_ITEM_CHAGE_BATTLE_ATTRIBUTE_REQ p;
    p.hNpcHandle = npcHandle;
    p.byItemPlace = itemPlace;
    p.byItemPos = itemPos;
    p.byBattleAttribute = attribute;
    p.byAdditivePlace = additivePlace;
    p.byAdditivePos = additivePos;
    return SendWireLocked(p.Body(), GU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES);
}

ESendResult CGamePacketGenerator::SendItemSealReq(std::uint8_t itemPlace, std::uint8_t itemPos, std::uint8_t sealPlace,
                                                  std::uint8_t sealPos)
{
    sUG_ITEM_SEAL_REQ p;
    p.byItemPlace = itemPlace;
    p.byItemPos = itemPos;
    p.bySealPlace = sealPlace;
    p.bySealPos = sealPos;
    return SendWireLocked(p.Body(), GU_ITEM_SEAL_RES);
}

// Repairs one item, named by place and position; SendItemAllRepair sends just the NPC handle and
// waits for a different reply.
ESendResult CGamePacketGenerator::SendItemRepair(std::uint32_t npcHandle, std::uint8_t place, std::uint8_t pos)
{
    sUG_ITEM_REPAIR_REQ p;
    p.hNpcHandle = npcHandle;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_ITEM_REPAIR_RES);
}

ESendResult CGamePacketGenerator::SendItemAllRepair(std::uint32_t npcHandle)
{
    sUG_ITEM_EQUIP_REPAIR_REQ p;
    p.hNpcHandle = npcHandle;
    return SendWireLocked(p.Body(), GU_ITEM_EQUIP_REPAIR_RES);
}

// Identifies an item without an NPC. SendItemIdentifyReq is the shop's variant: it adds the NPC
// handle and has its own packet and reply, so the two aren't interchangeable.
ESendResult CGamePacketGenerator::SendItemIdentification(std::uint8_t place, std::uint8_t pos)
{
    sUG_ITEM_IDENTIFY_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_ITEM_IDENTIFY_RES);
}

ESendResult CGamePacketGenerator::SendItemIdentifyReq(std::uint32_t npcHandle, std::uint8_t place, std::uint8_t pos)
{
    sUG_SHOP_ITEM_IDENTIFY_REQ p;
    p.hNpcHandle = npcHandle;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_SHOP_ITEM_IDENTIFY_RES);
}

ESendResult CGamePacketGenerator::SendItemDisassembleReq(std::uint8_t place, std::uint8_t pos)
{
    sUG_ITEM_DISASSEMBLE_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_ITEM_DISASSEMBLE_RES);
}

// The bead comes first and the item that receives it second. Swapped pairs would still compile.
ESendResult CGamePacketGenerator::SendItemSocketInsertBeadReq(std::uint8_t beadPlace, std::uint8_t beadPos,
                                                              std::uint8_t targetPlace, std::uint8_t targetPos)
{
    sUG_ITEM_SOCKET_INSERT_BEAD_REQ p;
    p.byBeadPlace = beadPlace;
    p.byBeadPos = beadPos;
    p.byItemPlace = targetPlace;
    p.byItemPos = targetPos;
    return SendWireLocked(p.Body(), GU_ITEM_SOCKET_INSERT_BEAD_RES);
}

ESendResult CGamePacketGenerator::SendPickUpWorldItemReq(std::uint32_t itemHandle)
{
    // The mark is set before the send and doesn't depend on its result. Code that reads the mark
    // learns that a pickup was asked for, not that it succeeded.
    MarkLootSent(itemHandle);
    sUG_ITEM_PICK_REQ p;
    p.handle = itemHandle;
    return SendWire(p.Body());
}

// Money piles have their own packet but share the marking step with items, so a handle must go to
// the method that fits its kind.
ESendResult CGamePacketGenerator::SendPickUpWorldKoldaReq(std::uint32_t koldaHandle)
{
    MarkLootSent(koldaHandle);
    sUG_KOLDA_PICK_REQ p;
    p.handle = koldaHandle;
    return SendWire(p.Body());
}

// Works like SendItemDeleteReq, with the slot alone as the address and the same optional held
// flag.
ESendResult CGamePacketGenerator::SendQuestItemDeleteReq(std::uint8_t slot, int* held)
{
    sUG_QUEST_ITEM_DELETE_REQ p;
    p.byDeletePos = slot;
    return SendHeldFlagged(SendWireLocked(p.Body(), GU_QUEST_ITEM_DELETE_RES), held);
}

ESendResult CGamePacketGenerator::SendSetIconToQuickSlot(std::uint32_t tblidx, std::uint8_t slotId, std::uint8_t kind,
                                                         std::uint8_t place, std::uint8_t pos)
{
    constexpr std::uint8_t kQuickSlots = 48;
    // Slots run from 0 to 47, so 48 is the first id that triggers the warning. The cast makes the
    // id print as a number: a standard stream would show the byte 48 as the character '0'.
    if (slotId >= kQuickSlots)
        RWS_WARNING(false,
                    "CGamePacketGenerator::SendSetIconToQuickSlot : SlotID Error!(" << static_cast<int>(slotId) << ")");
    sUG_QUICK_SLOT_UPDATE_REQ p;
    p.tblidx = tblidx;
    p.bySlotID = slotId;
    p.byType = kind;
    p.byPlace = place;
    p.byPos = pos;
    return SendWire(p.Body());
}

// Clearing needs the slot id alone, as the server request carries nothing about the icon that was
// there.
ESendResult CGamePacketGenerator::SendUnsetIconFromQuickSlot(std::uint8_t slotId)
{
    sUG_QUICK_SLOT_DEL_REQ p;
    p.bySlotID = slotId;
    return SendWire(p.Body());
}

// Loading finds the item by place and position, while the update, delete and use requests below
// take its handle and a slot number.
ESendResult CGamePacketGenerator::SendQuickTeleportLoadReq(std::uint8_t place, std::uint8_t pos)
{
    sUG_QUICK_TELEPORT_LOAD_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_QUICK_TELEPORT_LOAD_RES);
}

ESendResult CGamePacketGenerator::SendQuickTeleportUpdateReq(std::uint32_t itemHandle, std::uint8_t slot)
{
    sUG_QUICK_TELEPORT_UPDATE_REQ p;
    p.hItem = itemHandle;
    p.bySlotNum = slot;
    return SendWireLocked(p.Body(), GU_QUICK_TELEPORT_UPDATE_RES);
}

ESendResult CGamePacketGenerator::SendQuickTeleportDelReq(std::uint32_t itemHandle, std::uint8_t slot)
{
    sUG_QUICK_TELEPORT_DEL_REQ p;
    p.hItem = itemHandle;
    p.bySlotNum = slot;
    return SendWireLocked(p.Body(), GU_QUICK_TELEPORT_DEL_RES);
}

// Has the same two fields as the update and delete requests; the packet type and the reply opcode
// make the difference.
ESendResult CGamePacketGenerator::SendQuickTeleportUseReq(std::uint32_t itemHandle, std::uint8_t slot)
{
    sUG_QUICK_TELEPORT_USE_REQ p;
    p.hItem = itemHandle;
    p.bySlotNum = slot;
    return SendWireLocked(p.Body(), GU_QUICK_TELEPORT_USE_RES);
}

ESendResult CGamePacketGenerator::SendSkillLearnReq(std::uint32_t skill)
{
    sUG_SKILL_LEARN_REQ p;
    p.skillTblidx = skill;
    return SendWireLocked(p.Body(), GU_SKILL_LEARN_RES);
}

// The skill isn't named here: the request gives the place and position of the item that teaches
// it. SendSkillLearnReq sends the skill's table index instead.
ESendResult CGamePacketGenerator::SendSkillLearnByItemReq(std::uint8_t place, std::uint8_t pos)
{
    sUG_SKILL_LEARN_BY_ITEM_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    return SendWireLocked(p.Body(), GU_SKILL_LEARN_BY_ITEM_RES);
}

// Takes the slot index of a skill, not the table index that SendSkillLearnReq uses.
ESendResult CGamePacketGenerator::SendSkillUpgradeReq(std::uint8_t skillSlot)
{
    sUG_SKILL_UPGRADE_REQ p;
    p.bySlotIndex = skillSlot;
    return SendWireLocked(p.Body(), GU_SKILL_UPGRADE_RES);
}

ESendResult CGamePacketGenerator::SendSkillRpBonusSettingReq(std::uint8_t skillSlot, std::uint8_t bonusType,
                                                             int automatic)
{
    sUG_SKILL_RP_BONUS_SETTING_REQ p;
    p.bySlotIndex = skillSlot;
    p.byRpBonusType = bonusType;
    // Any nonzero value counts as on. Comparing first matters because the field is narrow: 256 cut
    // down to a byte would be 0, but here it gives 1.
    p.bIsRpBonusAuto = automatic != 0 ? 1 : 0;
    return SendWireLocked(p.Body(), GU_SKILL_RP_BONUS_SETTING_RES);
}

// The buff is described by index, source type and table index together. The request goes through
// SendWire, with no reply opcode named.
ESendResult CGamePacketGenerator::SendBuffDropReq(std::uint8_t buffIndex, std::uint8_t buffType,
                                                  std::uint32_t buffTblidx)
{
    sUG_BUFF_DROP_REQ p;
    p.buffIndex = buffIndex;
    p.bySourceType = buffType;
    p.tblidx = buffTblidx;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendCharRenameReq(const wchar_t* name, std::uint8_t place, std::uint8_t pos)
{
    sUG_CHAR_RENAME_REQ p;
    p.byPlace = place;
    p.byPos = pos;
    // name is converted as it comes, without the fallback to empty text that the mail requests
    // use, so the caller must supply a string.
    Vyr_ToWireText(p.awchCharName.Span(), name);
    return SendWireLocked(p.Body(), GU_CHAR_RENAME_RES);
}

// Sends a packet just as its type constructs it, with no fields set here and no reply opcode
// given.
ESendResult CGamePacketGenerator::SendTransformCancelReq()
{
    sUG_TRANSFORM_CANCEL_REQ p;
    return SendWire(p.Body());
}

ESendResult CGamePacketGenerator::SendCharKnockDownReleaseNfy()
{
    sUG_CHAR_KNOCKDOWN_RELEASE_NFY p;
    return SendWire(p.Body());
}

// The reply opcode has AVATAR in its name though the request type doesn't, so look for the pair
// here rather than by matching names.
ESendResult CGamePacketGenerator::SendCharTitleSelectReq(std::uint32_t title)
{
    sUG_CHARTITLE_SELECT_REQ p;
    p.tblidx = title;
    return SendWireLocked(p.Body(), GU_AVATAR_CHAR_TITLE_SELECT_RES);
}
