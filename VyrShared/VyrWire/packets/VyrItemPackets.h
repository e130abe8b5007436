// The avatar's items: the game server's item, inventory, quest-item and
// quick-teleport replies and notices, and the requests the client's item
// builder sends (items, shop identification, quick slots, quick teleport,
// and the skill, buff, revival, rename and title requests that builder also
// writes).
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/records/VyrItemRecords.h"
#include "VyrShared/VyrWire/records/VyrQuickTeleportRecord.h"

#include <cstddef>
#include <cstdint>

namespace vyr_items {
// A record the client hands on unread, kept as its bytes: a skill's result
// on one target.
inline constexpr std::size_t kSkillResultBytes = 90;
// Bounds the result list of sGU_CHAR_ACTION_ITEM. At 90 bytes a result, a full list holds 32 x 90
// = 2880 bytes.
inline constexpr std::size_t kMaxActionResults = 32;
// Counted in text units, not bytes. It sets the width of the name in sUG_CHAR_RENAME_REQ, so
// changing it changes that request's layout.
inline constexpr std::size_t kCharNameUnits = 17;
// The length of the durability array in sGU_ITEM_DUR_DOWN. That packet names no slots, so this
// number has to agree with the server's slot table.
inline constexpr std::size_t kEquipSlots = 17;
// The equipment slots an upgrade-all notice speaks of, from the first.
inline constexpr std::size_t kUpgradeAllSlots = 5;
} // namespace vyr_items

// The two items of a move and where each was and goes (the inventory's and
// the warehouse's move replies).
struct SItemMove : CVyrWireRecord<SItemMove> {
    // Both handles come first and the places follow, so the fields are not grouped item by item.
    // The widths add up to 4 + 4 + 4 x 1 = 12 bytes.
    std::uint32_t hSrcItem = 0;
    std::uint32_t hDestItem = 0;
    std::uint8_t bySrcPlace = 0;
    std::uint8_t bySrcPos = 0;
    std::uint8_t byDestPlace = 0;
    std::uint8_t byDestPos = 0;
    // The parameter is generic, so one list binds to a mutable record as well as to a const one.
    // The tuple holds references into the record and must not outlive it.
    static auto Fields(auto& r)
    {
        // The order in this tuple is the layout. The four place bytes have the same type, so
        // swapping two of them still compiles but exchanges source and destination for every
        // packet that embeds this record.
        return std::tie(r.hSrcItem, r.hDestItem, r.bySrcPlace, r.bySrcPos, r.byDestPlace, r.byDestPos);
    }
};

// ---- the game server's replies and notices

struct sGU_ITEM_CREATE : CVyrWirePacket<sGU_ITEM_CREATE, GU_ITEM_CREATE> {
    // The handle travels beside the item record, not as a part this packet reads out of it.
    std::uint32_t hItem = 0;
    SItemData sItemData;
    // A byte and not a bool, because the language leaves the size of bool to the implementation
    // and this field must stay one byte wide.
    std::uint8_t bIsNew = 0;
    // A member left out of this list is not carried at all. It would keep its default without any
    // compile error, so a new field has to be added in both places.
    static auto Fields(auto& p) { return std::tie(p.hItem, p.sItemData, p.bIsNew); }
};

// A gamble item turned into its prize.
struct sGU_ITEM_REPLACE : CVyrWirePacket<sGU_ITEM_REPLACE, GU_ITEM_REPLACE> {
    // The old item is given by handle, place and position and the new one by handle and whole
    // record, so both halves of the swap arrive in one packet.
    std::uint32_t hOldItem = 0;
    std::uint32_t hNewItem = 0;
    std::uint8_t byOldPlace = 0;
    std::uint8_t byOldPos = 0;
    SItemData sItemData;
    std::uint8_t bIsNew = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hOldItem, p.hNewItem, p.byOldPlace, p.byOldPos, p.sItemData, p.bIsNew);
    }
};

// The same start as sGU_ITEM_CREATE, a handle and a whole record, but without the bIsNew byte at
// the end.
struct sGU_ITEM_UPDATE : CVyrWirePacket<sGU_ITEM_UPDATE, GU_ITEM_UPDATE> {
    std::uint32_t hItem = 0;
    SItemData sItemData;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.sItemData); }
};

// The notice gives the handle as well as the slot. The reply to a delete request,
// sGU_ITEM_DELETE_RES, has a result code in place of the handle.
struct sGU_ITEM_DELETE : CVyrWirePacket<sGU_ITEM_DELETE, GU_ITEM_DELETE> {
    std::uint32_t hItem = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.byPlace, p.byPos); }
};

// No handle here: the place and position are the same pair that sUG_ITEM_DELETE_REQ sends, and
// they are what ties the reply to its request.
struct sGU_ITEM_DELETE_RES : CVyrWirePacket<sGU_ITEM_DELETE_RES, GU_ITEM_DELETE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byPlace, p.byPos); }
};

