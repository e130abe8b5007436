#include "VyrShared/VyrWire/packets/VyrShopPackets.h"
#include "VyrShared/VyrWire/packets/VyrTradePackets.h"
#include "VyrShared/VyrWire/packets/VyrWarehousePackets.h"

#include "VyrShared/VyrWire/VyrGameOpcodes.h"
#include "tests/VyrShared/VyrWire/WireLayoutCheck.h"

namespace shoptradepackets_test {

using wire_test::CheckLayout;

TEST(VyrShopTradePackets, TheShopRepliesMatchTheirTable)
{
    sGU_SHOP_START_RES start;
    start.handle = 0x11121314;
    start.byType = 1;
    start.wResultCode = 501;
    CheckLayout(start, 9, {{0, 2, GU_SHOP_START_RES}, {2, 4, 0x11121314}, {6, 1, 1}, {7, 2, 501}});

    auto npc = [](auto reply, std::uint16_t opcode) {
        reply.handle = 0x21222324;
        reply.wResultCode = 502;
        CheckLayout(reply, 8, {{0, 2, opcode}, {2, 4, 0x21222324}, {6, 2, 502}});
    };
    npc(sGU_SHOP_BUY_RES{}, GU_SHOP_BUY_RES);
    npc(sGU_SHOP_SELL_RES{}, GU_SHOP_SELL_RES);
    npc(sGU_SHOP_EVENTITEM_START_RES{}, GU_SHOP_EVENTITEM_START_RES);
    npc(sGU_SHOP_EVENTITEM_BUY_RES{}, GU_SHOP_EVENTITEM_BUY_RES);

    auto result = [](auto reply, std::uint16_t opcode) {
        reply.wResultCode = 503;
        CheckLayout(reply, 4, {{0, 2, opcode}, {2, 2, 503}});
    };
    result(sGU_SHOP_END_RES{}, GU_SHOP_END_RES);
    result(sGU_SHOP_EVENTITEM_END_RES{}, GU_SHOP_EVENTITEM_END_RES);

    sGU_SHOP_GAMBLE_BUY_RES gamble;
    gamble.wResultCode = 504;
    gamble.handle = 0x31323334;
    gamble.hItem = 0x41424344;
    CheckLayout(gamble, 12, {{0, 2, GU_SHOP_GAMBLE_BUY_RES}, {2, 2, 504}, {4, 4, 0x31323334}, {8, 4, 0x41424344}});
}

TEST(VyrShopTradePackets, TheShopAndWarehouseRequestsMatchTheirTable)
{
    sUG_SHOP_SELL_REQ sell;
    sell.handle = 0x11121314;
    SShopSellLine line;
    line.byPlace = 1;
    line.byPos = 5;
    line.byStack = 3;
    sell.asSellData.Add(line);
    CheckLayout(sell, 10, {{0, 2, UG_SHOP_SELL_REQ}, {2, 4, 0x11121314}, {6, 1, 1}, {7, 3, 0x030501}}, 7);

    sUG_SHOP_EVENTITEM_BUY_REQ event;
    event.handle = 0x21222324;
    SShopBuyLine buy;
    buy.byMerchantTab = 2;
    buy.byItemPos = 7;
    buy.byStack = 1;
    event.asBuyData.Add(buy);
    CheckLayout(event, 10, {{0, 2, UG_SHOP_EVENTITEM_BUY_REQ}, {2, 4, 0x21222324}, {6, 1, 1}, {7, 3, 0x010702}}, 7);

    CheckLayout(sUG_SHOP_END_REQ{}, 2, {{0, 2, UG_SHOP_END_REQ}});
    CheckLayout(sUG_SHOP_EVENTITEM_END_REQ{}, 2, {{0, 2, UG_SHOP_EVENTITEM_END_REQ}});
    CheckLayout(sUG_BANK_END_REQ{}, 2, {{0, 2, UG_BANK_END_REQ}});
}

TEST(VyrShopTradePackets, TheTradeRequestsMatchTheirTable)
{
    sUG_TRADE_START_REQ start;
    start.hTarget = 0x11121314;
    CheckLayout(start, 6, {{0, 2, UG_TRADE_START_REQ}, {2, 4, 0x11121314}});
    sUG_TRADE_CANCEL_REQ cancel;
    cancel.hTarget = 0x11121314;
    CheckLayout(cancel, 6, {{0, 2, UG_TRADE_CANCEL_REQ}, {2, 4, 0x11121314}});

    auto counted = [](auto request, std::uint16_t opcode) {
        request.hTarget = 0x21222324;
        request.hItem = 0x31323334;
        request.byCount = 9;
        CheckLayout(request, 11, {{0, 2, opcode}, {2, 4, 0x21222324}, {6, 4, 0x31323334}, {10, 1, 9}});
    };
    counted(sUG_TRADE_ADD_REQ{}, UG_TRADE_ADD_REQ);
    counted(sUG_TRADE_MODIFY_REQ{}, UG_TRADE_MODIFY_REQ);

    sUG_TRADE_DEL_REQ del;
    del.hTarget = 0x21222324;
    del.hItem = 0x31323334;
    CheckLayout(del, 10, {{0, 2, UG_TRADE_DEL_REQ}, {2, 4, 0x21222324}, {6, 4, 0x31323334}});

    sUG_TRADE_END_REQ end;
    end.hTarget = 0x21222324;
    end.dwPacketCount = 0x41424344;
    end.bIsSet = 1;
    CheckLayout(end, 11, {{0, 2, UG_TRADE_END_REQ}, {2, 4, 0x21222324}, {6, 4, 0x41424344}, {10, 1, 1}});
}

TEST(VyrShopTradePackets, TheTradeRepliesMatchTheirTable)
{
    auto start = [](auto reply, std::uint16_t opcode) {
        reply.dwValue = 0x11121314;
        reply.hTarget = 0x21222324;
        reply.wResultCode = 501;
        reply.byEmptyInven = 3;
        CheckLayout(reply, 13, {{0, 2, opcode}, {2, 4, 0x11121314}, {6, 4, 0x21222324}, {10, 2, 501}, {12, 1, 3}});
    };
    start(sGU_TRADE_START_NFY{}, GU_TRADE_START_NFY);
    start(sGU_TRADE_START_RES{}, GU_TRADE_START_RES);

    sGU_TRADE_OK_REQ ask;
    ask.handle = 0x31323334;
    CheckLayout(ask, 6, {{0, 2, GU_TRADE_OK_REQ}, {2, 4, 0x31323334}});

    sGU_TRADE_ADD_NFY addNfy;
    addNfy.hItem = 0x41424344;
    addNfy.sItem.itemTblidx = 0x51525354;
    addNfy.sItem.byStackcount = 4;
    addNfy.byCount = 2;
    CheckLayout(addNfy, 139,
                {{0, 2, GU_TRADE_ADD_NFY}, {2, 4, 0x41424344}, {14, 4, 0x51525354}, {24, 1, 4}, {138, 1, 2}});

    sGU_TRADE_ADD_RES addRes;
    addRes.hItem = 0x41424344;
    addRes.byCount = 2;
    addRes.wResultCode = 502;
    CheckLayout(addRes, 9, {{0, 2, GU_TRADE_ADD_RES}, {2, 4, 0x41424344}, {6, 1, 2}, {7, 2, 502}});

    sGU_TRADE_DEL_NFY delNfy;
    delNfy.hItem = 0x41424344;
    CheckLayout(delNfy, 6, {{0, 2, GU_TRADE_DEL_NFY}, {2, 4, 0x41424344}});
    sGU_TRADE_DEL_RES delRes;
    delRes.hItem = 0x41424344;
    delRes.wResultCode = 503;
    CheckLayout(delRes, 8, {{0, 2, GU_TRADE_DEL_RES}, {2, 4, 0x41424344}, {6, 2, 503}});

    sGU_TRADE_MODIFY_NFY modNfy;
    modNfy.hItem = 0x41424344;
    modNfy.byCount = 5;
    CheckLayout(modNfy, 11, {{0, 2, GU_TRADE_MODIFY_NFY}, {2, 4, 0}, {6, 4, 0x41424344}, {10, 1, 5}});
    sGU_TRADE_MODIFY_RES modRes;
    modRes.hItem = 0x41424344;
    modRes.byCount = 5;
    modRes.wResultCode = 504;
    CheckLayout(modRes, 13, {{0, 2, GU_TRADE_MODIFY_RES}, {6, 4, 0x41424344}, {10, 1, 5}, {11, 2, 504}});

    sGU_TRADE_KOLDA_UPDATE_NFY moneyNfy;
    moneyNfy.dwKolda = 0x61626364;
    CheckLayout(moneyNfy, 10, {{0, 2, GU_TRADE_KOLDA_UPDATE_NFY}, {6, 4, 0x61626364}});
    sGU_TRADE_KOLDA_UPDATE_RES moneyRes;
    moneyRes.dwKolda = 0x61626364;
    moneyRes.wResultCode = 505;
    CheckLayout(moneyRes, 12, {{0, 2, GU_TRADE_KOLDA_UPDATE_RES}, {6, 4, 0x61626364}, {10, 2, 505}});

    sGU_TRADE_END_NFY endNfy;
    endNfy.wResultCode = 506;
    endNfy.bIsSet = 1;
    CheckLayout(endNfy, 9, {{0, 2, GU_TRADE_END_NFY}, {6, 2, 506}, {8, 1, 1}});
    sGU_TRADE_END_RES endRes;
    endRes.wResultCode = 507;
    endRes.bIsSet = 1;
    CheckLayout(endRes, 13, {{0, 2, GU_TRADE_END_RES}, {2, 8, 0}, {10, 2, 507}, {12, 1, 1}});

    auto cancel = [](auto reply, std::uint16_t opcode) {
        reply.wResultCode = 508;
        CheckLayout(reply, 8, {{0, 2, opcode}, {6, 2, 508}});
    };
    cancel(sGU_TRADE_CANCEL_NFY{}, GU_TRADE_CANCEL_NFY);
    cancel(sGU_TRADE_CANCEL_RES{}, GU_TRADE_CANCEL_RES);

    sGU_TRADE_DENY_RES deny;
    deny.bIsOn = 1;
    deny.wResultCode = 509;
    CheckLayout(deny, 5, {{0, 2, GU_TRADE_DENY_RES}, {2, 1, 1}, {3, 2, 509}});
}

} // namespace shoptradepackets_test
