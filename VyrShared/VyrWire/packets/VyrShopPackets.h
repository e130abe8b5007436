// The client's shop requests that the game-server builder sends: opening an
// NPC's shop and an event-item shop.
#pragma once
#include "VyrShared/VyrWire/VyrWireFields.h"

#include <cstdint>

struct sUG_SHOP_START_REQ : CVyrWirePacket<sUG_SHOP_START_REQ, UG_SHOP_START_REQ> {
    std::uint32_t handle = 0; // the shop NPC
    std::uint8_t byType = 0;  // 0 the NPC shop, 1 the item-swap shop
    static auto Fields(auto& p) { return std::tie(p.handle, p.byType); }
};

struct sUG_SHOP_EVENTITEM_START_REQ : CVyrWirePacket<sUG_SHOP_EVENTITEM_START_REQ, UG_SHOP_EVENTITEM_START_REQ> {
    std::uint32_t handle = 0;
    static auto Fields(auto& p) { return std::tie(p.handle); }
};

// One draw of the gamble merchant.
struct sUG_SHOP_GAMBLE_BUY_REQ : CVyrWirePacket<sUG_SHOP_GAMBLE_BUY_REQ, UG_SHOP_GAMBLE_BUY_REQ> {
    std::uint32_t handle = 0;
    static auto Fields(auto& p) { return std::tie(p.handle); }
};

// One line of a shop cart: the merchant's tab, the item's place in it, the count.
struct SShopBuyLine : CVyrWireRecord<SShopBuyLine> {
    std::uint8_t byMerchantTab = 0;
    std::uint8_t byItemPos = 0;
    std::uint8_t byStack = 0;
    static auto Fields(auto& r) { return std::tie(r.byMerchantTab, r.byItemPos, r.byStack); }
};

inline constexpr std::size_t kShopCartLines = 12;

struct sUG_SHOP_BUY_REQ : CVyrWirePacket<sUG_SHOP_BUY_REQ, UG_SHOP_BUY_REQ> {
    std::uint32_t handle = 0; // the shop NPC
    WireList<std::uint8_t, SShopBuyLine, kShopCartLines> asBuyData;
    static auto Fields(auto& p) { return std::tie(p.handle, p.asBuyData); }
};
