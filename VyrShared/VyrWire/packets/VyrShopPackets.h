// The client's shop requests that the game-server builder sends: opening an
// NPC's shop and an event-item shop.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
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

// ---- selling, closing and the event-item shop's cart

// One line of a sale: where the item lies in the bags and how many go.
struct SShopSellLine : CVyrWireRecord<SShopSellLine> {
    std::uint8_t byPlace = 0;
    std::uint8_t byPos = 0;
    std::uint8_t byStack = 0;
    static auto Fields(auto& r) { return std::tie(r.byPlace, r.byPos, r.byStack); }
};

struct sUG_SHOP_SELL_REQ : CVyrWirePacket<sUG_SHOP_SELL_REQ, UG_SHOP_SELL_REQ> {
    std::uint32_t handle = 0; // the shop NPC
    WireList<std::uint8_t, SShopSellLine, kShopCartLines> asSellData;
    static auto Fields(auto& p) { return std::tie(p.handle, p.asSellData); }
};

struct sUG_SHOP_END_REQ : CVyrWirePacket<sUG_SHOP_END_REQ, UG_SHOP_END_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

struct sUG_SHOP_EVENTITEM_BUY_REQ : CVyrWirePacket<sUG_SHOP_EVENTITEM_BUY_REQ, UG_SHOP_EVENTITEM_BUY_REQ> {
    std::uint32_t handle = 0;
    WireList<std::uint8_t, SShopBuyLine, kShopCartLines> asBuyData;
    static auto Fields(auto& p) { return std::tie(p.handle, p.asBuyData); }
};

struct sUG_SHOP_EVENTITEM_END_REQ : CVyrWirePacket<sUG_SHOP_EVENTITEM_END_REQ, UG_SHOP_EVENTITEM_END_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};

// ---- the game server's shop replies

struct sGU_SHOP_START_RES : CVyrWirePacket<sGU_SHOP_START_RES, GU_SHOP_START_RES> {
    std::uint32_t handle = 0;
    std::uint8_t byType = 0; // 0 the NPC shop, 1 the item-swap shop
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.handle, p.byType, p.wResultCode); }
};

// The NPC, then the result: the buying, the selling and the event-item shop's opening and buying.
template <class Derived, eVyrOpcode Opcode>
struct CVyrShopNpcRes : CVyrWirePacket<Derived, Opcode> {
    std::uint32_t handle = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.handle, p.wResultCode); }
};
struct sGU_SHOP_BUY_RES : CVyrShopNpcRes<sGU_SHOP_BUY_RES, GU_SHOP_BUY_RES> {};
struct sGU_SHOP_SELL_RES : CVyrShopNpcRes<sGU_SHOP_SELL_RES, GU_SHOP_SELL_RES> {};
struct sGU_SHOP_EVENTITEM_START_RES : CVyrShopNpcRes<sGU_SHOP_EVENTITEM_START_RES, GU_SHOP_EVENTITEM_START_RES> {};
struct sGU_SHOP_EVENTITEM_BUY_RES : CVyrShopNpcRes<sGU_SHOP_EVENTITEM_BUY_RES, GU_SHOP_EVENTITEM_BUY_RES> {};

template <class Derived, eVyrOpcode Opcode>
struct CVyrShopResultRes : CVyrWirePacket<Derived, Opcode> {
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode); }
};
struct sGU_SHOP_END_RES : CVyrShopResultRes<sGU_SHOP_END_RES, GU_SHOP_END_RES> {};
struct sGU_SHOP_EVENTITEM_END_RES : CVyrShopResultRes<sGU_SHOP_EVENTITEM_END_RES, GU_SHOP_EVENTITEM_END_RES> {};

struct sGU_SHOP_GAMBLE_BUY_RES : CVyrWirePacket<sGU_SHOP_GAMBLE_BUY_RES, GU_SHOP_GAMBLE_BUY_RES> {
    std::uint16_t wResultCode = 0;
    std::uint32_t handle = 0;
    std::uint32_t hItem = 0;
    static auto Fields(auto& p) { return std::tie(p.wResultCode, p.handle, p.hItem); }
};