// The result comes before the move record, 2 + 12 = 14 bytes. The guild warehouse's move reply
// embeds the same record but puts an NPC handle before it and the result last, so the two layouts
// are not interchangeable.
struct sGU_ITEM_MOVE_RES : CVyrWirePacket<sGU_ITEM_MOVE_RES, GU_ITEM_MOVE_RES> {
    std::uint16_t wResultCode = 0;
    SItemMove sMove;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.sMove); }
};

// Begins exactly as sGU_ITEM_MOVE_RES does and adds one count for each of the two stacks. The
// request, by contrast, carries a single count.
struct sGU_ITEM_MOVE_STACK_RES : CVyrWirePacket<sGU_ITEM_MOVE_STACK_RES, GU_ITEM_MOVE_STACK_RES> {
    std::uint16_t wResultCode = 0;
    SItemMove sMove;
    std::uint8_t bySrcStackCount = 0;
    std::uint8_t byDestStackCount = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.sMove, p.bySrcStackCount, p.byDestStackCount); }
};

// Changes the count of one item by handle, without resending its record. The count is one byte, so
// 255 is the largest it can express.
struct sGU_ITEM_STACK_UPDATE : CVyrWirePacket<sGU_ITEM_STACK_UPDATE, GU_ITEM_STACK_UPDATE> {
    std::uint32_t hItem = 0;
    std::uint8_t byStack = 0;
    std::uint8_t bIsNew = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.byStack, p.bIsNew); }
};

// The durability of the item in each equipment slot, 255 where it is unchanged.
struct sGU_ITEM_DUR_DOWN : CVyrWirePacket<sGU_ITEM_DUR_DOWN, GU_ITEM_DUR_DOWN> {
    // The index is the equipment slot, so all 17 entries are sent even when one item wore down.
    // For example, 255 at index 3 leaves slot 3 alone, while 0 there is a real durability and must
    // not be taken for "unchanged".
    WireArray<std::uint8_t, vyr_items::kEquipSlots> abyDur;
    static auto Fields(auto& p) { return std::tie(p.abyDur); }
};

// One item by its handle, where sGU_ITEM_DUR_DOWN goes by equipment slot. The value 255 is given
// no special meaning here.
struct sGU_ITEM_DUR_UPDATE : CVyrWirePacket<sGU_ITEM_DUR_UPDATE, GU_ITEM_DUR_UPDATE> {
    std::uint32_t hItem = 0;
    std::uint8_t byDur = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.byDur); }
};

struct sGU_ITEM_REPAIR_RES : CVyrWirePacket<sGU_ITEM_REPAIR_RES, GU_ITEM_REPAIR_RES> {
    // These four bytes must stay first in the tuple: they put wResultCode at byte 4 of the body.
    // Without them the result would be taken from the skipped bytes and every later field would
    // shift.
    WireSkip<4> unread;
    std::uint16_t wResultCode = 0;
    std::uint32_t hItem = 0;
    std::uint32_t dwSpendedKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode, p.hItem, p.dwSpendedKolda); }
};

// Differs from the single repair reply by having no item handle, so the money spent sits at byte 4
// + 2 = 6 here and at byte 4 + 2 + 4 = 10 there.
struct sGU_ITEM_EQUIP_REPAIR_RES : CVyrWirePacket<sGU_ITEM_EQUIP_REPAIR_RES, GU_ITEM_EQUIP_REPAIR_RES> {
    WireSkip<4> unread;
    std::uint16_t wResultCode = 0;
    std::uint32_t dwSpendedKolda = 0;
    static auto Fields(auto& p) { return std::tie(p.unread, p.wResultCode, p.dwSpendedKolda); }
};

// The item is named by tblidxItem together with its place and position. There is no handle to look
// it up by.
struct sGU_ITEM_USE_RES : CVyrWirePacket<sGU_ITEM_USE_RES, GU_ITEM_USE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t tblidxItem = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.tblidxItem, p.byPlace, p.byPos); }
};

// The user's handle precedes the result code, the reverse of the item replies that begin with the
// result.
struct sGU_ITEM_CASTING_CANCELED : CVyrWirePacket<sGU_ITEM_CASTING_CANCELED, GU_ITEM_CASTING_CANCELED> {
    std::uint32_t hUser = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.hUser, p.wResultCode); }
};

// What an item did: its results on each target follow the count, at most 32.
struct sGU_CHAR_ACTION_ITEM : CVyrWirePacket<sGU_CHAR_ACTION_ITEM, GU_CHAR_ACTION_ITEM> {
    std::uint32_t hUser = 0;
    std::uint16_t wResultCode = 0;
    // The skipped bytes lie in the middle here, between the result and the item, so itemTblidx
    // starts at byte 4 + 2 + 4 = 10.
    WireSkip<4> unread;
    std::uint32_t itemTblidx = 0;
    // The count is one byte and could say 255, but the list holds no more than kMaxActionResults.
    // Each element is an opaque block, so a wrong block size would misplace every result after the
    // first.
    WireList<std::uint8_t, WireBytes<vyr_items::kSkillResultBytes>, vyr_items::kMaxActionResults> aSkillResult;
    static auto Fields(auto& p) { return std::tie(p.hUser, p.wResultCode, p.unread, p.itemTblidx, p.aSkillResult); }
};

