// The point shop: the avatar's point balance, the shop's opening, purchase
// and closing replies, and the client's cart and closing requests.
#pragma once
#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "VyrShared/VyrWire/VyrWireFields.h"
#include "VyrShared/VyrWire/packets/VyrShopPackets.h"

#include <cstdint>

struct sGU_UPDATE_CHAR_ZINT : CVyrWirePacket<sGU_UPDATE_CHAR_ZINT, GU_UPDATE_CHAR_ZINT> {
    WireSkip<2> unread0;
    std::uint32_t dwZinTor = 0;
    WireSkip<4> unread1;
    std::uint32_t dwValue2 = 0;
    std::uint32_t dwValue3 = 0;
    static auto Fields(auto& p) { return std::tie(p.unread0, p.dwZinTor, p.unread1, p.dwValue2, p.dwValue3); }
};

// The shop's own byte comes before the result.
struct sGU_SHOP_ZINTORITEM_START_RES : CVyrWirePacket<sGU_SHOP_ZINTORITEM_START_RES, GU_SHOP_ZINTORITEM_START_RES> {
    std::uint8_t byValue = 0;
    std::uint16_t wResultCode = 0;
    static auto Fields(auto& p) { return std::tie(p.byValue, p.wResultCode); }
};
struct sGU_SHOP_ZINTORITEM_BUY_RES : CVyrShopResultRes<sGU_SHOP_ZINTORITEM_BUY_RES, GU_SHOP_ZINTORITEM_BUY_RES> {};
struct sGU_SHOP_ZINTORITEM_END_RES : CVyrShopResultRes<sGU_SHOP_ZINTORITEM_END_RES, GU_SHOP_ZINTORITEM_END_RES> {};

// Always twelve lines: the first count carry the cart, the rest are zero.
struct sUG_SHOP_ZINTORITEM_BUY_REQ : CVyrWirePacket<sUG_SHOP_ZINTORITEM_BUY_REQ, UG_SHOP_ZINTORITEM_BUY_REQ> {
    std::uint8_t byBuyCount = 0;
    WireArray<SShopBuyLine, kShopCartLines> asBuyData;
    static auto Fields(auto& p) { return std::tie(p.byBuyCount, p.asBuyData); }
};

struct sUG_SHOP_ZINTORITEM_END_REQ : CVyrWirePacket<sUG_SHOP_ZINTORITEM_END_REQ, UG_SHOP_ZINTORITEM_END_REQ> {
    static auto Fields(auto&) { return std::tie(); }
};
