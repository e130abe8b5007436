// Written by tools/includes/generate.py from VyrClient/Lib/QelSimulation/core/QelSLEventList.h:
// edit the list and run it again.
// The Item messages' ids and, for Raise, the payload each carries.
#pragma once
#include "core/RwsEventId.h"

namespace RWS {
// The same bodiless declaration as in QelSLInputEventId.h, repeated so that either header can be
// included alone or both together. The entries are separate specializations, each keyed by its own
// id variable, and a second specialization for one id in the same translation unit would not
// compile.
template <CEventId& Id>
struct SPayloadOf;
} // namespace RWS

// These names must be the real structs. Several messages in QelSLItemEventDef.h have a payload
// name that is only a using alias, and declaring such a name here as a struct would clash with the
// alias once both headers are included.
struct SQelEventGuildWarehouse;
struct SQelEventGuildWarehouseItemInfo;
struct SQelEventGuildWarehouseItemMove;
struct SQelEventGuildWarehouseItemStackMove;
struct SQelEventItemSocketDestroyBead;
struct SQelEventItemSocketInsertBead;
// QelSLItemEventDef.h does not define this struct, so including that header is not enough to read
// the payload.
struct SQelEventSobConvertClass;
struct SQelEventSobDeleteQuickSlotIcon;
struct SQelEventSobEquipChange;
struct SQelEventSobEquippedItemUpgradeAll;
struct SQelEventSobItemCancel;
struct SQelEventSobItemChangeBattleAttribute;
struct SQelEventSobItemChangeOptionSet;
struct SQelEventSobItemDelete;
struct SQelEventSobItemDurUpdate;
struct SQelEventSobItemMove;
struct SQelEventSobItemRestrictionUpdate;
struct SQelEventSobItemStackMove;
struct SQelEventSobItemUpgrade;
struct SQelEventSobItemUseAction;
// Also not defined by QelSLItemEventDef.h.
struct SQelEventSobPrivateShop;
struct SQelEventSobQuestItemAdd;
struct SQelEventSobQuestItemDelete;
struct SQelEventSobQuestItemMove;
struct SQelEventSobQuestItemUpdate;
struct SQelEventSobWarehouseItemCreate;
struct SQelEventSobWarehouseUpdate;
struct SQelEventTSItemEquip;
struct SQelEventTSItemGet;
struct SQelEventTSItemUse;
// This struct and the next two are likewise not defined by QelSLItemEventDef.h, unlike the other
// TS payloads above.
struct SQelEventTSRankBattle;
struct SQelEventTSScoutUse;
struct SQelEventTSSkillUse;