// Places 255, 255 for no core stone; an outcome of 3 destroyed the item.
struct sGU_ITEM_UPGRADE_RES : CVyrWirePacket<sGU_ITEM_UPGRADE_RES, GU_ITEM_UPGRADE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint16_t wResultMessageCode = 0;
    // Three groups of three bytes follow the two codes: item, stone and core. The third byte of
    // the item's group is its grade, while in the other two groups it is a count.
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byItemGrade = 0;
    std::uint8_t byStonePlace = 0;
    std::uint8_t byStonePos = 0;
    std::uint8_t byStoneCount = 0;
    // The layout is fixed, so these three bytes are present even when no core stone was used. Test
    // for 255 before taking the pair as an inventory position.
    std::uint8_t byCorePlace = 0;
    std::uint8_t byCorePos = 0;
    std::uint8_t byCoreCount = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.wResultMessageCode, p.byItemPlace, p.byItemPos, p.byItemGrade, p.byStonePlace,
                        p.byStonePos, p.byStoneCount, p.byCorePlace, p.byCorePos, p.byCoreCount);
    }
};

// The grade of the item in each of the first equipment slots, 255 where unchanged.
struct sGU_ITEM_UPGRADE_ALL_NFY : CVyrWirePacket<sGU_ITEM_UPGRADE_ALL_NFY, GU_ITEM_UPGRADE_ALL_NFY> {
    // The index is the slot, and the array covers only the first 5 of the 17 equipment slots. As
    // with durability, 255 means "leave this one" and 0 is an actual grade.
    WireArray<std::uint8_t, vyr_items::kUpgradeAllSlots> abyGrade;
    static auto Fields(auto& p) { return std::tie(p.abyGrade); }
};

struct sGU_ITEM_CHANGE_OPTION_RES : CVyrWirePacket<sGU_ITEM_CHANGE_OPTION_RES, GU_ITEM_CHANGE_OPTION_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    // The option set is carried as raw bytes of a fixed size. The kit's fields follow it, so
    // kOptionSetBytes also decides where they begin.
    WireBytes<vyr_items::kOptionSetBytes> sItemOptionSet;
    std::uint8_t byKitPlace = 0;
    std::uint8_t byKitPos = 0;
    std::uint8_t byKitRemainStack = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.byItemPlace, p.byItemPos, p.sItemOptionSet, p.byKitPlace, p.byKitPos,
                        p.byKitRemainStack);
    }
};

// Repeats the item's position and the attribute, but neither the NPC nor the additive item's place
// that the request carried. The request's type is spelled CHAGE, so a search for this name does
// not find it.
struct sGU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES
    : CVyrWirePacket<sGU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES, GU_ITEM_CHANGE_BATTLE_ATTRIBUTE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byBattleAttribute = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byItemPlace, p.byItemPos, p.byBattleAttribute); }
};

// Two items are described: the sealed one with its restrict state, then the seal with its place
// and stack.
struct sGU_ITEM_SEAL_RES : CVyrWirePacket<sGU_ITEM_SEAL_RES, GU_ITEM_SEAL_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byRestrictState = 0;
    std::uint8_t bySealPlace = 0;
    std::uint8_t bySealPos = 0;
    std::uint8_t bySealStack = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.byItemPlace, p.byItemPos, p.byRestrictState, p.bySealPlace, p.bySealPos,
                        p.bySealStack);
    }
};

// The same first five bytes as sGU_ITEM_SEAL_RES, ending at the restrict state, since no seal item
// takes part in an extraction.
struct sGU_ITEM_SEAL_EXTRACT_RES : CVyrWirePacket<sGU_ITEM_SEAL_EXTRACT_RES, GU_ITEM_SEAL_EXTRACT_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byRestrictState = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byItemPlace, p.byItemPos, p.byRestrictState); }
};

// The handle comes before the result here. The item record belongs to the fixed layout whatever
// the result code says.
struct sGU_ITEM_IDENTIFY_RES : CVyrWirePacket<sGU_ITEM_IDENTIFY_RES, GU_ITEM_IDENTIFY_RES> {
    std::uint32_t hItem = 0;
    std::uint16_t wResultCode = 0;
    SItemData sItemData;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.wResultCode, p.sItemData); }
};

// Another player's equipment, for the equipment view.
struct sGU_GAUGEL_EQUIP_CHECK_RES : CVyrWirePacket<sGU_GAUGEL_EQUIP_CHECK_RES, GU_GAUGEL_EQUIP_CHECK_RES> {
    std::uint32_t hTarget = 0;
    std::uint16_t wResultCode = 0;
    // The count is a single byte, followed by that many records. Being the last field, its varying
    // length shifts nothing else.
    WireList<std::uint8_t, SItemProfile, kVyrWireByteCountMost> aItemProfile;
    static auto Fields(auto& p) { return std::tie(p.hTarget, p.wResultCode, p.aItemProfile); }
};

