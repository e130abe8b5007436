// The avatar's view of its guild's warehouse while it is open at an NPC:
// three pages of 32 slots kept as plain records, not as item objects (an
// item that enters loses its object). The avatar creates it with its
// contents and destroys it with them.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLItemOptionSet.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "core/RwsEventHandler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"

#include <cstdint>

struct sITEM_TBLDAT;
struct SQelEventGuildWarehouseItemInfo;
struct SQelEventGuildWarehouseItemMove;
struct SQelEventGuildWarehouseItemStackMove;

// One slot: a copy of an item's data; empty while the handle is 0xFFFFFFFF.
struct sGuildWarehouseSlot {
    std::uint32_t hHandle = 0xFFFFFFFF;
    const sITEM_TBLDAT* pITEM_TBLDAT = nullptr;
    std::uint8_t byPlace = 0; // 12 + page
    std::uint8_t byPos = 0;
    std::uint8_t byStackcount = 0;
    std::uint8_t byRank = 0;
    std::uint8_t byCurDur = 0;
    std::uint32_t bNeedToIdentify = 0;
    std::uint8_t byGrade = 0;
    std::uint8_t byBattleAttribute = 0;
    std::uint8_t byRestrictState = 0;
    sITEM_OPTION_SET sOptionSet{};
};

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_GUILD_WAREHOUSE_MESSAGES(X)                                                                                \
    X(g_EventGuildWarehouse, Linked, RecordOnly, NoUpdate)                                                             \
    X(g_EventGuildWarehouseItemInfo, Linked, RecordOnly, NoUpdate)                                                     \
    X(g_EventGuildWarehouseItemMove, Linked, RecordOnly, NoUpdate)                                                     \
    X(g_EventGuildWarehouseItemStackMove, Linked, RecordOnly, NoUpdate)

class CQelGuildWarehouse : public RWS::CEventHandler
{
public:
    static constexpr int kPages = 3;
    static constexpr int kSlots = 32;

    CQelGuildWarehouse();
    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();
    void Clear();

    void DeleteGuildWarehouseItem(std::uint8_t page, std::uint8_t pos);
    // Fills the slot from the item object with that handle.
    void CreateGuildWarehouseItem(std::uint8_t page, std::uint8_t pos, std::uint32_t itemHandle);
    void SetGuildWarehouseItem(std::uint32_t handle, std::uint8_t page, std::uint8_t pos,
                               const sGuildWarehouseSlot& record);
    sGuildWarehouseSlot* GetItem(std::uint8_t page, std::uint8_t pos);
    // The first slot holding the handle, in page and slot order.
    sGuildWarehouseSlot* GetItem(std::uint32_t handle);
    std::uint32_t GetKolda() const { return m_uiKolda; }

    // The banker it was opened at; the opening names it.
    void SetNPCHandle(std::uint32_t handle) { m_hNPCHandle = handle; }
    std::uint32_t GetNPCHandle() const { return m_hNPCHandle; }

    // The guild's master or a second master, in a guild that owns the warehouse function.
    static bool CanUseGuileWarehouse();

private:
    void ItemInfoEventHandler(const SQelEventGuildWarehouseItemInfo& info);
    void ItemMoveEventHandler(const SQelEventGuildWarehouseItemMove& move);
    void ItemStackMoveEventHandler(const SQelEventGuildWarehouseItemStackMove& move);
    // The record's item given back to the avatar at a place of its own.
    static void GiveBack(const sGuildWarehouseSlot& record, std::uint8_t place, std::uint8_t pos);

    std::uint32_t m_hNPCHandle = 0xFFFFFFFF;
    std::uint32_t m_uiKolda = 0;
    sGuildWarehouseSlot m_aSlots[kPages][kSlots];
};
