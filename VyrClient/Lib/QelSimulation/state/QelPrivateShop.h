// The avatar's own private shop: its description and sale slots, kept in step with the server's replies.
// The avatar creates it with its contents and destroys it with them. It sends nothing; what leaves or comes back
// to the bags through the shop it announces as item delete and add events.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "core/RwsEventHandler.h"
#include "shared/rules/VyrPrivateShopData.h"

#include <array>
#include <cstdint>
#include <map>

// What the shop asks of the objects above it: the avatar's item in a bag's slot (none when empty) and the full
// durability of an item table row (0 when unknown). Unlinked, the bags hold nothing.
struct SQelPrivateShopObjectLink {
    std::uint32_t (*pfnBagChild)(std::uint8_t place, std::uint8_t pos) = nullptr;
    std::uint8_t (*pfnMaxDurability)(std::uint32_t tblidx) = nullptr;
};

// What the avatar passes on to this record: the message, how it reaches the avatar,
// whether the avatar as a player takes it too, what the avatar tells the windows after it.
#define VYR_PRIVATE_SHOP_MESSAGES(X)                                                                                   \
    X(g_EventPrivateShopState, Passed, ActorAfter, NoUpdate)                                                           \
    X(g_EventPrivateShopStateVisitor, Linked, RecordOnly, NoUpdate)                                                    \
    X(g_EventPrivateShopItem, Linked, RecordOnly, NoUpdate)                                                            \
    X(g_EventPrivateShopItemDataInfo, Linked, RecordOnly, NoUpdate)                                                    \
    X(g_EventPrivateShopItemSelect, Linked, RecordOnly, NoUpdate)                                                      \
    X(g_EventPrivateShopItemState, Linked, RecordOnly, NoUpdate)                                                       \
    X(g_EventPrivateShopItemBuying, Linked, RecordOnly, NoUpdate)

class CQelPrivateShop : public RWS::CEventHandler
{
public:
    static void LinkObjects(const SQelPrivateShopObjectLink& link) { m_sObjects = link; }

    static constexpr int kSlots = 36;
    static constexpr std::uint8_t kNoSlot = 255;
    // The shop state while the avatar visits another player's shop.
    static constexpr std::uint32_t kVisiting = 2;

    CQelPrivateShop();

    void HandleEvents(RWS::CMsg& msg) override;
    int Create();
    void Destroy();

    // The first free slot, or 255 when all are taken.
    std::uint8_t GetPrivateShopEmptyPos() const;
    // An empty record for a slot out of range.
    const sPRIVATESHOP_ITEM_DATA& GetPrivateShopItemData(std::uint8_t slot) const;
    const sPRIVATESHOP_SHOP_DATA& GetPrivateShopData() const { return m_sShopData; }
    std::uint32_t GetPrivateShopState() const { return m_uiShopState; }

    static sPRIVATESHOP_ITEM_DATA EmptyItem();

private:
    using Handler = void (CQelPrivateShop::*)(RWS::CMsg&);

    void HandleEvents_PrivateShopState(RWS::CMsg& msg);
    void HandleEvents_PrivateShopStateVisitor(RWS::CMsg& msg);
    void HandleEvents_PrivateShopItem(RWS::CMsg& msg);
    void HandleEvents_PrivateShopItemDataInfo(RWS::CMsg& msg);
    void HandleEvents_PrivateShopItemSelect(RWS::CMsg& msg);
    void HandleEvents_PrivateShopItemBuying(RWS::CMsg& msg);
    void HandleEvents_PrivateShopItemState(RWS::CMsg& msg);

    void EmptySlot(std::uint8_t slot);
    // The bag view stops showing an item that went into the shop or was sold from it.
    static void RemoveFromBag(const sPRIVATESHOP_ITEM_DATA& item);
    static void AddToBag(const sPRIVATESHOP_ITEM_DATA& item);

    static inline SQelPrivateShopObjectLink m_sObjects{};
    std::map<const void*, Handler> m_mapHandler;
    sPRIVATESHOP_SHOP_DATA m_sShopData;
    std::array<sPRIVATESHOP_ITEM_DATA, kSlots> m_aItem;
    std::uint32_t m_uiShopState = 0;
};
