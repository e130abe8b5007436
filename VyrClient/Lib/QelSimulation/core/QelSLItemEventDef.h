// Payloads of the item, warehouse and quest-item messages, and the item
// profile record the server sends for every item the avatar holds.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"

#include <cstddef>
#include <cstdint>

// One item as the server describes it; the lists carry it as 124 bytes (its
// record in the wire library). The option set stays as the record's bytes.
struct sITEM_PROFILE {
    std::uint32_t handle;
    std::uint32_t tblidx;
    std::uint8_t byPlace; // the wire container type
    std::uint8_t byPos;
    std::uint8_t byStackcount;
    std::uint8_t byRank;
    std::uint8_t byCurDur;
    std::uint8_t bNeedToIdentify; // bit 0: not yet identified
    std::uint8_t byGrade;
    std::uint8_t byBattleAttribute;
    std::uint8_t byRestrictState;
    char16_t awchMaker[17];
    std::uint8_t abyOptionSet[56];
    std::uint8_t byDurationType;
    std::int64_t nUseStartTime;
    std::int64_t nUseEndTime;
};

// Wire container types of the item messages.
enum : std::uint8_t {
    CONTAINER_TYPE_BAGSLOT = 0,
    CONTAINER_TYPE_BAG1 = 1,
    CONTAINER_TYPE_BAG2 = 2,
    CONTAINER_TYPE_BAG3 = 3,
    CONTAINER_TYPE_BAG4 = 4,
    CONTAINER_TYPE_BAG5 = 5,
    CONTAINER_TYPE_BAG_FIRST = CONTAINER_TYPE_BAG1,
    CONTAINER_TYPE_BAG_LAST = CONTAINER_TYPE_BAG5,
    CONTAINER_TYPE_EQUIP = 6,
    CONTAINER_TYPE_BANKSLOT = 7,
    CONTAINER_TYPE_BANK1 = 8,
    CONTAINER_TYPE_BANK2 = 9,
    CONTAINER_TYPE_BANK3 = 10,
    CONTAINER_TYPE_BANK4 = 11,
    CONTAINER_TYPE_BANK_FIRST = CONTAINER_TYPE_BANK1,
    CONTAINER_TYPE_BANK_LAST = CONTAINER_TYPE_BANK4,
    CONTAINER_TYPE_GUILD1 = 12,
    CONTAINER_TYPE_GUILD2 = 13,
    CONTAINER_TYPE_GUILD3 = 14,
    CONTAINER_TYPE_GUILD_FIRST = CONTAINER_TYPE_GUILD1,
    CONTAINER_TYPE_NONE = 255,
};

// The equipment slots; a slot's flag is 1 shifted left by its index.
enum : std::uint8_t {
    EQUIP_SLOT_TYPE_HAND = 0,
    EQUIP_SLOT_TYPE_SUB_WEAPON = 1,
    EQUIP_SLOT_TYPE_JACKET = 2,
    EQUIP_SLOT_TYPE_PANTS = 3,
    EQUIP_SLOT_TYPE_BOOTS = 4,
    EQUIP_SLOT_TYPE_GAUGEL = 5,
    EQUIP_SLOT_TYPE_QUEST = 6,
    EQUIP_SLOT_TYPE_NECKLACE = 7,
    EQUIP_SLOT_TYPE_EARRING_1 = 8,
    EQUIP_SLOT_TYPE_EARRING_2 = 9,
    EQUIP_SLOT_TYPE_RING_1 = 10,
    EQUIP_SLOT_TYPE_RING_2 = 11,
    EQUIP_SLOT_TYPE_DOGI = 12,
    EQUIP_SLOT_TYPE_HAIR = 13,
    EQUIP_SLOT_TYPE_ACCESSORY1 = 14,
    EQUIP_SLOT_TYPE_ACCESSORY2 = 15,
    EQUIP_SLOT_TYPE_ACCESSORY3 = 16,
    EQUIP_SLOT_TYPE_COUNT = 17,
};