struct sGU_ITEM_LUCKY_DROP : CVyrWirePacket<sGU_ITEM_LUCKY_DROP, GU_ITEM_LUCKY_DROP> {
    std::uint32_t hObject = 0;
    static auto Fields(auto& p) { return std::tie(p.hObject); }
};

// Flags bit 0: picked without the sound and the notice.
struct sGU_ITEM_PICK_RES : CVyrWirePacket<sGU_ITEM_PICK_RES, GU_ITEM_PICK_RES> {
    std::uint32_t hItem = 0;
    std::uint16_t wResultCode = 0;
    // Test the bit and not the whole value: 1 and 3 both have bit 0 set and mean a silent pick, 2
    // does not.
    std::uint8_t byFlags = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.wResultCode, p.byFlags); }
};

// bIsShare 1: the money was shared in the party.
struct sGU_KOLDA_PICK_RES : CVyrWirePacket<sGU_KOLDA_PICK_RES, GU_KOLDA_PICK_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t bIsShare = 0;
    // The one-byte share flag puts this amount at byte 3. The four amounts are carried as separate
    // values, and nothing here adds them up or checks one against another.
    std::uint32_t dwKolda = 0;
    std::uint32_t dwOriginalKolda = 0;
    std::uint32_t dwBonusKolda = 0;
    std::uint32_t dwWholeKolda = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.wResultCode, p.bIsShare, p.dwKolda, p.dwOriginalKolda, p.dwBonusKolda, p.dwWholeKolda);
    }
};

// Quest items have a position but no place byte. This is the notice that says which item sits at
// byPos; the later count update leaves that out.
struct sGU_QUEST_ITEM_CREATE_NFY : CVyrWirePacket<sGU_QUEST_ITEM_CREATE_NFY, GU_QUEST_ITEM_CREATE_NFY> {
    std::uint8_t byPos = 0;
    std::uint32_t qItemTblidx = 0;
    std::uint8_t byCurCount = 0;
    // Under the usual alignment this struct takes 12 bytes in memory, with padding after both
    // single bytes, while its fields add up to 1 + 4 + 1 = 6. The packet therefore has to go
    // through the field list and cannot be copied as one block.
    static auto Fields(auto& p) { return std::tie(p.byPos, p.qItemTblidx, p.byCurCount); }
};

// Only the position and the new count arrive, so the receiver must already know from
// sGU_QUEST_ITEM_CREATE_NFY what lies at that position.
struct sGU_QUEST_ITEM_UPDATE_NFY : CVyrWirePacket<sGU_QUEST_ITEM_UPDATE_NFY, GU_QUEST_ITEM_UPDATE_NFY> {
    std::uint8_t byPos = 0;
    std::uint8_t byCurCount = 0;
    static auto Fields(auto& p) { return std::tie(p.byPos, p.byCurCount); }
};

// Each position is followed by its own item index, unlike SItemMove, which groups the handles. The
// fields begin at bytes 0, 2, 3, 7 and 8.
struct sGU_QUEST_ITEM_MOVE_RES : CVyrWirePacket<sGU_QUEST_ITEM_MOVE_RES, GU_QUEST_ITEM_MOVE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t bySrcPos = 0;
    std::uint32_t srcTblidx = 0;
    std::uint8_t byDestPos = 0;
    std::uint32_t destTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.bySrcPos, p.srcTblidx, p.byDestPos, p.destTblidx); }
};

// The answer to the client's own delete request, hence the result code. sGU_QUEST_ITEM_DELETE_NFY
// carries the position alone.
struct sGU_QUEST_ITEM_DELETE_RES : CVyrWirePacket<sGU_QUEST_ITEM_DELETE_RES, GU_QUEST_ITEM_DELETE_RES> {
    std::uint16_t wResultCode = 0;
    std::uint8_t byDeletePos = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.byDeletePos); }
};

struct sGU_QUEST_ITEM_DELETE_NFY : CVyrWirePacket<sGU_QUEST_ITEM_DELETE_NFY, GU_QUEST_ITEM_DELETE_NFY> {
    std::uint8_t byDeletePos = 0;
    static auto Fields(auto& p) { return std::tie(p.byDeletePos); }
};

// The saved places, as many as came whole: the quick-teleport dialog reads them.
struct sGU_QUICK_TELEPORT_LOAD_RES : CVyrWirePacket<sGU_QUICK_TELEPORT_LOAD_RES, GU_QUICK_TELEPORT_LOAD_RES> {
    std::uint16_t wResultCode = 0;
    // One byte of count, then the records, with kVyrWireByteCountMost as the upper bound.
    WireList<std::uint8_t, sQUICK_TELEPORT_INFO, kVyrWireByteCountMost> asData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.asData); }
};