extern RWS::CEventId g_EventSobItemDelete;
template <>
struct RWS::SPayloadOf<g_EventSobItemDelete> {
    using type = SQelEventSobItemDelete;
};
extern RWS::CEventId g_EventSobItemMove;
template <>
struct RWS::SPayloadOf<g_EventSobItemMove> {
    using type = SQelEventSobItemMove;
};
// void, although QelSLItemEventDef.h has the alias SQelEventSobItemUpdate for the item-add struct.
// The type lookup therefore does not lead to that struct.
extern RWS::CEventId g_EventSobItemUpdate;
template <>
struct RWS::SPayloadOf<g_EventSobItemUpdate> {
    using type = void;
};
extern RWS::CEventId g_EventSobItemStackMove;
template <>
struct RWS::SPayloadOf<g_EventSobItemStackMove> {
    using type = SQelEventSobItemStackMove;
};
extern RWS::CEventId g_EventSobItemDurUpdate;
template <>
struct RWS::SPayloadOf<g_EventSobItemDurUpdate> {
    using type = SQelEventSobItemDurUpdate;
};
extern RWS::CEventId g_EventSobEquipChange;
template <>
struct RWS::SPayloadOf<g_EventSobEquipChange> {
    using type = SQelEventSobEquipChange;
};
// void here does not mean that nothing is sent: QelSLItemEventDef.h describes this payload as a
// plain array with one byte per equipment slot, 17 in all. An array of bytes has no struct to
// name, so the compiler cannot check what a sender or receiver takes it for.
extern RWS::CEventId g_EventSobEquipItemDurDown;
template <>
struct RWS::SPayloadOf<g_EventSobEquipItemDurDown> {
    using type = void;
};
// The payload's result pointer is borrowed, so a receiver that needs the results after the
// delivery has to copy them.
extern RWS::CEventId g_EventSobItemUseAction;
template <>
struct RWS::SPayloadOf<g_EventSobItemUseAction> {
    using type = SQelEventSobItemUseAction;
};
extern RWS::CEventId g_EventSobItemUpgrade;
template <>
struct RWS::SPayloadOf<g_EventSobItemUpgrade> {
    using type = SQelEventSobItemUpgrade;
};
extern RWS::CEventId g_EventSobItemChangeOptionSet;
template <>
struct RWS::SPayloadOf<g_EventSobItemChangeOptionSet> {
    using type = SQelEventSobItemChangeOptionSet;
};
extern RWS::CEventId g_EventSobItemChangeBattleAttribute;
template <>
struct RWS::SPayloadOf<g_EventSobItemChangeBattleAttribute> {
    using type = SQelEventSobItemChangeBattleAttribute;
};
// The grades lie behind a borrowed pointer and byCount is their only bound, so a receiver must not
// assume one grade for every equipment slot.
extern RWS::CEventId g_EventSobEquippedItemUpgradeAll;
template <>
struct RWS::SPayloadOf<g_EventSobEquippedItemUpgradeAll> {
    using type = SQelEventSobEquippedItemUpgradeAll;
};
extern RWS::CEventId g_EventSobItemCancel;
template <>
struct RWS::SPayloadOf<g_EventSobItemCancel> {
    using type = SQelEventSobItemCancel;
};
// A failed use carries the same struct as a cancel, just the serial id, so the payload gives no
// reason for the failure.
extern RWS::CEventId g_EventSobItemUseResFailed;
template <>
struct RWS::SPayloadOf<g_EventSobItemUseResFailed> {
    using type = SQelEventSobItemCancel;
};
extern RWS::CEventId g_EventSobItemRestrictionUpdate;
template <>
struct RWS::SPayloadOf<g_EventSobItemRestrictionUpdate> {
    using type = SQelEventSobItemRestrictionUpdate;
};
extern RWS::CEventId g_EventItemSocketInsertBead;
template <>
struct RWS::SPayloadOf<g_EventItemSocketInsertBead> {
    using type = SQelEventItemSocketInsertBead;
};
extern RWS::CEventId g_EventItemSocketDestroyBead;
template <>
struct RWS::SPayloadOf<g_EventItemSocketDestroyBead> {
    using type = SQelEventItemSocketDestroyBead;
};
extern RWS::CEventId g_EventSobDeleteQuickSlotIcon;
template <>
struct RWS::SPayloadOf<g_EventSobDeleteQuickSlotIcon> {
    using type = SQelEventSobDeleteQuickSlotIcon;
};
extern RWS::CEventId g_EventSobWarehouseUpdate;
template <>
struct RWS::SPayloadOf<g_EventSobWarehouseUpdate> {
    using type = SQelEventSobWarehouseUpdate;
};
// Delivers a whole block of profiles through a borrowed pointer with its count, where
// g_EventSobWarehouseItemAdd concerns a single item.
extern RWS::CEventId g_EventSobWarehouseItemCreate;
template <>
struct RWS::SPayloadOf<g_EventSobWarehouseItemCreate> {
    using type = SQelEventSobWarehouseItemCreate;
};
// void, as for g_EventSobItemUpdate, although an alias for the item-add struct exists under this
// message's name.
extern RWS::CEventId g_EventSobWarehouseItemAdd;
template <>
struct RWS::SPayloadOf<g_EventSobWarehouseItemAdd> {
    using type = void;
};
// The warehouse delete, move and stack move name the bag messages' structs, because their own
// payload names are aliases of those. A field added for the bag thus appears in the warehouse
// payload too.
extern RWS::CEventId g_EventSobWarehouseItemDelete;
template <>
struct RWS::SPayloadOf<g_EventSobWarehouseItemDelete> {
    using type = SQelEventSobItemDelete;
};
extern RWS::CEventId g_EventSobWarehouseItemMove;
template <>
struct RWS::SPayloadOf<g_EventSobWarehouseItemMove> {
    using type = SQelEventSobItemMove;
};
extern RWS::CEventId g_EventSobWarehouseItemStackMove;
template <>
struct RWS::SPayloadOf<g_EventSobWarehouseItemStackMove> {
    using type = SQelEventSobItemStackMove;
};
extern RWS::CEventId g_EventSobQuestItemAdd;
template <>
struct RWS::SPayloadOf<g_EventSobQuestItemAdd> {
    using type = SQelEventSobQuestItemAdd;
};
extern RWS::CEventId g_EventSobQuestItemDelete;
template <>
struct RWS::SPayloadOf<g_EventSobQuestItemDelete> {
    using type = SQelEventSobQuestItemDelete;
};
extern RWS::CEventId g_EventSobQuestItemMove;
template <>
struct RWS::SPayloadOf<g_EventSobQuestItemMove> {
    using type = SQelEventSobQuestItemMove;
};
extern RWS::CEventId g_EventSobQuestItemUpdate;
template <>
struct RWS::SPayloadOf<g_EventSobQuestItemUpdate> {
    using type = SQelEventSobQuestItemUpdate;
};
extern RWS::CEventId g_EventSobPrivateShop;
template <>
struct RWS::SPayloadOf<g_EventSobPrivateShop> {
    using type = SQelEventSobPrivateShop;
};
extern RWS::CEventId g_EventSobConvertClass;
template <>
struct RWS::SPayloadOf<g_EventSobConvertClass> {
    using type = SQelEventSobConvertClass;
};
// The request-like message and its notify below share one struct; what uiParam and uiParam2 hold
// has to be read together with byKind.
extern RWS::CEventId g_EventGuildWarehouse;
template <>
struct RWS::SPayloadOf<g_EventGuildWarehouse> {
    using type = SQelEventGuildWarehouse;
};
extern RWS::CEventId g_EventGuildWarehouseNotify;
template <>
struct RWS::SPayloadOf<g_EventGuildWarehouseNotify> {
    using type = SQelEventGuildWarehouse;
};
extern RWS::CEventId g_EventGuildWarehouseItemInfo;
template <>
struct RWS::SPayloadOf<g_EventGuildWarehouseItemInfo> {
    using type = SQelEventGuildWarehouseItemInfo;
};
// The guild warehouse has its own move structs instead of the bag's: they carry no owner serial
// and put both item handles first. The two layouts are not interchangeable, so a pointer to one
// must not be read as the other.
extern RWS::CEventId g_EventGuildWarehouseItemMove;
template <>
struct RWS::SPayloadOf<g_EventGuildWarehouseItemMove> {
    using type = SQelEventGuildWarehouseItemMove;
};
extern RWS::CEventId g_EventGuildWarehouseItemStackMove;
template <>
struct RWS::SPayloadOf<g_EventGuildWarehouseItemStackMove> {
    using type = SQelEventGuildWarehouseItemStackMove;
};
// The payload points at the borrowed reply packet. Loops over its results must stop at
// byResultCount in the payload, not at the count inside the reply.
extern RWS::CEventId g_EventTSItemUse;
template <>
struct RWS::SPayloadOf<g_EventTSItemUse> {
    using type = SQelEventTSItemUse;
};
// One number with two meanings, a world item's serial or a quest item's table index, and no field
// in the struct says which.
extern RWS::CEventId g_EventTSItemGet;
template <>
struct RWS::SPayloadOf<g_EventTSItemGet> {
    using type = SQelEventTSItemGet;
};
extern RWS::CEventId g_EventTSItemEquip;
template <>
struct RWS::SPayloadOf<g_EventTSItemEquip> {
    using type = SQelEventTSItemEquip;
};
extern RWS::CEventId g_EventTSScoutUse;
template <>
struct RWS::SPayloadOf<g_EventTSScoutUse> {
    using type = SQelEventTSScoutUse;
};
extern RWS::CEventId g_EventTSSkillUse;
template <>
struct RWS::SPayloadOf<g_EventTSSkillUse> {
    using type = SQelEventTSSkillUse;
};
extern RWS::CEventId g_EventTSRankBattle;
template <>
struct RWS::SPayloadOf<g_EventTSRankBattle> {
    using type = SQelEventTSRankBattle;
};