struct SQelEventSobItemAdd {
    std::uint32_t hSerialId; // the owner
    std::uint32_t hItemSerialId;
    std::uint32_t uiItemTblidx;
    sITEM_OPTION_SET sOptionSet;
    std::uint8_t byPlace;
    std::uint8_t byPos;
    std::uint8_t byStackCount;
    std::uint8_t byRank;
    std::uint8_t byGrade;
    std::uint8_t byDur;
    std::uint8_t byMaxDur;
    std::int32_t bNeedToIdentify;
    std::uint8_t byBattleAttribute;
    std::uint8_t byRestrictState;
    const wchar_t* pwcMakerName;
    std::uint8_t byDurationType;
    std::int64_t nUseStartTime;
    std::int64_t nUseEndTime;
};
using SQelEventSobItemUpdate = SQelEventSobItemAdd;
using SQelEventSobWarehouseItemAdd = SQelEventSobItemAdd;

struct SQelEventSobItemDelete {
    std::uint32_t hSerialId;
    std::uint32_t hItemSerialId;
    std::uint8_t byPlace;
    std::uint8_t byPos;
};
using SQelEventSobWarehouseItemDelete = SQelEventSobItemDelete;

struct SQelEventSobItemMove {
    std::uint32_t hSerialId;
    std::uint32_t hSrcSerial;
    std::uint8_t bySrcPlace;
    std::uint8_t bySrcPos;
    std::uint32_t hDestSerial; // the item already at the destination, or none
    std::uint8_t byDestPlace;
    std::uint8_t byDestPos;
};
using SQelEventSobWarehouseItemMove = SQelEventSobItemMove;

struct SQelEventSobItemStackMove {
    std::uint32_t hSerialId;
    std::uint32_t hSrcSerial;
    std::uint8_t bySrcPlace;
    std::uint8_t bySrcPos;
    std::uint8_t bySrcStackCount;
    std::uint32_t hDestSerial;
    std::uint8_t byDestPlace;
    std::uint8_t byDestPos;
    std::uint8_t byDestStackCount;
};
using SQelEventSobWarehouseItemStackMove = SQelEventSobItemStackMove;

struct SQelEventSobEquipChange {
    std::uint32_t hSerialId;
    std::uint8_t bySlotIdx;
    std::uint32_t uiTblidx; // none takes the model off
    std::uint8_t byGrade;
    std::uint8_t byBattleAttribute;
};

// The durability-down payload is the sender's own array of one byte per equipment slot.
constexpr std::size_t QEL_EQUIP_SLOT_COUNT = 17;

struct SQelEventSobItemCancel {
    std::uint32_t hSerialId;
};

struct SQelEventTSItemUse {
    const void* pPacket; // the item-action reply, borrowed
    // Its results that came whole: the reply's own count may claim more than its bytes hold.
    std::uint8_t byResultCount;
};

// A picked-up world item's serial, or a quest item's table index.
struct SQelEventTSItemGet {
    std::uint32_t uiValue;
};

struct SQelEventTSItemEquip {
    std::uint32_t uiItemTblidx;
};

struct SQelEventSobItemDurUpdate {
    std::uint32_t hItemSerialId;
    std::uint8_t byDur;
};

struct SQelEventSobItemUseAction {
    std::uint32_t hSerialId;
    std::uint32_t uiItemTblidx;
    std::uint8_t byResultCount;
    void* pResults; // borrowed
};

struct SQelEventSobItemUpgrade {
    std::uint8_t byGrade;
    std::uint8_t byItemPlace;
    std::uint8_t byItemPos;
    std::uint8_t byStonePlace;
    std::uint8_t byStonePos;
    std::uint8_t byStoneStack;
    std::uint8_t byCorePlace; // 255 none
    std::uint8_t byCorePos;
    std::uint8_t byCoreStack;
    std::uint8_t bItemDestroyed;
};