// Here asData is one record and not a list, although it shares its name with the list in the load
// reply. No count byte precedes it.
struct sGU_QUICK_TELEPORT_UPDATE_RES : CVyrWirePacket<sGU_QUICK_TELEPORT_UPDATE_RES, GU_QUICK_TELEPORT_UPDATE_RES> {
    std::uint16_t wResultCode = 0;
    sQUICK_TELEPORT_INFO asData;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.asData); }
};

// The delete and use replies: the slot they were about.
template <class Derived, eVyrOpcode Opcode>
struct CVyrQuickTeleportSlotRes : CVyrWirePacket<Derived, Opcode> {
    // Derived is passed on to the packet base so that the delete and use replies stay separate
    // types with their own opcodes while sharing this layout.
    std::uint16_t wResultCode = 0;
    std::uint8_t bySlotNum = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.bySlotNum); }
};
// The empty body is enough because Fields is inherited. A member added here would need a Fields of
// its own, since the inherited one does not list it.
struct sGU_QUICK_TELEPORT_DEL_RES : CVyrQuickTeleportSlotRes<sGU_QUICK_TELEPORT_DEL_RES, GU_QUICK_TELEPORT_DEL_RES> {};
struct sGU_QUICK_TELEPORT_USE_RES : CVyrQuickTeleportSlotRes<sGU_QUICK_TELEPORT_USE_RES, GU_QUICK_TELEPORT_USE_RES> {};

// ---- the client's requests

// A request about the one item at a place and position.
template <class Derived, eVyrOpcode Opcode>
struct CVyrItemPlaceReq : CVyrWirePacket<Derived, Opcode> {
    // Place and position are both single bytes, so exchanging them in the list would compile and
    // address a different item.
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.byPlace, p.byPos); }
};
// The requests from here down share a two-byte body, and the opcode alone tells the server what to
// do with the item.
struct sUG_ITEM_DELETE_REQ : CVyrItemPlaceReq<sUG_ITEM_DELETE_REQ, UG_ITEM_DELETE_REQ> {};
struct sUG_ITEM_SEAL_EXTRACT_REQ : CVyrItemPlaceReq<sUG_ITEM_SEAL_EXTRACT_REQ, UG_ITEM_SEAL_EXTRACT_REQ> {};
struct sUG_ITEM_IDENTIFY_REQ : CVyrItemPlaceReq<sUG_ITEM_IDENTIFY_REQ, UG_ITEM_IDENTIFY_REQ> {};
struct sUG_ITEM_DISASSEMBLE_REQ : CVyrItemPlaceReq<sUG_ITEM_DISASSEMBLE_REQ, UG_ITEM_DISASSEMBLE_REQ> {};
struct sUG_ITEM_SOCKET_DESTROY_BEAD_REQ
    : CVyrItemPlaceReq<sUG_ITEM_SOCKET_DESTROY_BEAD_REQ, UG_ITEM_SOCKET_DESTROY_BEAD_REQ> {};
// Loading names the teleport item by place and position, whereas the update, delete and use
// requests name it by handle.
struct sUG_QUICK_TELEPORT_LOAD_REQ : CVyrItemPlaceReq<sUG_QUICK_TELEPORT_LOAD_REQ, UG_QUICK_TELEPORT_LOAD_REQ> {};
struct sUG_SKILL_LEARN_BY_ITEM_REQ : CVyrItemPlaceReq<sUG_SKILL_LEARN_BY_ITEM_REQ, UG_SKILL_LEARN_BY_ITEM_REQ> {};
struct sUG_SKILL_RESET_PLUS_REQ : CVyrItemPlaceReq<sUG_SKILL_RESET_PLUS_REQ, UG_SKILL_RESET_PLUS_REQ> {};
struct sUG_CHAR_CRESCENT_TUMO_REVIVAL_REQ
    : CVyrItemPlaceReq<sUG_CHAR_CRESCENT_TUMO_REVIVAL_REQ, UG_CHAR_CRESCENT_TUMO_REVIVAL_REQ> {};

// A request about an item at an NPC.
template <class Derived, eVyrOpcode Opcode>
struct CVyrNpcItemPlaceReq : CVyrWirePacket<Derived, Opcode> {
    // The handle goes first, so the item's place is at byte 4 and not at byte 0 as in
    // CVyrItemPlaceReq.
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.byPlace, p.byPos); }
};
struct sUG_ITEM_REPAIR_REQ : CVyrNpcItemPlaceReq<sUG_ITEM_REPAIR_REQ, UG_ITEM_REPAIR_REQ> {};
struct sUG_SHOP_ITEM_IDENTIFY_REQ : CVyrNpcItemPlaceReq<sUG_SHOP_ITEM_IDENTIFY_REQ, UG_SHOP_ITEM_IDENTIFY_REQ> {};

