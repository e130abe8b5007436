/*
 * Checks the byte layout of the point-shop packets: fields are filled with distinct values and the
 * written bodies are compared with tables of offset, width and expected value.
 */
#include "VyrShared/VyrWire/packets/VyrPointShopPackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

using wire_test::CheckLayout;

TEST(VyrPointShopPackets, ThePointShopPacketsMatchTheirTables)
{
    sGU_UPDATE_CHAR_ZINT balance;
    balance.dwZinTor = 0x01020304;
    balance.dwValue2 = 0x11121314;
    balance.dwValue3 = 0x21222324;
    CheckLayout(balance, 20,
                {{0, 2, GU_UPDATE_CHAR_ZINT},
                 {2, 2, 0},
                 {4, 4, 0x01020304},
                 {8, 4, 0},
                 {12, 4, 0x11121314},
                 {16, 4, 0x21222324}});

    sGU_SHOP_ZINTORITEM_START_RES start;
    start.byValue = 9;
    start.wResultCode = 500;
    CheckLayout(start, 5, {{0, 2, 5429}, {2, 1, 9}, {3, 2, 500}});
    sGU_SHOP_ZINTORITEM_BUY_RES buy;
    buy.wResultCode = 501;
    CheckLayout(buy, 4, {{0, 2, 5430}, {2, 2, 501}});
    sGU_SHOP_ZINTORITEM_END_RES end;
    end.wResultCode = 502;
    CheckLayout(end, 4, {{0, 2, 5431}, {2, 2, 502}});

    sUG_SHOP_ZINTORITEM_BUY_REQ cart;
    cart.byBuyCount = 1;
    cart.asBuyData[0].byMerchantTab = 1;
    cart.asBuyData[0].byItemPos = 2;
    cart.asBuyData[0].byStack = 3;
    // The request keeps its full 39 bytes although one entry is counted: 2 of opcode, 1 of count,
    // then 36 of three-byte entries. Unused entries go out as zeros, up to byte 38.
    CheckLayout(cart, 39, {{0, 2, 4214}, {2, 1, 1}, {3, 1, 1}, {4, 1, 2}, {5, 1, 3}, {6, 1, 0}, {38, 1, 0}});
    CheckLayout(sUG_SHOP_ZINTORITEM_END_REQ{}, 2, {{0, 2, 4215}});
}
