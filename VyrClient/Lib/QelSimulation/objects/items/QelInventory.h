// The avatar's inventory: which items lie in the 17 equipment slots and the
// 5 bag-bar slots (the bags keep their own contents), the item messages that
// change them, and the shared cool times of the item groups.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventoryBase.h"

#include <array>
#include <cstdint>

// Tracks the avatar's items by serial instead of by pointer, one array for worn equipment and one
// for the bag bar. Item messages come in through HandleEvents and have a private handler for each
// kind of change, with moves divided further by where the item comes from. The cool times form a
// separate table that is addressed by group mask and advanced by elapsed time.
class CQelSob;
class CQelSobItem;
struct SQelEventSobItemAdd;
struct SQelEventSobItemMove;
struct sITEM_PROFILE;

// One cool-time group: its bit, and the time it cools (0 when idle).
struct SItemCoolTimeInfo {
    // Group masks have the same 32-bit width, so one mask can name several groups at once.
    std::uint32_t uiCoolTimeBit;
    float fCoolTime;
    float fCurrentTime;
};

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_INVENTORY_MESSAGES(X)                                                                                      \
    X(g_EventSobItemAdd, Passed, ActorFirst, ItemsUpdate)                                                              \
    X(g_EventSobItemDelete, Passed, ActorFirst, ItemsUpdate)                                                           \
    X(g_EventSobEquipItemDurDown, Linked, ActorFirst, ItemsUpdate)                                                     \
    X(g_EventSobItemMove, Passed, ActorFirst, ItemsUpdate)                                                             \
    X(g_EventSobItemStackMove, Passed, ActorFirst, ItemsUpdate)                                                        \
    X(g_EventSobItemUpdate, Passed, ActorFirst, ItemsUpdate)                                                           \
    X(g_EventSobItemDurUpdate, Linked, ActorFirst, ItemsUpdate)                                                        \
    X(g_EventSobItemUpgrade, Linked, ActorFirst, ItemsUpdate)                                                          \
    X(g_EventSobEquippedItemUpgradeAll, Linked, ActorFirst, ItemsUpdate)                                               \
    X(g_EventSobItemChangeBattleAttribute, Linked, ActorFirst, ItemsUpdate)                                            \
    X(g_EventSobItemChangeOptionSet, Linked, RecordOnly, ItemsUpdate)                                                  \
    X(g_EventSobItemRestrictionUpdate, Linked, RecordOnly, ItemsUpdate)                                                \
    X(g_EventItemSocketInsertBead, Linked, RecordOnly, NoUpdate)                                                       \
    X(g_EventItemSocketDestroyBead, Linked, RecordOnly, NoUpdate)                                                      \
    X(g_EventSobItemUseAction, Passed, ActorAfter, NoUpdate)

// Overriding HandleEvents replaces the base version, so the base's reading of table ids from a
// creation message runs only if this override calls it. Those ids are private to the base and are
// reached through SetEquipTableId and GetEquipTableId.
class CQelInventory : public CQelInventoryBase
{
public:
    // Bag-bar slots run from 0 to 4, while GetBagChild counts bag types from 1 to 5, so the two
    // numberings must not be mixed.
    static constexpr int kBagSlots = 5;
    static constexpr int kCoolTimeGroups = 22;

    CQelInventory();
    void HandleEvents(RWS::CMsg& msg) override;
    void Destroy();

    std::uint32_t GetEquipItem(int slot) const;
    std::uint32_t GetBagItem(int slot) const;
    int FindBagSlot(std::uint32_t bagSerial) const;
    void SetEquipItem(int slot, std::uint32_t serial);
    void SetBagItem(int slot, std::uint32_t serial);
    CQelSob* CreateItem(CQelSob* parent, int index);

    void SetItemCooltimeInfo(std::uint32_t groupMask, float seconds);
    // Yields a single entry even when the mask names several groups. The pointer is not const, so
    // a caller can change the entry through it.
    SItemCoolTimeInfo* GetFirstItemCooltimeInfo(std::uint32_t groupMask);
    void CoolTimeUpdate(float elapsed);

private:
    CQelSobItem* GetBagObject(int slot) const;
    void CoolWithItsGroup(CQelSobItem* item);
    // Both arguments are unsigned bytes, so a -1 passed here arrives as 255 and has to be caught
    // by the upper bound.
    bool IsPlaceInRange(std::uint8_t type, std::uint8_t pos) const;
    // The content of bag type (1-5) at pos, or null with the assertion.
    CQelSobItem* GetBagChild(std::uint8_t type, std::uint8_t pos, const char* what) const;
    // The count cannot go below zero: taking 3 from a stack of 2 would arrive as 255, so callers
    // must compare before they subtract.
    void SetStackOrDelete(CQelSobItem* item, std::uint8_t type, std::uint8_t pos, std::uint8_t count);
    void CreateEventHandler(RWS::CMsg& msg);
    void AddEventHandler(RWS::CMsg& msg);
    void DeleteEventHandler(RWS::CMsg& msg);
    void ItemMoveEventHandler(RWS::CMsg& msg);
    // The three MoveFrom helpers get the move record already decoded and the source item already
    // found.
    bool MoveFromBagBar(const SQelEventSobItemMove& move, CQelSobItem* src);
    bool MoveFromBag(const SQelEventSobItemMove& move, CQelSobItem* src);
    bool MoveFromEquipment(const SQelEventSobItemMove& move, CQelSobItem* src);
    void ItemStackMoveEventHandler(RWS::CMsg& msg);
    void ItemDurDownEventHandler(RWS::CMsg& msg);
    void ItemDurUpdateEventHandler(RWS::CMsg& msg);
    void ItemUseActionEventHandler(RWS::CMsg& msg);
    void ItemUpgradeEventHandler(RWS::CMsg& msg);
    void ItemChangeOptionSetEventHandler(RWS::CMsg& msg);
    void ItemChangeBattleAttributeEventHandler(RWS::CMsg& msg);
    void EquippedItemUpgradeAllEventHandler(RWS::CMsg& msg);
    void ItemRestrictionUpdateEventHandler(RWS::CMsg& msg);
    void ItemSocketInsertBeadEventHandler(RWS::CMsg& msg);
    void ItemSocketDestroyBeadEventHandler(RWS::CMsg& msg);
    void PassToItem(std::uint32_t serial, RWS::CMsg& msg) const;

    // Holding serials means that an item deleted elsewhere leaves a stale number here, not a
    // dangling pointer. The braces set the slots to 0, so any other empty marker has to be written
    // by the constructor.
    std::array<std::uint32_t, kEquipSlots> m_ahEquipItem{};
    std::array<std::uint32_t, kBagSlots> m_ahBagItem{};
    // Zeroed entries start idle, and a bit of 0 matches no mask until it is assigned.
    std::array<SItemCoolTimeInfo, kCoolTimeGroups> m_aCoolTime{};
    std::uint32_t m_hOwnerSerial = 0xFFFFFFFF;
};