// No place or position is sent: the request is for the equipment as a whole, and only the NPC has
// to be named.
struct sUG_ITEM_EQUIP_REPAIR_REQ : CVyrWirePacket<sUG_ITEM_EQUIP_REPAIR_REQ, UG_ITEM_EQUIP_REPAIR_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

// From one place and position to another.
template <class Derived, eVyrOpcode Opcode>
struct CVyrItemMoveReq : CVyrWirePacket<Derived, Opcode> {
    // The request speaks of slots only. The handles of the two items come back in the reply's
    // SItemMove.
    std::uint8_t bySrcPlace = 0;
    std::uint8_t bySrcPos = 0;
    std::uint8_t byDestPlace = 0;
    std::uint8_t byDestPos = 0;
    static auto Fields(auto& p) { return std::tie(p.bySrcPlace, p.bySrcPos, p.byDestPlace, p.byDestPos); }
};
struct sUG_ITEM_MOVE_REQ : CVyrItemMoveReq<sUG_ITEM_MOVE_REQ, UG_ITEM_MOVE_REQ> {};

// Four bytes as in a plain move, then the number to move, at most 255. Deriving from
// CVyrItemMoveReq would still need a new Fields, because the inherited list would leave the count
// off.
struct sUG_ITEM_MOVE_STACK_REQ : CVyrWirePacket<sUG_ITEM_MOVE_STACK_REQ, UG_ITEM_MOVE_STACK_REQ> {
    std::uint8_t bySrcPlace = 0;
    std::uint8_t bySrcPos = 0;
    std::uint8_t byDestPlace = 0;
    std::uint8_t byDestPos = 0;
    std::uint8_t byStackCount = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.bySrcPlace, p.bySrcPos, p.byDestPlace, p.byDestPos, p.byStackCount);
    }
};

// The third item (the core stone) at 255, 255 when the dialog holds none.
struct sUG_ITEM_UPGRADE_REQ : CVyrWirePacket<sUG_ITEM_UPGRADE_REQ, UG_ITEM_UPGRADE_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byStonePlace = 0;
    std::uint8_t byStonePos = 0;
    // The default is 0, which is an ordinary place and not "none". Whoever fills the request must
    // write 255 into both core bytes when there is no core stone.
    std::uint8_t byCorePlace = 0;
    std::uint8_t byCorePos = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hNpcHandle, p.byItemPlace, p.byItemPos, p.byStonePlace, p.byStonePos, p.byCorePlace,
                        p.byCorePos);
    }
};

// An option of 0xFFFF: none chosen.
struct sUG_ITEM_CHANGE_OPTION_REQ : CVyrWirePacket<sUG_ITEM_CHANGE_OPTION_REQ, UG_ITEM_CHANGE_OPTION_REQ> {
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byKitPlace = 0;
    std::uint8_t byKitPos = 0;
    // The default 0 is an option index like any other, so 0xFFFF has to be set explicitly when no
    // option was chosen.
    std::uint16_t wOptionIndex = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.byItemPlace, p.byItemPos, p.byKitPlace, p.byKitPos, p.wOptionIndex);
    }
};

// The attribute goes before the additive item's place.
struct sUG_ITEM_CHAGE_BATTLE_ATTRIBUTE_REQ
    : CVyrWirePacket<sUG_ITEM_CHAGE_BATTLE_ATTRIBUTE_REQ, UG_ITEM_CHAGE_BATTLE_ATTRIBUTE_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byBattleAttribute = 0;
    std::uint8_t byAdditivePlace = 0;
    std::uint8_t byAdditivePos = 0;
    static auto Fields(auto& p)
    {
        return std::tie(p.hNpcHandle, p.byItemPlace, p.byItemPos, p.byBattleAttribute, p.byAdditivePlace,
                        p.byAdditivePos);
    }
};

// The item comes first and the seal second.
struct sUG_ITEM_SEAL_REQ : CVyrWirePacket<sUG_ITEM_SEAL_REQ, UG_ITEM_SEAL_REQ> {
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t bySealPlace = 0;
    std::uint8_t bySealPos = 0;
    static auto Fields(auto& p) { return std::tie(p.byItemPlace, p.byItemPos, p.bySealPlace, p.bySealPos); }
};

// The bead comes first and the item second, the opposite of the seal request. All four are bytes,
// so filling them in the wrong order gives no compile error.
struct sUG_ITEM_SOCKET_INSERT_BEAD_REQ
    : CVyrWirePacket<sUG_ITEM_SOCKET_INSERT_BEAD_REQ, UG_ITEM_SOCKET_INSERT_BEAD_REQ> {
    std::uint8_t byBeadPlace = 0;
    std::uint8_t byBeadPos = 0;
    std::uint8_t byItemPlace = 0;
    std::uint8_t byItemPos = 0;
    static auto Fields(auto& p) { return std::tie(p.byBeadPlace, p.byBeadPos, p.byItemPlace, p.byItemPos); }
};