struct SQelEventSobItemChangeOptionSet {
    void* pOptionSet; // borrowed, 56 bytes
    std::uint8_t byItemPlace;
    std::uint8_t byItemPos;
    std::uint8_t byKitPlace;
    std::uint8_t byKitPos;
    std::uint8_t byKitRemainStack;
};

struct SQelEventSobItemChangeBattleAttribute {
    std::uint8_t byBattleAttribute;
    std::uint8_t byItemPlace;
    std::uint8_t byItemPos;
};

struct SQelEventSobEquippedItemUpgradeAll {
    std::uint8_t byCount;
    std::uint8_t* pGrades; // borrowed, byCount bytes
};

struct SQelEventSobItemRestrictionUpdate {
    std::uint32_t hSerialId; // not set by the sender
    std::uint8_t byPlace;
    std::uint8_t byPos;
    std::uint8_t byRestrictState;
};

struct SQelEventItemSocketInsertBead {
    std::uint32_t hSerialId;
    std::int32_t bSuccess;
    std::uint8_t byPlace;
    std::uint8_t byPos;
    std::uint8_t byRestrictState;
    std::uint8_t byDurationType;
    std::int64_t nUseStartTime;
    std::int64_t nUseEndTime;
    void* pRandomOption; // borrowed, at least 12 bytes
    std::uint8_t byBeadPlace;
    std::uint8_t byBeadPos;
    std::uint8_t byBeadRemainStack;
};

struct SQelEventItemSocketDestroyBead {
    std::uint32_t hSerialId;
    std::uint8_t byPlace;
    std::uint8_t byPos;
    std::uint8_t byRestrictState;
    std::uint8_t byDurationType;
};

struct SQelEventSobDeleteQuickSlotIcon {
    std::uint32_t hSerialId;
};

struct SQelEventGuildWarehouse {
    std::uint8_t byKind;
    std::uint32_t uiParam;
    std::uint32_t uiParam2;
};
using SQelEventGuildWarehouseNotify = SQelEventGuildWarehouse;

struct SQelEventGuildWarehouseItemInfo {
    std::uint8_t byPlace; // 12 + page
    std::uint8_t byCount;
    void* pData; // that many sITEM_PROFILE, borrowed
};

struct SQelEventGuildWarehouseItemMove {
    std::uint32_t hSrcItem;
    std::uint32_t hDestItem;
    std::uint8_t bySrcPlace;
    std::uint8_t bySrcPos;
    std::uint8_t byDestPlace;
    std::uint8_t byDestPos;
};

struct SQelEventGuildWarehouseItemStackMove {
    std::uint32_t hSrcItem;
    std::uint32_t hDestItem;
    std::uint8_t bySrcPlace;
    std::uint8_t bySrcPos;
    std::uint8_t byDestPlace;
    std::uint8_t byDestPos;
    std::uint8_t bySrcStackCount; // the new counts of both sides
    std::uint8_t byDestStackCount;
};

struct SQelEventSobWarehouseUpdate {
    std::uint32_t uiMessageType;
    std::uint32_t hNPCSerial;
    std::uint32_t uiValue;
    std::int32_t iValue2;
};

struct SQelEventSobWarehouseItemCreate {
    std::uint8_t byItemCount;
    void* pItems; // borrowed sITEM_PROFILE array
};

struct SQelEventSobQuestItemAdd {
    std::uint32_t hSerialId;
    std::uint32_t uiTblidx;
    std::uint8_t byPos;
    std::uint8_t byCount;
};

struct SQelEventSobQuestItemDelete {
    std::uint32_t hSerialId;
    std::uint8_t byPos;
};

struct SQelEventSobQuestItemMove {
    std::uint32_t hSerialId;
    std::uint8_t bySrcPos;
    std::uint32_t uiSrcTblidx;
    std::uint8_t byDestPos;
    std::uint32_t uiDestTblidx;
};

struct SQelEventSobQuestItemUpdate {
    std::uint32_t hSerialId;
    std::uint8_t byPos;
    std::uint8_t byCount;
};
