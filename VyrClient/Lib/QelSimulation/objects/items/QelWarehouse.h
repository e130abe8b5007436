// The avatar's storage at the warehouse NPC: the four warehouse bags, their
// contents as item objects, and the stored money. Moves between the
// warehouse and the avatar's own bags keep both sides' links.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "core/RwsEventHandler.h"

#include <array>
#include <cstdint>

class CQelSob;
class CQelSobItem;
class CQelInventory;
struct SQelEventSobItemAdd;
struct SQelEventSobItemMove;
struct sITEM_PROFILE;

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_WAREHOUSE_MESSAGES(X)                                                                                      \
    X(g_EventSobWarehouseUpdate, Linked, RecordOnly, BankUpdate)                                                       \
    X(g_EventSobWarehouseItemCreate, Linked, RecordOnly, ItemsUpdate)                                                  \
    X(g_EventSobWarehouseItemAdd, Linked, RecordOnly, ItemsUpdate)                                                     \
    X(g_EventSobWarehouseItemDelete, Linked, RecordOnly, ItemsUpdate)                                                  \
    X(g_EventSobWarehouseItemMove, Linked, RecordOnly, ItemsUpdate)                                                    \
    X(g_EventSobWarehouseItemStackMove, Linked, RecordOnly, ItemsUpdate)

class CQelWarehouse : public RWS::CEventHandler
{
public:
    static constexpr int kWarehouseSlots = 4;

    CQelWarehouse();
    // Never linked: the avatar passes its messages.
    void HandleEvents(RWS::CMsg& msg) override;
    void Destroy() {}

    std::uint32_t GetSlotSerailID(unsigned char slot) const;
    unsigned char FindWarehouseSlot(std::uint32_t serial) const;
    std::uint32_t GetKolda() const { return m_uiKolda; }
    bool IsHaveCommonWarehouse() const { return m_bHaveCommonWarehouse != 0; }
    bool IsRecieveData_from_Server() const { return m_bRecieveData != 0; }

    CQelSob* CreateItem(void* parent, sITEM_PROFILE* profile);
    CQelSob* CreateItem(void* parent, SQelEventSobItemAdd* add);

private:
    CQelSobItem* GetWarehouseBag(std::uint8_t container) const;
    void UpdateEventHandler(RWS::CMsg& msg);
    void ItemCreateEventHandler(RWS::CMsg& msg);
    void ItemAddEventHandler(RWS::CMsg& msg);
    void ItemDeleteEventHandler(RWS::CMsg& msg);
    void ItemMoveEventHandler(RWS::CMsg& msg);
    void ItemStackMoveEventHandler(RWS::CMsg& msg);
    // A move into the warehouse: the source side takes the item that was there.
    void MoveIntoWarehouse(const SQelEventSobItemMove& move, CQelSobItem* src, CQelInventory* inventory);
    // A move out of the warehouse into the avatar's bags, equipment or bag bar.
    void MoveOutOfWarehouse(const SQelEventSobItemMove& move, CQelSobItem* src, CQelInventory* inventory);

    std::array<std::uint32_t, kWarehouseSlots> m_ahSlot{};
    std::uint32_t m_uiKolda = 0;
    std::uint8_t m_bHaveCommonWarehouse = 0;
    std::uint8_t m_bRecieveData = 0;
};