// An exchange at an NPC's shop: the merchant tab, the offer's position in
// it, and how many.
struct sUG_ITEM_EXCHANGE_REQ : CVyrWirePacket<sUG_ITEM_EXCHANGE_REQ, UG_ITEM_EXCHANGE_REQ> {
    std::uint32_t hNpcHandle = 0;
    std::uint8_t byMerchantTab = 0;
    // A position within the merchant tab, not in the avatar's inventory.
    std::uint8_t byPos = 0;
    std::uint8_t byStack = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle, p.byMerchantTab, p.byPos, p.byStack); }
};

// A world item or money pile asked for; the byte before its handle is always 0.
template <class Derived, eVyrOpcode Opcode>
struct CVyrWorldPickReq : CVyrWirePacket<Derived, Opcode> {
    // Listing the skipped byte is what puts the handle at byte 1 and makes the body 1 + 4 = 5
    // bytes long.
    WireSkip<1> zero;
    std::uint32_t handle = 0;
    static auto Fields(auto& p) { return std::tie(p.zero, p.handle); }
};
// Items and money piles are both picked by a world handle, so only the opcode tells the server
// which kind is meant.
struct sUG_ITEM_PICK_REQ : CVyrWorldPickReq<sUG_ITEM_PICK_REQ, UG_ITEM_PICK_REQ> {};
struct sUG_KOLDA_PICK_REQ : CVyrWorldPickReq<sUG_KOLDA_PICK_REQ, UG_KOLDA_PICK_REQ> {};

// Two positions and nothing else. The reply adds the item index for each of them.
struct sUG_QUEST_ITEM_MOVE_REQ : CVyrWirePacket<sUG_QUEST_ITEM_MOVE_REQ, UG_QUEST_ITEM_MOVE_REQ> {
    std::uint8_t bySrcPos = 0;
    std::uint8_t byDestPos = 0;
    static auto Fields(auto& p) { return std::tie(p.bySrcPos, p.byDestPos); }
};

struct sUG_QUEST_ITEM_DELETE_REQ : CVyrWirePacket<sUG_QUEST_ITEM_DELETE_REQ, UG_QUEST_ITEM_DELETE_REQ> {
    std::uint8_t byDeletePos = 0;
    static auto Fields(auto& p) { return std::tie(p.byDeletePos); }
};

// Kind 0 item, 1 skill, 2 combo skill, 3 action skill; place and position
// 255 for the skills.
struct sUG_QUICK_SLOT_UPDATE_REQ : CVyrWirePacket<sUG_QUICK_SLOT_UPDATE_REQ, UG_QUICK_SLOT_UPDATE_REQ> {
    std::uint32_t tblidx = 0;
    std::uint8_t bySlotID = 0;
    std::uint8_t byType = 0;
    // For an item these two bytes are its real place and position. For kinds 1 to 3 the caller has
    // to write 255 into both, as the defaults of 0 would name a real slot.
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    static auto Fields(auto& p) { return std::tie(p.tblidx, p.bySlotID, p.byType, p.byPlace, p.byPos); }
};

// The slot number is enough to empty a slot, so neither the kind nor the index of its content is
// sent.
struct sUG_QUICK_SLOT_DEL_REQ : CVyrWirePacket<sUG_QUICK_SLOT_DEL_REQ, UG_QUICK_SLOT_DEL_REQ> {
    std::uint8_t bySlotID = 0;
    static auto Fields(auto& p) { return std::tie(p.bySlotID); }
};

// The server has emptied a quick slot (bar x 12 + slot).
struct sGU_QUICK_SLOT_DEL_NFY : CVyrWirePacket<sGU_QUICK_SLOT_DEL_NFY, GU_QUICK_SLOT_DEL_NFY> {
    // With 12 slots to a bar, bar 1 and slot 3 give 15. Going back, 15 / 12 is bar 1 and 15 % 12
    // is slot 3.
    std::uint8_t bySlotID = 0;
    static auto Fields(auto& p) { return std::tie(p.bySlotID); }
};

// The teleport item and the slot a place is saved in, deleted from or used.
template <class Derived, eVyrOpcode Opcode>
struct CVyrQuickTeleportSlotReq : CVyrWirePacket<Derived, Opcode> {
    // A handle and a slot number, 5 bytes. The matching delete and use replies return the slot but
    // not the handle.
    std::uint32_t hItem = 0;
    std::uint8_t bySlotNum = 0;
    static auto Fields(auto& p) { return std::tie(p.hItem, p.bySlotNum); }
};
// The request holds no map or coordinates, only where to save. The saved record comes back in
// sGU_QUICK_TELEPORT_UPDATE_RES.
struct sUG_QUICK_TELEPORT_UPDATE_REQ
    : CVyrQuickTeleportSlotReq<sUG_QUICK_TELEPORT_UPDATE_REQ, UG_QUICK_TELEPORT_UPDATE_REQ> {};
struct sUG_QUICK_TELEPORT_DEL_REQ : CVyrQuickTeleportSlotReq<sUG_QUICK_TELEPORT_DEL_REQ, UG_QUICK_TELEPORT_DEL_REQ> {};
struct sUG_QUICK_TELEPORT_USE_REQ : CVyrQuickTeleportSlotReq<sUG_QUICK_TELEPORT_USE_REQ, UG_QUICK_TELEPORT_USE_REQ> {};

// Learning names the skill by its index, while the upgrade request below names it by its slot.
struct sUG_SKILL_LEARN_REQ : CVyrWirePacket<sUG_SKILL_LEARN_REQ, UG_SKILL_LEARN_REQ> {
    std::uint32_t skillTblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.skillTblidx); }
};

struct sUG_SKILL_UPGRADE_REQ : CVyrWirePacket<sUG_SKILL_UPGRADE_REQ, UG_SKILL_UPGRADE_REQ> {
    std::uint8_t bySlotIndex = 0;
    static auto Fields(auto& p) { return std::tie(p.bySlotIndex); }
};

// bIsRpBonusAuto is 1 or 0.
struct sUG_SKILL_RP_BONUS_SETTING_REQ : CVyrWirePacket<sUG_SKILL_RP_BONUS_SETTING_REQ, UG_SKILL_RP_BONUS_SETTING_REQ> {
    std::uint8_t bySlotIndex = 0;
    std::uint8_t byRpBonusType = 0;
    std::uint8_t bIsRpBonusAuto = 0;
    static auto Fields(auto& p) { return std::tie(p.bySlotIndex, p.byRpBonusType, p.bIsRpBonusAuto); }
};

// The buff is identified by three values together. The two bytes come first, so tblidx starts at
// byte 2.
struct sUG_BUFF_DROP_REQ : CVyrWirePacket<sUG_BUFF_DROP_REQ, UG_BUFF_DROP_REQ> {
    std::uint8_t buffIndex = 0;
    std::uint8_t bySourceType = 0;
    std::uint32_t tblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.buffIndex, p.bySourceType, p.tblidx); }
};

// The NPC that resets the skill points.
struct sUG_SKILL_INIT_REQ : CVyrWirePacket<sUG_SKILL_INIT_REQ, UG_SKILL_INIT_REQ> {
    std::uint32_t hNpcHandle = 0;
    static auto Fields(auto& p) { return std::tie(p.hNpcHandle); }
};

// 0 the ordinary revival, 1 the first button of the time-limited quest's box.
struct sUG_CHAR_REVIVAL_REQ : CVyrWirePacket<sUG_CHAR_REVIVAL_REQ, UG_CHAR_REVIVAL_REQ> {
    // The default is already the ordinary revival, so only the quest box's button has to set a
    // value.
    std::uint8_t byRevivalRequestType = 0;
    static auto Fields(auto& p) { return std::tie(p.byRevivalRequestType); }
};

// The rename item's place and position, then the new name.
struct sUG_CHAR_RENAME_REQ : CVyrWirePacket<sUG_CHAR_RENAME_REQ, UG_CHAR_RENAME_REQ> {
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    // The name follows the item's two bytes here, while the guild's rename request puts the name
    // first. The two layouts cannot be shared.
    WireText<vyr_items::kCharNameUnits> awchCharName;
    static auto Fields(auto& p) { return std::tie(p.byPlace, p.byPos, p.awchCharName); }
};

// The requests of the opcode alone.
template <class Derived, eVyrOpcode Opcode>
struct CVyrOpcodeOnly : CVyrWirePacket<Derived, Opcode> {
    // An empty tuple gives an empty body. The parameter has no name because there is nothing in
    // the packet to refer to.
    static auto Fields(auto&) { return std::tie(); }
};
struct sUG_TRANSFORM_CANCEL_REQ : CVyrOpcodeOnly<sUG_TRANSFORM_CANCEL_REQ, UG_TRANSFORM_CANCEL_REQ> {};
// Named as a notice, yet it goes from the client to the game server like the requests around it.
struct sUG_CHAR_KNOCKDOWN_RELEASE_NFY : CVyrOpcodeOnly<sUG_CHAR_KNOCKDOWN_RELEASE_NFY, UG_CHAR_KNOCKDOWN_RELEASE_NFY> {
};

struct sUG_CHARTITLE_SELECT_REQ : CVyrWirePacket<sUG_CHARTITLE_SELECT_REQ, UG_CHARTITLE_SELECT_REQ> {
    std::uint32_t tblidx = 0;
    static auto Fields(auto& p) { return std::tie(p.tblidx); }
};

// ---- the requests the game-server builder writes

struct sUG_GAUGEL_EQUIP_CHECK_REQ : CVyrWirePacket<sUG_GAUGEL_EQUIP_CHECK_REQ, UG_GAUGEL_EQUIP_CHECK_REQ> {
    // The reply, sGU_GAUGEL_EQUIP_CHECK_RES, begins with a field of the same name, which lets the
    // client match it to the player it asked about.
    std::uint32_t hTarget = 0;
    static auto Fields(auto& p) { return std::tie(p.hTarget); }
};
